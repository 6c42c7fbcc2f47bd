// SPDX-License-Identifier: MIT
// The console the program was started from.
#pragma once

#include <cstdio>
#include <string_view>

// Call first in main(), before anything is written. Afterwards standard output and standard
// error reach the console the program was started from, where it was started from one, so
// that --help, --version and the refusals of the command line are seen there.
//
// On Windows the program is a graphical program, which gets no console: it attaches to its
// parent's console for the streams that are not redirected. Elsewhere the streams are already
// the terminal's, and nothing is done.
void useParentConsole();

// Writes UTF-8 text on `stream` (stdout or stderr); false where not all of it was written. A
// Windows console is given the text as UTF-16, which it shows whatever its code page; a file, a
// pipe or a terminal gets the bytes as they are.
bool writeText(std::FILE* stream, std::string_view text);

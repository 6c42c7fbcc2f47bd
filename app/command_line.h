// SPDX-License-Identifier: MIT
// The program's command line. It is read before the graphical application is made, so that
// --help and --version answer where there is no display at all.
#pragma once

#include <cstdint>
#include <optional>

// What the command line asks of the start beyond the environment.
struct StartOptions {
    // --seed: the practice tasks of the sitting, the same each time with the same seed.
    std::optional<std::uint64_t> practiceSeed;
    // --scale auto: the scale is chosen for the screen once the display is reached.
    bool scaleForScreen = false;
};

// Reads the arguments. Answers --help and --version on standard output, and refuses anything
// it does not accept with a message on standard error; in those cases returns the exit status
// (0 for an answer, 2 for a refusal); a refusal quotes what it refuses with control characters
// escaped and at most 60 characters. Otherwise prepares the start (--scale sets
// QT_SCALE_FACTOR for the application about to be made; a QT_SCALE_FACTOR or
// QT_SCREEN_SCALE_FACTORS inherited from the environment is held within 1 to 4, and QT_FONT_DPI
// within 96 to 384, with a line on standard error; --seed fills `start`) and returns nothing.
std::optional<int> handleCommandLine(int argc, const char* const* argv, StartOptions& start);

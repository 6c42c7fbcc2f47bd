// SPDX-License-Identifier: MIT
// Where the computer has no font that writes Cyrillic, every text of the program would be drawn
// as empty boxes (Qt brings no font of its own): the program says why and ends instead.
#pragma once

// Whether any font the system has writes Cyrillic. Call once the application object is made.
bool fontsWriteUkrainian();

// Says on standard error that there is no such font, shows the same sentence in a box drawn as
// a picture, and returns the exit status, 1, once the box is closed.
int refuseWithoutFonts();

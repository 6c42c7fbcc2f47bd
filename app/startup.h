// SPDX-License-Identifier: MIT
// Bringing the program up: the same steps serve main() and the tests.
#pragma once

#include <QList>

namespace controls {
class Form;
}

// Creates the program's 21 windows once, in their fixed order, all hidden. Returns them in
// the order they were created.
QList<controls::Form*> createWindowSet();

// The windows createWindowSet() made, in the order it made them.
const QList<controls::Form*>& windowSet();

// Shows the main window and runs the event loop until the main window is closed.
int run();

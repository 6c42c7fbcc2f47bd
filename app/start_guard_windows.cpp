// SPDX-License-Identifier: MIT
// On Windows there is no D-Bus, no descriptor that the display's connection could take, and
// the window system is part of the system: nothing to guard.
#include "app/start_guard.h"

namespace start_guard {

void openStandardDescriptors() { }
void checkLimits(int, long) { }
void checkFolders() { }
void chooseSessionBus() { }
void startWatch() { }
void enterStage(Stage) { }
void endWatch() { }
bool watching() { return false; }
void loopWaits() { }
void loopWakes() { }
Handling::Handling() { }
Handling::~Handling() { }

} // namespace start_guard

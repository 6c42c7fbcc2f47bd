// SPDX-License-Identifier: MIT
#include "controls/speech.h"

namespace controls {

void sayOnSystem(QWidget*, const QString&) { }

bool systemSaysChoiceChanges() { return false; }

bool systemSaysTabChanges() { return true; }

} // namespace controls

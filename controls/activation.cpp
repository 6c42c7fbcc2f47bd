// SPDX-License-Identifier: MIT
#include "controls/activation.h"

namespace controls {

void insistOnActivation(QWidget*) { }

void activateNow(QWidget*) { }

} // namespace controls

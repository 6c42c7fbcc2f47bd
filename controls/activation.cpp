// SPDX-License-Identifier: MIT
#include "controls/activation.h"

namespace controls {

void insistOnActivation(QWidget*) { }

} // namespace controls

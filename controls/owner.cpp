// SPDX-License-Identifier: MIT
#include "controls/owner.h"

namespace controls {

void ownNow(QWidget*, QWidget*) { }

} // namespace controls

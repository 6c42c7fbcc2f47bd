// SPDX-License-Identifier: MIT
#pragma once

// Burning fuel: Q = q·m.

#include "tasks/kinds.h"

namespace physics {

extern const KindRow BurningKind;

} // namespace physics

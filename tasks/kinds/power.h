// SPDX-License-Identifier: MIT
#pragma once

// A heater of known power heating water with no losses, «нагрівання на спиртівці за відомої
// потужності»: Q = P·t = c·m·(t₂ − t₁), for the heat, the time, the change of temperature or
// the water's mass.

#include "tasks/kinds.h"

namespace physics {

extern const KindRow PowerKind;

} // namespace physics

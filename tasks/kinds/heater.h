// SPDX-License-Identifier: MIT
#pragma once

// Fuel heating water, with no losses or with a heater's efficiency: η = Q₁ / Q₂ · 100 %.

#include "tasks/kinds.h"

namespace physics {

extern const KindRow FuelHeatingKind;
extern const KindRow EfficiencyKind;

} // namespace physics

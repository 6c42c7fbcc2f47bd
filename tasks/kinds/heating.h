// SPDX-License-Identifier: MIT
#pragma once

// Heating and cooling a body, and how many degrees it heats or cools: Q = c·m·(t₂ − t₁).

#include "tasks/kinds.h"

namespace physics {

extern const KindRow HeatingKind;
extern const KindRow CoolingKind;
extern const KindRow ChangeKind;

} // namespace physics

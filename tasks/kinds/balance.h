// SPDX-License-Identifier: MIT
#pragma once

// The heat balance of two bodies: water mixed, a hot body put into water.

#include "tasks/kinds.h"

namespace physics {

extern const KindRow MixingKind;
extern const KindRow CalorimeterKind;

} // namespace physics

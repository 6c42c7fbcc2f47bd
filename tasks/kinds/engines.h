// SPDX-License-Identifier: MIT
#pragma once

// Heat engines, «Теплові двигуни»: of the heat Q = q·m the fuel gives off, the engine turns
// η = A / Q · 100 % into useful work; its power P = A / t. For the efficiency, the useful work,
// the fuel burnt and the power.

#include "tasks/kinds.h"

namespace physics {

extern const KindRow EngineKind;

} // namespace physics

// SPDX-License-Identifier: MIT
#pragma once

// A vessel heated with the liquid in it: Q = c₁·m₁·(t₂ − t₁) + c₂·m₂·(t₂ − t₁).

#include "tasks/kinds.h"

namespace physics {

extern const KindRow TwoBodiesKind;

} // namespace physics

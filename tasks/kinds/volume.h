// SPDX-License-Identifier: MIT
#pragma once

// A liquid given by its volume: its mass m = ρ·V, then Q = c·m·(t₂ − t₁).

#include "tasks/kinds.h"

namespace physics {

extern const KindRow VolumeKind;

} // namespace physics

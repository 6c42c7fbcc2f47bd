// SPDX-License-Identifier: MIT
#pragma once

// One body across its stages (лід −10 °C → вода 20 °C, вода → пара, пара → вода): the heat of
// each stage and the total, Q = Q₁ + Q₂ + …, found through the core's Stages.

#include "tasks/kinds.h"

namespace physics {

extern const KindRow StagesKind;

} // namespace physics

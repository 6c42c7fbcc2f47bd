// SPDX-License-Identifier: MIT
#pragma once

// The heat balance with a change of state: ice put into warm water (the final temperature where
// all of it melts, or the mass melted where only part of it can), steam let into cold water
// (the final temperature), solved by energy through the core's SolvePhaseBalance.

#include "tasks/kinds.h"

namespace physics {

extern const KindRow PhaseBalanceKind;

} // namespace physics

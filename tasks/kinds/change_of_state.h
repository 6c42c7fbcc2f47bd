// SPDX-License-Identifier: MIT
#pragma once

// A body at its point of change: melting and solidification, Q = λ·m; vaporisation and
// condensation, Q = r·m. The heat, the mass, or λ or r found through the core's ChangeHeat.

#include "tasks/kinds.h"

namespace physics {

extern const KindRow MeltingKind;
extern const KindRow BoilingKind;

} // namespace physics

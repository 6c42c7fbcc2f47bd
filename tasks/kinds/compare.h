// SPDX-License-Identifier: MIT
#pragma once

// Two bodies, or one body twice, compared: how many times one heat (or change) is another.

#include "tasks/kinds.h"

namespace physics {

extern const KindRow CompareKind;

} // namespace physics

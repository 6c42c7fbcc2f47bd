// SPDX-License-Identifier: MIT
#pragma once

// Which substance has a given specific heat capacity.

#include <cstddef>
#include <optional>

namespace physics {

// Rounds c to the nearest integer (ties to even) and returns the index into SubstanceTable of the
// row whose C is closest to it, the earliest row on a tie. Nothing when no row is closer than
// 10000 J/(kg·°C), when c is not finite, or when the rounded value is outside the int32 range.
// Never throws.
std::optional<std::size_t> GuessSubstance(double c);

} // namespace physics

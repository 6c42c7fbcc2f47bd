// SPDX-License-Identifier: MIT
#pragma once

// Which substance has a given specific heat capacity.

#include <cstddef>
#include <optional>
#include <vector>

namespace physics {

// Rounds c to the nearest integer (ties to even) and returns the indices into SubstanceTable of
// the rows whose C is closest to it, in table order: one row, or several equally near ones
// (460 is Залізо, Нікель and Сталь). Nothing when no row is closer than 10000 J/(kg·°C), when c
// is not finite, or when the rounded value is outside the int32 range. Never throws.
std::vector<std::size_t> NearestSubstances(double c);

// The first of NearestSubstances: the earliest row on a tie.
std::optional<std::size_t> GuessSubstance(double c);

} // namespace physics

// SPDX-License-Identifier: MIT
#include "physics/guess.h"

#include "physics/substances.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

namespace physics {

std::optional<std::size_t> GuessSubstance(double c)
{
    if (!std::isfinite(c))
        return std::nullopt;
    // Half to even, whatever rounding mode the caller left behind.
    double rounded = std::floor(c);
    const double fraction = c - rounded; // exact for every double
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(rounded, 2.0) != 0.0))
        rounded += 1.0;
    if (rounded < static_cast<double>(std::numeric_limits<std::int32_t>::min())
        || rounded > static_cast<double>(std::numeric_limits<std::int32_t>::max()))
        return std::nullopt;
    const auto value = static_cast<std::int64_t>(rounded);

    std::int64_t best = 10000;
    std::optional<std::size_t> chosen;
    for (std::size_t row = 0; row < SubstanceTable.size(); ++row) {
        const std::int64_t distance = std::abs(value - std::int64_t { SubstanceTable[row].C });
        if (distance < best) {
            best = distance;
            chosen = row;
        }
    }
    return chosen;
}

} // namespace physics

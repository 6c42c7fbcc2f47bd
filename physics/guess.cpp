// SPDX-License-Identifier: MIT
#include "physics/guess.h"

#include "physics/substances.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

namespace physics {

std::vector<std::size_t> NearestSubstances(double c)
{
    if (!std::isfinite(c))
        return {};
    // Half to even, whatever rounding mode the caller left behind.
    double rounded = std::floor(c);
    const double fraction = c - rounded; // exact for every double
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(rounded, 2.0) != 0.0))
        rounded += 1.0;
    if (rounded < static_cast<double>(std::numeric_limits<std::int32_t>::min())
        || rounded > static_cast<double>(std::numeric_limits<std::int32_t>::max()))
        return {};
    const auto value = static_cast<std::int64_t>(rounded);

    std::int64_t best = 10000;
    std::vector<std::size_t> nearest;
    for (std::size_t row = 0; row < SubstanceTable.size(); ++row) {
        const std::int64_t distance = std::abs(value - std::int64_t { SubstanceTable[row].C });
        if (distance < best) {
            best = distance;
            nearest.assign(1, row);
        } else if (distance == best && !nearest.empty()) {
            nearest.push_back(row);
        }
    }
    return nearest;
}

std::optional<std::size_t> GuessSubstance(double c)
{
    const std::vector<std::size_t> nearest = NearestSubstances(c);
    if (nearest.empty())
        return std::nullopt;
    return nearest.front();
}

} // namespace physics

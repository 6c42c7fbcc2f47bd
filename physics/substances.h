// SPDX-License-Identifier: MIT
#pragma once

// The table of substances and their specific heat capacities used by the heat exercises.

#include <array>
#include <cstdint>
#include <string_view>

namespace physics {

struct tdani {
    std::string_view Name; // UTF-8
    std::int32_t C; // specific heat capacity, J/(kg·°C)
};

// Alphabetical (Ukrainian) order; the index of a row is used by the windows, keep it stable.
extern const std::array<tdani, 28> SubstanceTable;

} // namespace physics

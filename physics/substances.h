// SPDX-License-Identifier: MIT
#pragma once

// The table of substances: their specific heat capacities, which the solvers use, and what a
// practice task says of each (where the substance keeps its state, the body made of it).

#include "physics/words.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace physics {

// A body a task speaks of, in the cases the texts use: "мідна деталь", "мідної деталі",
// "мідній деталі"; a liquid is itself the body ("вода", "води", "воді").
struct Body {
    std::string_view nominative;
    std::string_view genitive;
    std::string_view dative;
    Gender gender; // for the pronouns and verbs that refer to it
    int lightest; // how heavy a task may make it, g
    int heaviest;
};

struct tdani {
    std::string_view Name; // UTF-8
    std::int32_t C; // specific heat capacity, J/(kg·°C)
    // The temperatures between which a task keeps the substance in its state, °C, well inside
    // its melting and boiling points (water 0 to 100, ice below 0).
    int lowest;
    int highest;
    int density; // of a liquid, kg/m³; 0 for a solid
    Body body;
};

inline bool IsLiquid(const tdani& substance) { return substance.density > 0; }

// Alphabetical (Ukrainian) order, the order of the pickers: the row a picker shows is the row
// here.
extern const std::array<tdani, 28> SubstanceTable;

// The row of the substance of that name (as the table writes it); null for none.
const tdani* FindSubstance(std::string_view name);
// The place of a row in SubstanceTable.
std::size_t RowOf(const tdani& substance);

} // namespace physics

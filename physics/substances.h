// SPDX-License-Identifier: MIT
#pragma once

// The table of substances: their specific heat capacities, which the solvers use, and what a
// practice task and a worked solution say of each (the textbooks' capacity, where the substance
// keeps its state, its density, the everyday bodies made of it).

#include "physics/words.h"

#include <array>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace physics {

// No limit of its own: a body is heated as its substance is.
inline constexpr int AsSubstance = INT_MIN;

// A body a task speaks of, in the cases the texts use: "мідна деталь", "мідної деталі",
// "мідній деталі", "мідну деталь"; a liquid is itself the body ("вода"), often with its place
// ("у чайнику"), which follows the body and its mass: "води масою 2 кг у чайнику".
struct Body {
    std::string_view nominative;
    std::string_view genitive;
    std::string_view dative;
    std::string_view accusative;
    std::string_view place = {};
    // A vessel that a liquid is heated in: where the liquid is, "в алюмінієвій каструлі";
    // empty for a body that holds nothing.
    std::string_view inside = {};
    Gender gender = Gender::Masculine; // for the pronouns and verbs that refer to it
    int lightest = 0; // how heavy a task may make it, g
    int heaviest = 0;
    // The temperatures a task keeps it within, °C, where they are narrower than its
    // substance's: a pan is not heated beyond 250 °C, a radiator beyond 90 °C.
    int coldest = AsSubstance;
    int hottest = AsSubstance;
    // How much liquid a vessel is heated with, g: water, or any liquid in a calorimeter's vessel.
    int fillLeast = 0;
    int fillMost = 0;
    bool anyLiquid = false;
};

// Where a substance changes its state (at normal pressure), °C, and how a sentence says it:
// water "кипить" at 100 °C. No limit where `words` is empty.
struct Change {
    int at = 0;
    std::string_view words = {};
};

struct tdani {
    std::string_view Name; // UTF-8
    std::int32_t C; // specific heat capacity, J/(kg·°C)
    std::string_view genitive; // the name as "питома теплоємність цинку" writes it
    // The capacity the school textbooks' table gives, where it differs from C; 0 where it does
    // not (or they list no value), J/(kg·°C).
    std::int32_t textbookC;
    // The temperatures a task keeps the substance within, °C: inside its state, and where a
    // school would set it (mercury 0 to 100, kerosene and petrol below their flash points).
    int lowest;
    int highest;
    Change freezes; // melts, if below; solidifies, if liquid
    Change changes; // boils, melts, softens or chars above
    int density; // of a liquid, kg/m³; 0 for a solid
    // How often a task speaks of it, against the others: water and the common metals most.
    int frequency;
    std::span<const Body> bodies; // the first of a liquid is the liquid itself, with no place
    bool metal = false; // a task may call a body of it "металевий"
    // The specific heat of fusion at the melting point (`changes` of a solid, `freezes` of a
    // liquid) and of vaporisation at the boiling point, J/kg, as the school tables give them; 0
    // where they give none. The matters of states.h take them from here.
    std::int32_t lambda = 0;
    std::int32_t r = 0;
};

inline bool IsLiquid(const tdani& substance) { return substance.density > 0; }

// The capacity a practice task states and uses: the school textbook's, where it differs from
// the program's table (a pupil takes c from the class book), J/(kg·°C).
inline std::int32_t TaskCapacity(const tdani& substance)
{
    return substance.textbookC != 0 ? substance.textbookC : substance.C;
}

// Alphabetical (Ukrainian) order, the order of the pickers: the row a picker shows is the row
// here.
extern const std::array<tdani, 28> SubstanceTable;

// The row of the substance of that name (as the table writes it); null for none.
const tdani* FindSubstance(std::string_view name);
// The place of a row in SubstanceTable.
std::size_t RowOf(const tdani& substance);

} // namespace physics

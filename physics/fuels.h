// SPDX-License-Identifier: MIT
#pragma once

// The table of fuels and their specific heats of combustion, as a school table lists them.

#include <array>
#include <cstddef>
#include <string_view>

namespace physics {

struct Fuel {
    std::string_view name; // as the table lists it, UTF-8: "Дрова сухі"
    // Of the fuel, as a sentence goes on: "під час повного згоряння сухих дров", "скільки
    // природного газу треба спалити".
    std::string_view genitive;
    double q; // specific heat of combustion, J/kg
};

// In Ukrainian alphabetical order, as a picker would list them.
extern const std::array<Fuel, 13> FuelTable;

// The row of the fuel of that name (as the table writes it); null for none.
const Fuel* FindFuel(std::string_view name);
// The place of a row in FuelTable.
std::size_t RowOf(const Fuel& fuel);

} // namespace physics

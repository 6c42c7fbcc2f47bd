// SPDX-License-Identifier: MIT
#pragma once

// The table of fuels and their specific heats of combustion, as a school table lists them, and
// the heaters a practice task burns them in.

#include "physics/words.h"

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
    // How much of it a task burns, g: a few grams of spirit in a spirit lamp, tens of kilograms
    // of coal in a stove.
    int lightest = 0;
    int heaviest = 0;
    // How often a task speaks of it, against the others: wood, coal, gas, petrol and spirit most.
    int frequency = 1;
};

// In Ukrainian alphabetical order, as a picker would list them.
extern const std::array<Fuel, 13> FuelTable;

// The row of the fuel of that name (as the table writes it); null for none.
const Fuel* FindFuel(std::string_view name);
// The place of a row in FuelTable.
std::size_t RowOf(const Fuel& fuel);

// A heater a task heats water with, burning its fuel: a spirit lamp, a gas stove, a boiler.
struct Heater {
    std::string_view nominative; // "спиртівка"
    std::string_view genitive; // "ККД спиртівки"
    std::string_view on; // where the water is heated: "на спиртівці", "у котлі"
    Gender gender;
    std::string_view fuel; // its fuel, as FuelTable names it
    // Its efficiency, %: the share of the fuel's heat that the water takes in.
    int lowestEta;
    int highestEta;
    // How much water it heats in a task, g.
    int waterLeast;
    int waterMost;
};

extern const std::array<Heater, 6> HeaterTable;

// The fuel a heater burns.
const Fuel& FuelOf(const Heater& heater);

} // namespace physics

// SPDX-License-Identifier: MIT
#pragma once

// The worked pages of burning fuel and of a heater: the heat the fuel gives off, the share of it
// the body takes in, the formula solved and the numbers put in.

#include "pages/balance_page.h"
#include "physics/combustion.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace physics {

// The worked page of burning: "Дано:" (q in МДж/кг and in J/kg, with the fuel's name where
// `fuel` is its row of FuelTable), "Знайти:", Q = q·m solved, the numbers put in, "Відповідь:".
std::vector<SolutionLine> BurningPage(const BurningSolution& solution,
    std::optional<std::size_t> fuel = std::nullopt, const std::vector<WrittenAs>& written = {});

// What a heater's page says of its body and fuel.
struct HeaterWords {
    std::string body = "тіло"; // the body heated, in the nominative: "вода"
    std::optional<std::size_t> substance; // its row of SubstanceTable
    std::optional<std::size_t> fuel; // the fuel's row of FuelTable
    // The body's temperature before, where the task gives its temperatures: the page then
    // writes t₁ and t₂ = t₁ + Δt, not Δt alone.
    std::optional<double> t1;
};

// The worked page of a heater: "Дано:", "Знайти:", the useful heat Q₁ and the whole heat Q₂
// each named, the efficiency η = Q₁ / Q₂ · 100 % (with no losses, Q₁ = Q₂) solved, the numbers
// put in, "Відповідь:".
std::vector<SolutionLine> HeaterPage(const HeaterSolution& solution, const HeaterWords& words = {},
    const std::vector<WrittenAs>& written = {});

} // namespace physics

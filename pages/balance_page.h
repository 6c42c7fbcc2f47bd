// SPDX-License-Identifier: MIT
#pragma once

// The worked page of the heat balance of two or three bodies: the heat each takes in or gives
// off, the balance written out and solved.

#include "pages/solution.h"
#include "physics/balance.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace physics {

// What a page calls a body and what it is made of, for the lines that name it.
struct BodyWords {
    std::string name; // in the nominative: "холодна вода", "перше тіло"
    std::optional<std::size_t> substance; // its row of SubstanceTable, for the c line
    // Of a body whose c is found: a substance of its kind (a metal for a metal body), among whose
    // kind the nearest substance is named; any listed substance where there is none.
    std::optional<std::size_t> like = {};
};

// A given value as the task writes it, in a unit other than the formula's: "200 г".
struct WrittenAs {
    Sought quantity;
    std::string text; // UTF-8, the number and its unit
};

// The worked page: "Дано:" body by body (m, t, c) and θ, "Знайти:", the heat of each body named
// as taken in or given off, the balance Q₁ = Q₂ (Q₁ + Q₂ = Q₃) written out and solved, the
// numbers put in, and "Відповідь:" (θ found is checked by the heats it gives). `words` names
// the bodies in order (missing ones are "перше тіло" …); a value in `written` is given as written
// there and converted on its line.
std::vector<SolutionLine> BalancePage(const BalanceSolution& solution,
    const std::vector<BodyWords>& words = {}, const std::vector<WrittenAs>& written = {});

} // namespace physics

// SPDX-License-Identifier: MIT
#pragma once

// The heat-balance equation of two or three bodies that exchange heat with no losses: the
// bodies that were colder take in as much heat as the hotter ones give off, and all end at one
// temperature θ. Qᵢ = cᵢ·mᵢ·(θ − tᵢ), Q₁ + Q₂ (+ Q₃) = 0.

#include "physics/solution.h"

#include <optional>
#include <string>
#include <vector>

namespace physics {

// What a task seeks: a quantity, and whose it is where the task has several bodies (1, 2, 3),
// 0 where it is no one body's (θ; η and q of a heater).
struct Sought {
    Quantity quantity;
    int body = 0;
    friend bool operator==(const Sought&, const Sought&) = default;
};

// One of the bodies: its substance's c, its mass and the temperature it starts at.
struct BalanceBody {
    double c = 0; // J/(kg·°C)
    double m = 0; // kg
    double t = 0; // °C
};

struct BalanceGiven {
    std::vector<BalanceBody> bodies; // two or three
    double theta = 0; // the common final temperature, °C
};

struct BalanceSolution {
    Sought sought;
    double value;
    // The given values with the one found in its place.
    BalanceGiven all;
    // The heat each body takes in, cᵢ·mᵢ·(θ − tᵢ), J: negative for a body that gives heat off.
    std::vector<double> heats;
};

// Solves the balance for θ, or for the m, c or t₁ (starting temperature, its t) of one body;
// the sought value is not read. On the checked arithmetic: a zero divisor is named by its
// first zero factor as the page writes the formula (cₖ, mₖ or θ − tₖ, with the body's number),
// and a value no real body has is CalculationErrorKind::Impossible: a given value outside what
// its quantity can be (a negative mass, a temperature below absolute zero), a final temperature
// that no exchange without losses reaches (a sought mass or c that would not be positive), a
// start temperature found below absolute zero.
// A count of bodies other than 2 or 3, or another quantity sought: std::invalid_argument.
BalanceSolution SolveBalance(Sought sought, const BalanceGiven& given);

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

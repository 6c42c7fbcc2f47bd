// SPDX-License-Identifier: MIT
#pragma once

// The heating formula Q = c·m·(t₂ − t₁), solved for each of its five quantities in the order of
// operations the solver windows use, on the checked arithmetic: a failure raises
// CalculationError with the term that caused it.

#include "physics/quantities.h"

#include <cstddef>
#include <optional>

namespace physics {

// The quantities of the formula: J, kg, J/(kg·°C), °C, °C. The sought one is not read.
// Member(quantity) says where each is held.
struct Given {
    double Q = 0;
    double m = 0;
    double c = 0;
    double t1 = 0;
    double t2 = 0;
};

struct Solution {
    Quantity sought;
    double value;
    // The values computed on the way, where the formula has them:
    std::optional<double> difference; // t₂ − t₁ (for Q, m and c)
    std::optional<double> divisor; // c·(t₂ − t₁) for m; m·c for t₁, t₂, Δt; m·(t₂ − t₁) for c
    std::optional<double> quotient; // Q / (m·c), for t₁, t₂ and Δt
    // For c: the listed substance nearest to the result (GuessSubstance).
    std::optional<std::size_t> substance;
};

// Q = c·m·(t₂ − t₁):    d = t₂ − t₁;         Q = (c·d)·m
// m = Q / (c·(t₂ − t₁)): d = (t₂ − t₁)·c;     m = Q / d
// t₁ = t₂ − Q / (m·c):   k = c·m;             t₁ = t₂ − Q / k
// t₂ = Q / (m·c) + t₁:   k = c·m;             t₂ = Q / k + t₁
// c = Q / (m·(t₂ − t₁)): d = (t₂ − t₁)·m;     c = Q / d
// Δt = Q / (m·c):        k = c·m;             Δt = Q / k
// A zero divisor is named by its first zero factor as the window writes the formula (c before
// t₂ − t₁ for m, m before c for t₁ and t₂, m before t₂ − t₁ for c), or by the product itself
// when neither factor is zero but their product is too small for a double.
// Any other quantity is not one of this formula's: std::invalid_argument.
Solution Solve(Quantity sought, const Given& given);

} // namespace physics

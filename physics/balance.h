// SPDX-License-Identifier: MIT
#pragma once

// The heat-balance equation of two or three bodies that exchange heat with no losses: the
// bodies that were colder take in as much heat as the hotter ones give off, and all end at one
// temperature θ. Qᵢ = cᵢ·mᵢ·(θ − tᵢ), Q₁ + Q₂ (+ Q₃) = 0.

#include "physics/formulas.h"
#include "physics/steps.h"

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
// With Limits::Unchecked, only the arithmetic is checked.
BalanceSolution SolveBalance(
    Sought sought, const BalanceGiven& given, Limits limits = Limits::Checked);

} // namespace physics

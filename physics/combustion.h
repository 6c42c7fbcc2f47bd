// SPDX-License-Identifier: MIT
#pragma once

// Burning fuel, Q = q·m, and a heater whose fuel heats a body: of the heat the fuel gives off,
// Q₂ = q·m₂, the body takes in the share η, Q₁ = c·m₁·Δt = η·Q₂ / 100 %.

#include "physics/balance.h"

namespace physics {

struct BurningGiven {
    double Q = 0; // the heat given off, J
    double q = 0; // the fuel's specific heat of combustion, J/kg
    double m = 0; // the mass of fuel burnt, kg
};

struct BurningSolution {
    Quantity sought;
    double value;
    BurningGiven all; // the given values with the one found in its place
};

// Q = q·m solved for Q, q or m (the other quantities: std::invalid_argument); the sought value
// is not read. A zero divisor is named (q, m); a given or found value that cannot be (a
// negative mass or heat of combustion, a negative heat given off) is Impossible.
// With Limits::Unchecked, only the arithmetic is checked.
BurningSolution SolveBurning(
    Quantity sought, const BurningGiven& given, Limits limits = Limits::Checked);

struct HeaterGiven {
    double c = 0; // of the body heated, J/(kg·°C)
    double m = 0; // the body's mass m₁, kg
    double Dt = 0; // the body's change of temperature t₂ − t₁, °C
    double q = 0; // the fuel's specific heat of combustion, J/kg
    double fuel = 0; // the mass of fuel burnt m₂, kg
    double eta = 100; // the efficiency, %: the share of the fuel's heat the body takes in
};

struct HeaterSolution {
    Sought sought;
    double value;
    HeaterGiven all; // the given values with the one found in its place
    double useful; // Q₁ = c·m₁·Δt, J
    double total; // Q₂ = q·m₂, J
};

// The heater solved for η, q, the body's mass m₁ ({m, 1}), the fuel's mass m₂ ({m, 2}) or Δt
// (other quantities: std::invalid_argument); the sought value is not read. A zero divisor is
// named by its first zero factor as the page writes the formula; Impossible: a given value
// that cannot be (a negative mass, an efficiency beyond 0 … 100 %, a body that cools, Δt < 0)
// and an efficiency found above 100 %.
// With Limits::Unchecked, only the arithmetic is checked.
HeaterSolution SolveHeater(
    Sought sought, const HeaterGiven& given, Limits limits = Limits::Checked);

} // namespace physics

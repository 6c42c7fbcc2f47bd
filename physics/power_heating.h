// SPDX-License-Identifier: MIT
#pragma once

// A heater of known power (a spirit lamp, an electric kettle or heater) heating a body with no
// losses: the heat it gives in a time t, Q = P·t, the body takes in, Q = c·m·Δt.

#include "physics/steps.h"

namespace physics {

struct PowerHeatingGiven {
    double P = 0; // the heater's power, W
    double time = 0; // how long it heats, s
    double c = 0; // of the body heated, J/(kg·°C)
    double m = 0; // the body's mass, kg
    double Dt = 0; // the body's change of temperature t₂ − t₁, °C
};

struct PowerHeatingSolution {
    Quantity sought;
    double value;
    PowerHeatingGiven all; // the given values with the one found in its place
    double Q; // the heat, J: P·t, or c·m·Δt where the time is sought
};

// Solved for Q (= P·t), the time, Δt or the body's mass m (other quantities:
// std::invalid_argument); the sought value is not read. A zero divisor is named by its first zero
// factor as the page writes the formula (P; c, m or Δt); Impossible, unless only the arithmetic is
// checked: a given value that cannot be (a negative power, time or mass) and a body that cools,
// Δt < 0.
PowerHeatingSolution SolvePowerHeating(
    Quantity sought, const PowerHeatingGiven& given, Limits limits = Limits::Checked);

} // namespace physics

// SPDX-License-Identifier: MIT
#pragma once

// Heat engines: of the heat the fuel gives off burning, Q = q·m, the engine turns the share η
// into useful work, η = A / Q · 100 %; its power P = A / t; the fuel it burns over a time or a
// distance. Each on the checked arithmetic, a value that cannot be Impossible (η above 100 %, a
// negative mass or time).

#include "physics/quantities.h"

#include <array>
#include <optional>
#include <string_view>

namespace physics {

// The engines a textbook names, with the efficiency it gives them, %.
struct Engine {
    std::string_view name; // "двигун внутрішнього згоряння"
    std::string_view genitive; // "двигуна внутрішнього згоряння"
    int etaLeast; // %
    int etaMost; // %
};
extern const std::array<Engine, 5> Engines;

// η = A / Q · 100 %, %.
double EngineEfficiency(double A, double Q);
// A = η · Q / 100 %, J.
double UsefulWork(double eta, double Q);
// Q = A · 100 % / η, J: the heat the fuel gives off for that work.
double FuelHeatFor(double A, double eta);
// P = A / t, W; A = P · t, J.
double Power(double A, double time);
double WorkOf(double P, double time);

// The fuel an engine of power P (W) and efficiency η (%) burns in a time (s), kg: m = P·t /
// (η / 100 % · q), q in J/kg. Over a distance s (m) at a speed v (m/s), t = s / v.
double FuelBurnt(double P, double time, double eta, double q);
double FuelBurntOver(double P, double s, double v, double eta, double q);

// Everything of one engine's task at once: the given values, any one of them missing, found
// from the others. Sought: eta, A, Q (the fuel's heat), m (the fuel), q, P, time.
struct EngineGiven {
    double eta = 0; // %
    double A = 0; // J
    double q = 0; // J/kg
    double m = 0; // kg of fuel
    double P = 0; // W; 0 where the task gives no power
    double time = 0; // s
};
struct EngineSolution {
    Quantity sought;
    double value;
    EngineGiven all; // with the found value in its place
    double Q; // q·m, J
};
EngineSolution SolveEngine(Quantity sought, const EngineGiven& given);

} // namespace physics

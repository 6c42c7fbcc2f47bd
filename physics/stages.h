// SPDX-License-Identifier: MIT
#pragma once

// One body taken from one temperature to another across its changes of state: the stages in
// order (heating the solid, melting, heating the liquid, boiling, heating the vapour; the reverse
// for cooling), the heat of each, Q = c·m·Δt, Q = λ·m, Q = r·m (negative for heat given off),
// and the total; and the questions a textbook asks the other way round.

#include "physics/quantities.h"
#include "physics/states.h"

#include <optional>
#include <string>
#include <vector>

namespace physics {

enum class StageKind {
    Heating, // Q = c·m·(t₂ − t₁) > 0
    Cooling, // Q = c·m·(t₂ − t₁) < 0
    Melting, // Q = λ·m
    Solidifying, // Q = −λ·m
    Boiling, // Q = r·m
    Condensing, // Q = −r·m
};

struct Stage {
    StageKind kind;
    State state; // the state it is heated or cooled in; for a change, the state it leaves
    double from; // °C
    double to; // °C; the same as `from` for a change of state
    double m; // the mass that is heated or changes its state, kg
    double specific; // c, J/(kg·°C), or λ or r, J/kg
    double heat; // J, negative for heat given off
    // "нагрівання льоду", "плавлення льоду", "кипіння води", "конденсація пари",
    // "кристалізація води", "охолодження води".
    std::string label;
};

// A body: what it is, its mass, where it starts and where it ends. At a point of change the state
// must be said (ice or water at 0 °C); elsewhere it follows from the temperature.
struct StageGiven {
    const Matter* matter = nullptr;
    double m = 0; // kg
    double t1 = 0; // °C
    double t2 = 0; // °C
    std::optional<State> start = std::nullopt; // at t₁, where t₁ is a point of change
    std::optional<State> end = std::nullopt; // at t₂, likewise
};

struct StagePath {
    StageGiven given;
    State startState;
    State endState;
    std::vector<Stage> stages; // in order; none where nothing changes
    double total; // J, the sum of the stages' heats
};

// The stages of the body from (t₁, start) to (t₂, end). Bad values are StateError or
// CalculationError with a reason: a mass not above zero, a temperature below absolute zero, a
// start and end in one state at one temperature, a state whose capacity the tables lack
// (heating liquid iron), a change whose heat they lack.
StagePath Stages(const StageGiven& given);

// Only the changes of state between t₁ and t₂ (no heating or cooling), for a task that asks
// the heat of melting or boiling alone: StateError where there is none in the range.
std::vector<Stage> ChangesBetween(const Matter& matter, double t1, double t2);

// Q = L·m of a change of state at its point, L being λ or r (J/kg), solved for the quantity
// sought: Q (sought Quantity::Q), m (Quantity::m), or L (Quantity::lambda or Quantity::r); the
// other two given. The one formula the stages, the reverse questions and the practice tasks of
// melting and boiling find it by; the arithmetic alone is checked (a value too large is
// CalculationError), so that it also works a pupil's slip.
double ChangeHeat(Quantity sought, double Q, double L, double m);

// The reverse questions.
// The mass a heat melts (Q / λ) or boils away (Q / r) at the point: StageKind::Melting or
// Boiling (the solidifying and condensing ones take the heat given off as positive).
double MassChanged(const Matter& matter, StageKind change, double Q);
// λ or r from a measured heat and the mass that changed its state: Q / m.
double HeatPerKilogram(double Q, double m);

// What a given heat makes of a body (negative: heat taken from it): where it ends, the masses of
// each state it ends with (a part of the ice melted, the rest ice), and the stages it goes
// through, the last one perhaps cut short.
struct AfterHeat {
    double t; // °C
    std::array<double, 3> masses; // kg, by State
    std::vector<Stage> stages;
    // At a point, the share of the body that changed its state in the last stage, 0 … 1.
    double changedShare = 0;
};
AfterHeat HeatGiven(
    const Matter& matter, double m, double t1, std::optional<State> start, double Q);

// The mass that changes its state at the first point of change the heat brings the body to (the
// ice a heat melts, heated first from −10 °C to 0 °C): all of it where the heat is more than
// enough. A heat too small to bring the body to that point, or a body the heat takes to no
// point: StateError with the reason.
double MassChangedBy(
    const Matter& matter, double m, double t1, std::optional<State> start, double Q);

// The stages from (t₁, s₁) to (t₂, s₂) with no check of the values; none where they are the same.
std::vector<Stage> Walk(const Matter& matter, double m, double t1, State s1, double t2, State s2);

// The change of mass m from `state` up (melting, boiling) or down (solidifying, condensing), at
// the point between the states; StateError where the tables give no heat of it.
Stage ChangeOf(const Matter& matter, State state, bool up, double m);

// A body's mass as the changes of state take it: above zero (CalculationError, Impossible, naming
// m of the body otherwise), and not too large.
void CheckMass(double m, int body = 0);

// The words of a stage: "нагрівання льоду" …; the formula it is found by: "Q = c·m·(t₂ − t₁)",
// "Q = λ·m", "Q = r·m" (with a minus for heat given off).
std::string StageLabel(const Matter& matter, StageKind kind, State state);
std::string StageFormula(StageKind kind);

} // namespace physics

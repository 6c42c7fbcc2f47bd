// SPDX-License-Identifier: MIT
#pragma once

// The graph of heating or cooling of a body across its stages, as data for any view to draw:
// its corners (the heat received from the start, the time where a heater's power is given, the
// temperature), each stage's label and kind, the melting and boiling points for the axis, and a
// short table of its corners for a screen reader.

#include "physics/stages.h"
#include "physics/textbook.h"

#include <optional>
#include <string>
#include <vector>

namespace physics {

struct GraphCorner {
    double heat; // J received from the start (negative while cooling)
    double time; // s from the start; 0 where no power is given
    double t; // °C
};

struct GraphStage {
    StageKind kind;
    std::string label; // "нагрівання льоду"
    std::size_t from; // index of its first corner
    std::size_t to; // index of its last corner
    double heat; // J of the stage
};

struct HeatingGraph {
    std::vector<GraphCorner> corners; // one more than the stages
    std::vector<GraphStage> stages;
    bool cooling = false; // heat given off: the heat axis counts what is given off
    bool timed = false; // the time of each corner is known
    // The points of change inside the range, for the temperature axis.
    std::optional<double> melting;
    std::optional<double> boiling;
    // The axes' names: "t, °C", "Q, кДж" (or "Q, Дж", "Q, МДж" as the heat asks), "τ, хв".
    std::string temperatureAxis;
    std::string heatAxis;
    std::string timeAxis;
    // The unit the heat axis counts in, J per unit (1, 10³, 10⁶); the time axis, s per unit.
    double heatUnit = 1;
    double timeUnit = 1;
};

// The graph of a stage path; `power`, W, where a heater (or a cooler) of that power gives the
// time of each corner, t = Q / P. A power not above zero: CalculationError naming P.
HeatingGraph GraphOf(const StagePath& path, std::optional<double> power = std::nullopt);

// A heat in the graph's unit as the stage table, the legend, the corner table and the worked page
// all round it (ExchangeFigure): 10 540 J on a graph in kJ is "10,54", 122 843 J is "123"; the
// sign as given.
Decimal HeatInUnit(const HeatingGraph& graph, double heat);

// The corners as a screen reader says them, one line per stage:
// "від −10 °C до 0 °C: нагрівання льоду, 10,5 кДж", "за 0 °C: плавлення льоду, 166 кДж"; each heat
// in the graph's unit.
std::vector<std::string> CornerTable(const HeatingGraph& graph);

} // namespace physics

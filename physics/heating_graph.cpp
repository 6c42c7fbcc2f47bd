// SPDX-License-Identifier: MIT
#include "physics/heating_graph.h"

#include "physics/state_numbers.h"

#include <cmath>

namespace physics {

namespace {
    std::string degrees(double t) { return state_numbers::Degrees(t); }

    const char* heatUnitName(double unit)
    {
        return unit == 1e6 ? "МДж" : unit == 1e3 ? "кДж" : "Дж";
    }

    std::string timeText(double seconds)
    {
        if (seconds >= 600)
            return state_numbers::Amount(Decimal::Of(seconds / 60).roundedToDigits(3), "хв");
        return state_numbers::Amount(Decimal::Of(seconds).roundedToDigits(3), "с");
    }
} // namespace

HeatingGraph GraphOf(const StagePath& path, std::optional<double> power)
{
    if (power && !(*power > 0))
        throw CalculationError(CalculationErrorKind::Impossible, Term::P);
    HeatingGraph graph;
    graph.cooling = path.total < 0;
    graph.timed = power.has_value();
    double heat = 0;
    const auto time = [&](double at) { return power ? std::abs(at) / *power : 0.0; };
    graph.corners.push_back({ 0, 0, path.given.t1 });
    for (const Stage& stage : path.stages) {
        heat += stage.heat;
        const std::size_t from = graph.corners.size() - 1;
        graph.corners.push_back({ heat, time(heat), stage.to });
        graph.stages.push_back({ stage.kind, stage.label, from, from + 1, stage.heat });
    }
    const Matter& matter = *path.given.matter;
    const double low = std::min(path.given.t1, path.given.t2);
    const double high = std::max(path.given.t1, path.given.t2);
    if (matter.melting && matter.melting->at >= low && matter.melting->at <= high)
        graph.melting = matter.melting->at;
    if (matter.boiling && matter.boiling->at >= low && matter.boiling->at <= high)
        graph.boiling = matter.boiling->at;
    const double size = std::abs(path.total);
    graph.heatUnit = size >= 1e7 ? 1e6 : size >= 1e4 ? 1e3 : 1;
    graph.heatAxis
        = std::string(graph.cooling ? "Q віддана, " : "Q, ") + heatUnitName(graph.heatUnit);
    graph.temperatureAxis = "t, °C";
    if (power) {
        const double seconds = size / *power;
        graph.timeUnit = seconds >= 7200 ? 3600 : seconds >= 120 ? 60 : 1;
        graph.timeAxis = std::string("τ, ")
            + (graph.timeUnit == 3600      ? "год"
                    : graph.timeUnit == 60 ? "хв"
                                           : "с");
    }
    return graph;
}

Decimal HeatInUnit(const HeatingGraph& graph, double heat)
{
    return ExchangeFigure(heat / graph.heatUnit, false).number;
}

std::vector<std::string> CornerTable(const HeatingGraph& graph)
{
    std::vector<std::string> lines;
    for (const GraphStage& stage : graph.stages) {
        const GraphCorner& from = graph.corners[stage.from];
        const GraphCorner& to = graph.corners[stage.to];
        std::string line = from.t == to.t ? "за " + degrees(from.t)
                                          : "від " + degrees(from.t) + " до " + degrees(to.t);
        line += ": " + stage.label + ", "
            + state_numbers::Amount(
                HeatInUnit(graph, std::abs(stage.heat)), heatUnitName(graph.heatUnit));
        if (graph.timed)
            line += ", " + timeText(to.time - from.time);
        lines.push_back(line);
    }
    return lines;
}

} // namespace physics

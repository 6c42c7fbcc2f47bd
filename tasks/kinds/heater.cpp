// SPDX-License-Identifier: MIT
#include "tasks/kinds/heater.h"

#include "tasks/checking.h"
#include "tasks/exchange_tasks.h"
#include "tasks/task_pages.h"

namespace physics {

namespace {

    // The fuel's mass, the water's final temperature, how many litres of water it heats.
    constexpr Quantity fuelHeatingSought[] = { Quantity::m, Quantity::t2, Quantity::V };
    constexpr Quantity efficiencySought[] = { Quantity::eta, Quantity::m, Quantity::t2 };

    double solve(const PracticeTask& task, const TaskInputs& in)
    {
        // Q₁ = c·m₁·(t₂ − t₁), Q₂ = q·m₂, Q₁ = η·Q₂ / 100 %.
        const double whole = in.q * in.m[FuelBody];
        switch (task.sought) {
        case Quantity::eta:
            return in.c[0] * in.m[0] * (in.t2[0] - in.t1[0]) / whole * 100;
        case Quantity::m:
            return in.c[0] * in.m[0] * (in.t2[0] - in.t1[0]) * 100 / (in.eta * in.q);
        case Quantity::t2:
            return in.t1[0] + in.eta * whole / (100 * in.c[0] * in.m[0]);
        default: // the water heated, in litres
            return in.eta * whole / (100 * in.c[0] * (in.t2[0] - in.t1[0])) / in.rho[0] * 1000;
        }
    }

} // namespace

// Fuel heating water shares the topic of burning fuel (tasks/kinds/burning.cpp).
const KindRow FuelHeatingKind { TaskKind::FuelHeating, "Згоряння палива", "fuel-heating", "fuel",
    fuelHeatingSought, 1, true, false, drafting::heater, solve, kind_slips::Fuel,
    kind_pages::Heater };
const KindRow EfficiencyKind { TaskKind::Efficiency, "ККД нагрівника", "efficiency", "efficiency",
    efficiencySought, 2, true, false, drafting::heater, solve, kind_slips::Fuel,
    kind_pages::Heater };

} // namespace physics

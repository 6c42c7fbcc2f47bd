// SPDX-License-Identifier: MIT
#include "tasks/kinds/heater.h"

#include "physics/combustion.h"
#include "tasks/checking.h"
#include "tasks/exchange_tasks.h"
#include "tasks/task_pages.h"

namespace physics {

namespace {

    // The fuel's mass, the water's final temperature, how many litres of water it heats.
    constexpr Quantity fuelHeatingSought[] = { Quantity::m, Quantity::t2, Quantity::V };
    constexpr Quantity efficiencySought[] = { Quantity::eta, Quantity::m, Quantity::t2 };

    // Q₁ = c·m₁·(t₂ − t₁), Q₂ = q·m₂, Q₁ = η·Q₂ / 100 % solved: for η, the fuel's mass m₂,
    // the water's t₂ (through Δt) or, in litres, the water heated (through its mass m₁).
    double solve(const PracticeTask& task, const TaskInputs& in)
    {
        const HeaterGiven given { in.c[0], in.m[0], in.t2[0] - in.t1[0], in.q, in.m[FuelBody],
            in.eta };
        const Sought sought = task.sought == Quantity::eta ? Sought { Quantity::eta }
            : task.sought == Quantity::m                   ? Sought { Quantity::m, 2 }
            : task.sought == Quantity::t2                  ? Sought { Quantity::Dt }
                                                           : Sought { Quantity::m, 1 };
        const double found
            = Found([&] { return SolveHeater(sought, given, Limits::Unchecked).value; });
        if (task.sought == Quantity::t2)
            return in.t1[0] + found;
        return task.sought == Quantity::V ? found / in.rho[0] * 1000 : found;
    }

} // namespace

// Fuel heating water shares the topic of burning fuel (tasks/kinds/burning.cpp).
const KindRow FuelHeatingKind { TaskKind::FuelHeating, "Згоряння палива", "fuel-heating", "fuel",
    fuelHeatingSought, 1, true, false, drafting::heater, solve, kind_slips::Fuel,
    kind_pages::Heater, 2 };
const KindRow EfficiencyKind { TaskKind::Efficiency, "ККД нагрівника", "efficiency", "efficiency",
    efficiencySought, 2, true, false, drafting::heater, solve, kind_slips::Fuel, kind_pages::Heater,
    2 };

} // namespace physics

// SPDX-License-Identifier: MIT
#include "tasks/kinds/burning.h"

#include "physics/combustion.h"
#include "tasks/checking.h"
#include "tasks/exchange_tasks.h"
#include "tasks/task_pages.h"

namespace physics {

namespace {

    constexpr Quantity sought[] = { Quantity::Q, Quantity::m, Quantity::q };

    // Q = q·m solved.
    double solve(const PracticeTask& task, const TaskInputs& in)
    {
        const BurningGiven given { in.Q, in.q, in.m[FuelBody] };
        return Found([&] { return SolveBurning(task.sought, given, Limits::Unchecked).value; });
    }

} // namespace

// Burning fuel shares its topic with fuel heating water (tasks/kinds/heater.cpp).
const KindRow BurningKind { TaskKind::Burning, "Згоряння палива", "burning", "fuel", sought, 2,
    true, false, drafting::burning, solve, kind_slips::Fuel, kind_pages::Burning };

} // namespace physics

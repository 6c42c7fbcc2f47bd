// SPDX-License-Identifier: MIT
#include "tasks/kinds/burning.h"

#include "tasks/checking.h"
#include "tasks/exchange_tasks.h"
#include "tasks/task_pages.h"

namespace physics {

namespace {

    constexpr Quantity sought[] = { Quantity::Q, Quantity::m, Quantity::q };

    double solve(const PracticeTask& task, const TaskInputs& in)
    {
        if (task.sought == Quantity::Q)
            return in.q * in.m[FuelBody];
        if (task.sought == Quantity::m)
            return in.Q / in.q;
        return in.Q / in.m[FuelBody];
    }

} // namespace

// Burning fuel shares its topic with fuel heating water (tasks/kinds/heater.cpp).
const KindRow BurningKind { TaskKind::Burning, "Згоряння палива", "burning", "fuel", sought, 2,
    true, false, drafting::burning, solve, kind_slips::Fuel, kind_pages::Burning };

} // namespace physics

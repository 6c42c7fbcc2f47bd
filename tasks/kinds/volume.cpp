// SPDX-License-Identifier: MIT
#include "tasks/kinds/volume.h"

#include "tasks/checking.h"
#include "tasks/heating_tasks.h"
#include "tasks/task_pages.h"

namespace physics {

namespace {

    constexpr Quantity sought[] = { Quantity::Q, Quantity::V, Quantity::t2 };

    bool draft(drafting::Choices& pick, drafting::Draft& draft, const drafting::Avoid& avoid)
    {
        return drafting::volume(pick, draft, avoid.capacities);
    }

    double solve(const PracticeTask& task, const TaskInputs& in)
    {
        const double change = in.t2[0] - in.t1[0];
        const double mass = in.rho[0] * in.V[0];
        if (task.sought == Quantity::Q)
            return in.c[0] * mass * change;
        if (task.sought == Quantity::V)
            return in.Q / (in.c[0] * change) / in.rho[0] * 1000; // l
        return in.t1[0] + in.Q / (in.c[0] * mass);
    }

} // namespace

const KindRow VolumeKind { TaskKind::Volume, "Об'єм рідини", "volume", "volume", sought, 2, false,
    true, draft, solve, kind_slips::Density, kind_pages::Volume };

} // namespace physics

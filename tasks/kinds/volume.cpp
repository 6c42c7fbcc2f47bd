// SPDX-License-Identifier: MIT
#include "tasks/kinds/volume.h"

#include "physics/formulas.h"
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

    // The heating formula of the liquid's mass m = ρ·V; a volume sought from the mass found.
    double solve(const PracticeTask& task, const TaskInputs& in)
    {
        const double mass = in.rho[0] * in.V[0];
        const Given given { in.Q, mass, in.c[0], in.t1[0], in.t2[0] };
        if (task.sought == Quantity::Q) // the heat per degree, c·m, times the change
            return Found([&] {
                return Solve(Quantity::Q, { 0, 1, in.c[0] * mass, in.t1[0], in.t2[0] }).value;
            });
        if (task.sought == Quantity::V)
            return Found([&] { return Solve(Quantity::m, given).value; }) / in.rho[0] * 1000; // l
        return Found([&] { return Solve(task.sought, given).value; });
    }

} // namespace

const KindRow VolumeKind { TaskKind::Volume, "Об'єм рідини", "volume", "volume", sought, 2, false,
    true, draft, solve, kind_slips::Density, kind_pages::Volume };

} // namespace physics

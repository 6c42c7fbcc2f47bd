// SPDX-License-Identifier: MIT
#include "tasks/kinds/two_bodies.h"

#include "tasks/checking.h"
#include "tasks/heating_tasks.h"
#include "tasks/task_pages.h"

namespace physics {

namespace {

    constexpr Quantity sought[] = { Quantity::Q, Quantity::t2, Quantity::m };

    bool draft(drafting::Choices& pick, drafting::Draft& draft, const drafting::Avoid& avoid)
    {
        if (!drafting::twoBodies(pick, draft, avoid.capacities))
            return false;
        // The liquid's mass is the second body's.
        if (draft.task.sought == Quantity::m)
            draft.task.symbol = Indexed(Describe(Quantity::m).symbol, 2);
        return true;
    }

    double solve(const PracticeTask& task, const TaskInputs& in)
    {
        const double change = in.t2[0] - in.t1[0];
        const double both = in.c[0] * in.m[0] + in.c[1] * in.m[1];
        if (task.sought == Quantity::Q)
            return both * change;
        if (task.sought == Quantity::t2)
            return in.t1[0] + in.Q / both;
        return (in.Q - in.c[0] * in.m[0] * change) / (in.c[1] * change);
    }

} // namespace

const KindRow TwoBodiesKind { TaskKind::TwoBodies, "Два тіла", "two-bodies", "two-bodies", sought,
    2, false, false, draft, solve, nullptr, kind_pages::TwoBodies };

} // namespace physics

// SPDX-License-Identifier: MIT
#include "tasks/kinds/two_bodies.h"

#include "physics/formulas.h"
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

    // The heating formula of the vessel and its liquid heated as one body, which takes
    // c₁·m₁ + c₂·m₂ per degree: Q, or t₂; the liquid's mass from its heat Q₂ = Q − Q₁.
    double solve(const PracticeTask& task, const TaskInputs& in)
    {
        const auto asOne = [&](double heat, double perDegree) {
            return Given { heat, 1, perDegree, in.t1[0], in.t2[0] };
        };
        const double vessel = in.c[0] * in.m[0];
        const double both = vessel + in.c[1] * in.m[1];
        return Found([&] {
            switch (task.sought) {
            case Quantity::Q:
            case Quantity::t2:
                return Solve(task.sought, asOne(in.Q, both)).value;
            default: {
                const double liquid = in.Q - Solve(Quantity::Q, asOne(0, vessel)).value;
                return Solve(Quantity::m, { liquid, 0, in.c[1], in.t1[0], in.t2[0] }).value;
            }
            }
        });
    }

} // namespace

const KindRow TwoBodiesKind { TaskKind::TwoBodies, "Два тіла", "two-bodies", "two-bodies", sought,
    2, false, false, draft, solve, nullptr, kind_pages::TwoBodies, 2 };

} // namespace physics

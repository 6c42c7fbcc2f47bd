// SPDX-License-Identifier: MIT
#include "tasks/kinds/heating.h"

#include "tasks/checking.h"
#include "tasks/heating_tasks.h"
#include "tasks/task_pages.h"

namespace physics {

namespace {

    constexpr Quantity heatingSought[]
        = { Quantity::Q, Quantity::m, Quantity::c, Quantity::t1, Quantity::t2 };
    constexpr Quantity changeSought[] = { Quantity::Dt };

    bool draft(drafting::Choices& pick, drafting::Draft& draft, const drafting::Avoid& avoid)
    {
        return drafting::oneBody(pick, draft, avoid.capacities);
    }

    double solveHeating(const PracticeTask& task, const TaskInputs& in)
    {
        const double change = in.t2[0] - in.t1[0];
        switch (task.sought) {
        case Quantity::Q: {
            const double heat = in.c[0] * in.m[0] * change;
            return Cools(task) ? -heat : heat;
        }
        case Quantity::m:
            return in.Q / (in.c[0] * change);
        case Quantity::c:
            return in.Q / (in.m[0] * change);
        case Quantity::t1:
            return in.t2[0] - in.Q / (in.c[0] * in.m[0]);
        default:
            return in.t1[0] + in.Q / (in.c[0] * in.m[0]);
        }
    }

    double solveChange(const PracticeTask& task, const TaskInputs& in)
    {
        const double degrees = in.Q / (in.c[0] * in.m[0]);
        return Cools(task) ? -degrees : degrees;
    }

} // namespace

const KindRow HeatingKind { TaskKind::Heating, "Нагрівання", "heating", "heating", heatingSought, 4,
    false, false, draft, solveHeating, nullptr, kind_pages::OneBody };
const KindRow CoolingKind { TaskKind::Cooling, "Охолодження", "cooling", "cooling", heatingSought,
    3, false, false, draft, solveHeating, nullptr, kind_pages::OneBody };
const KindRow ChangeKind { TaskKind::Change, "На скільки градусів", "change", "change",
    changeSought, 2, false, false, draft, solveChange, nullptr, kind_pages::OneBody };

} // namespace physics

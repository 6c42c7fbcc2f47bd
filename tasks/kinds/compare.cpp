// SPDX-License-Identifier: MIT
#include "tasks/kinds/compare.h"

#include "tasks/checking.h"
#include "tasks/heating_tasks.h"
#include "tasks/task_pages.h"

#include <algorithm>

namespace physics {

namespace {

    constexpr Quantity sought[] = { Quantity::n };

    bool draft(drafting::Choices& pick, drafting::Draft& draft, const drafting::Avoid& avoid)
    {
        return drafting::compare(pick, draft, avoid.capacities);
    }

    double solve(const PracticeTask& task, const TaskInputs& in)
    {
        if (task.comparison == Comparison::Heating) {
            const double ratio = (in.c[1] * in.m[1]) / (in.c[0] * in.m[0]);
            return std::max(ratio, 1 / ratio);
        }
        return (in.c[0] * in.m[0] * (in.t2[0] - in.t1[0]))
            / (in.c[1] * in.m[1] * (in.t2[1] - in.t1[1]));
    }

} // namespace

const KindRow CompareKind { TaskKind::Compare, "Порівняння", "compare", "compare", sought, 2, false,
    false, draft, solve, nullptr, kind_pages::Compare };

} // namespace physics

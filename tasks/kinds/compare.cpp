// SPDX-License-Identifier: MIT
#include "tasks/kinds/compare.h"

#include "physics/formulas.h"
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

    // The ratio of the two bodies' heats by the heating formula, each the body's heat per degree
    // c·m times its change; of equal heats, the ratio of their changes of temperature, the
    // larger over the smaller: the first body's change given the heat c₂·m₂ that heats the
    // second by one degree.
    double solve(const PracticeTask& task, const TaskInputs& in)
    {
        const auto perDegree = [&](std::size_t at) { return in.c[at] * in.m[at]; };
        const auto heatOf = [&](std::size_t at) {
            return Solve(Quantity::Q, { 0, 1, perDegree(at), in.t1[at], in.t2[at] }).value;
        };
        return Found([&] {
            if (task.comparison == Comparison::Heating) {
                const double ratio
                    = Solve(Quantity::Dt, { perDegree(1), in.m[0], in.c[0], 0, 0 }).value;
                return std::max(ratio, 1 / ratio);
            }
            return heatOf(0) / heatOf(1);
        });
    }

} // namespace

const KindRow CompareKind { TaskKind::Compare, "Порівняння", "compare", "compare", sought, 2, false,
    false, draft, solve, nullptr, kind_pages::Compare };

} // namespace physics

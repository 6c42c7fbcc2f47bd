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

    // The ratio of the two bodies' heats by the heating formula; of equal heats, the ratio of
    // their changes of temperature, the larger over the smaller.
    double solve(const PracticeTask& task, const TaskInputs& in)
    {
        const auto body = [&](std::size_t at, double heat) {
            return Given { heat, in.m[at], in.c[at], in.t1[at], in.t2[at] };
        };
        return Found([&] {
            if (task.comparison == Comparison::Heating) {
                const double ratio
                    = Solve(Quantity::Dt, body(0, 1)).value / Solve(Quantity::Dt, body(1, 1)).value;
                return std::max(ratio, 1 / ratio);
            }
            return Solve(Quantity::Q, body(0, 0)).value / Solve(Quantity::Q, body(1, 0)).value;
        });
    }

} // namespace

const KindRow CompareKind { TaskKind::Compare, "Порівняння", "compare", "compare", sought, 2, false,
    false, draft, solve, nullptr, kind_pages::Compare };

} // namespace physics

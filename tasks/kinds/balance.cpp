// SPDX-License-Identifier: MIT
#include "tasks/kinds/balance.h"

#include "tasks/checking.h"
#include "tasks/exchange_tasks.h"
#include "tasks/task_pages.h"

namespace physics {

namespace {

    // The mixture's θ, the mass or (in litres) the volume of one portion, where one started.
    constexpr Quantity mixingSought[] = { Quantity::theta, Quantity::m, Quantity::V, Quantity::t1 };
    constexpr Quantity calorimeterSought[] = { Quantity::theta, Quantity::c };
    constexpr std::string_view topic = "Теплова рівновага";

    bool mixing(drafting::Choices& pick, drafting::Draft& draft, const drafting::Avoid&)
    {
        return drafting::mixing(pick, draft);
    }

    double solve(const PracticeTask& task, const TaskInputs& in)
    {
        // c₁·m₁·(θ − t₁) + c₂·m₂·(θ − t₂) = 0, for θ or one body's m, c or t.
        const double theta = in.t2[0];
        if (task.sought == Quantity::theta)
            return (in.c[0] * in.m[0] * in.t1[0] + in.c[1] * in.m[1] * in.t1[1])
                / (in.c[0] * in.m[0] + in.c[1] * in.m[1]);
        const std::size_t k = std::size_t(task.of - 1);
        const std::size_t o = 1 - k;
        const double given = in.c[o] * in.m[o] * (theta - in.t1[o]); // what the other takes
        switch (task.sought) {
        case Quantity::m:
            return given / (in.c[k] * (in.t1[k] - theta));
        case Quantity::V: // l
            return given / (in.c[k] * (in.t1[k] - theta)) / in.rho[k] * 1000;
        case Quantity::c:
            return given / (in.m[k] * (in.t1[k] - theta));
        default:
            return theta + given / (in.c[k] * in.m[k]);
        }
    }

} // namespace

const KindRow MixingKind { TaskKind::Mixing, topic, "mixing", "balance", mixingSought, 2, true,
    false, mixing, solve, kind_slips::Balance, kind_pages::Balance };
const KindRow CalorimeterKind { TaskKind::Calorimeter, topic, "calorimeter", "balance",
    calorimeterSought, 2, true, false, drafting::calorimeter, solve, kind_slips::Balance,
    kind_pages::Balance };

} // namespace physics

// SPDX-License-Identifier: MIT
#include "tasks/kinds/balance.h"

#include "physics/balance.h"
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

    // The heat balance c₁·m₁·(θ − t₁) + c₂·m₂·(θ − t₂) = 0 solved for θ or one body's m, c or
    // t; a volume (in litres) from the mass found.
    double solve(const PracticeTask& task, const TaskInputs& in)
    {
        BalanceGiven given;
        for (std::size_t at = 0; at < 2; ++at)
            given.bodies.push_back({ in.c[at], in.m[at], in.t1[at] });
        given.theta = in.t2[0];
        const bool byVolume = task.sought == Quantity::V;
        const Quantity quantity = byVolume ? Quantity::m : task.sought;
        const Sought sought { quantity, quantity == Quantity::theta ? 0 : task.of };
        const double found
            = Found([&] { return SolveBalance(sought, given, Limits::Unchecked).value; });
        return byVolume ? found / in.rho[std::size_t(task.of - 1)] * 1000 : found;
    }

} // namespace

const KindRow MixingKind { TaskKind::Mixing, topic, "mixing", "balance", mixingSought, 2, true,
    false, mixing, solve, kind_slips::Balance, kind_pages::Balance, 2 };
const KindRow CalorimeterKind { TaskKind::Calorimeter, topic, "calorimeter", "balance",
    calorimeterSought, 2, true, false, drafting::calorimeter, solve, kind_slips::Balance,
    kind_pages::Balance, 2 };

} // namespace physics

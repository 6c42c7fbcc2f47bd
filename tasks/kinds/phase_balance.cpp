// SPDX-License-Identifier: MIT
#include "tasks/kinds/phase_balance.h"

#include "pages/page.h"
#include "pages/state_pages.h"
#include "physics/bodies.h"
#include "physics/phase_balance.h"
#include "physics/substances.h"
#include "tasks/checking.h"
#include "tasks/drafting.h"
#include "tasks/task_pages.h"
#include "tasks/wordings.h"

#include <algorithm>
#include <cmath>

namespace physics {

namespace {

    using namespace drafting;

    constexpr Quantity sought[] = { Quantity::theta, Quantity::m };

    std::size_t iceRow() { return RowOf(*FindSubstance("Лід")); }
    std::size_t waterRow() { return RowOf(*FindSubstance("Вода")); }

    // The first body is ice, or steam (water's row at 100 °C); the second the water it is put in.
    bool steam(const PracticeTask& task) { return task.bodies[0].substance == waterRow(); }

    PhaseBalance balanceOf(const PracticeTask& task, const TaskInputs& in)
    {
        const physics::Matter* water = MatterOfSubstance(waterRow())->matter;
        const bool vapour = steam(task);
        return SolvePhaseBalance({
            { water, in.m[0], in.t1[0], vapour ? State::Vapour : State::Solid },
            { water, in.m[1], in.t1[1], State::Liquid },
        });
    }

    // The ice melted: what of the first body is water at the end.
    double melted(const PhaseBalance& balance)
    {
        return balance.ends[0].masses[std::size_t(State::Liquid)];
    }

    bool draft(Choices& pick, Draft& draft, const Avoid&)
    {
        PracticeTask& task = draft.task;
        const bool vapour = draft.wording->scene == wording::Scene::Boiling;
        const std::vector<Decimal> first = vapour ? roundAmounts(10, 200) : roundAmounts(50, 2000);
        const std::vector<Decimal> second = roundAmounts(200, 5000);
        const Decimal firstGrams = first[pick.below(first.size())];
        const Decimal secondGrams = second[pick.below(second.size())];
        constexpr int iceTemperatures[] = { 0, -5, -10, -20 };
        constexpr int waterTemperatures[] = { 10, 15, 20, 25, 30, 40, 50, 60, 80 };
        const int t1 = vapour ? 100 : iceTemperatures[pick.below(std::size(iceTemperatures))];
        const int t2 = waterTemperatures[pick.below(std::size(waterTemperatures))];
        task.bodies = {
            { vapour ? waterRow() : iceRow(), 0, firstGrams.scaled(-3).value(), 0, double(t1), 0,
                vapour ? "водяна пара" : "лід", vapour ? "водяної пари" : "льоду" },
            { waterRow(), 0, secondGrams.scaled(-3).value(), 0, double(t2), 0, "вода", "води" },
        };
        TaskInputs in;
        in.m = { task.bodies[0].m, task.bodies[1].m, 0 };
        in.t1 = { double(t1), double(t2), 0 };
        const PhaseBalance balance = balanceOf(task, in);
        const bool partly = balance.mixedAt.has_value();
        // θ where everything ends as water between the points; the mass melted where only part
        // of the ice melts; a teacher's numbers: θ at least a few degrees, from a tenth of the
        // ice melted to four fifths of it.
        if (task.sought == Quantity::theta && (partly || balance.theta < 2 || balance.theta > 98))
            return false;
        if (task.sought == Quantity::m
            && (!partly || vapour || melted(balance) < 0.1 * task.bodies[0].m
                || melted(balance) > 0.8 * task.bodies[0].m))
            return false;
        task.bodies[0].t2 = task.bodies[1].t2 = balance.theta;
        task.answer = task.sought == Quantity::theta ? balance.theta : melted(balance);
        if (task.sought == Quantity::m)
            task.symbol = "Δm";
        const std::string firstMass = amountOf(pick, draft, firstGrams, 0, true);
        const std::string secondMass = amountOf(pick, draft, secondGrams, 1, true);
        draft.gaps["1.m"] = draft.gaps["m"] = firstMass;
        draft.gaps["2.m"] = secondMass;
        draft.gaps["t1"] = draft.gaps["1.t1"] = amount(Decimal::Of(t1), "°C");
        draft.gaps["2.t1"] = amount(Decimal::Of(t2), "°C");
        draft.task.written.push_back({ Quantity::t1, Decimal::Of(t1), "", 0 });
        draft.task.written.push_back({ Quantity::t1, Decimal::Of(t2), "", 1 });
        const tdani& ice = SubstanceTable[iceRow()];
        const tdani& water = SubstanceTable[waterRow()];
        task.hint = vapour ? "Довідкові дані: c води = "
                + page::Amount(Decimal::Of(TaskCapacity(water)), Quantity::c)
                + "; r води = " + page::Amount(Decimal::Of(water.r), Quantity::r) + "."
                           : "Довідкові дані: c льоду = "
                + page::Amount(Decimal::Of(TaskCapacity(ice)), Quantity::c)
                + "; c води = " + page::Amount(Decimal::Of(TaskCapacity(water)), Quantity::c)
                + "; λ льоду = " + page::Amount(Decimal::Of(ice.lambda), Quantity::lambda) + ".";
        return true;
    }

    // θ or the mass melted through the core's balance by energy.
    double solve(const PracticeTask& task, const TaskInputs& in)
    {
        return Found([&] {
            const PhaseBalance balance = balanceOf(task, in);
            return task.sought == Quantity::theta ? balance.theta : melted(balance);
        });
    }

    // The slips, as a pupil's own equations give them.
    void slips(const PracticeTask& task, const TaskInputs& in, const SlipSink& sink)
    {
        const double ci = TaskCapacity(SubstanceTable[iceRow()]);
        const double cw = TaskCapacity(SubstanceTable[waterRow()]);
        const double lambda = SubstanceTable[iceRow()].lambda;
        const double r = SubstanceTable[waterRow()].r;
        const double m1 = in.m[0];
        const double m2 = in.m[1];
        const double t1 = in.t1[0];
        const double t2 = in.t1[1];
        if (steam(task)) {
            // c·m₂·(θ − t₂) = r·m₁ + c·m₁·(100 °C − θ).
            sink.add(SlipKind::StageLeftOut, (cw * m2 * t2 + r * m1) / (cw * m2),
                "ви не врахували охолодження води, що утворилася з пари, від 100 °C до θ.");
            sink.add(SlipKind::StageLeftOut, (m2 * t2 + m1 * t1) / (m1 + m2),
                "ви не врахували конденсації пари: вона віддає r·m₁, перш ніж охолоне.");
            sink.add(SlipKind::HeatOfChange,
                (cw * m2 * t2 + r / 1e6 * m1 + cw * m1 * t1) / (cw * (m1 + m2)),
                "ви підставили r у МДж/кг, не перевівши в Дж/кг.");
            return;
        }
        if (task.sought == Quantity::theta) {
            // c₂·m₂·(t₂ − θ) = c₁·m₁·(0 °C − t₁) + λ·m₁ + c₂·m₁·θ.
            sink.add(SlipKind::StageLeftOut, (ci * m1 * t1 + cw * m2 * t2) / (ci * m1 + cw * m2),
                "ви не врахували плавлення льоду: теплова рівновага без зміни стану тут не "
                "годиться.");
            sink.add(SlipKind::Sign, (cw * m2 * t2 + ci * m1 * t1 + lambda * m1) / (cw * (m1 + m2)),
                "ви взяли теплоту плавлення льоду зі знаком «+» у бік води: лід її отримує, "
                "а вода віддає.");
            if (t1 < 0)
                sink.add(SlipKind::StageLeftOut, (cw * m2 * t2 - lambda * m1) / (cw * (m1 + m2)),
                    "ви не врахували нагрівання льоду до 0 °C.");
            sink.add(SlipKind::StageLeftOut,
                (cw * m2 * t2 + ci * m1 * t1 - lambda * m1) / (cw * m2),
                "ви не врахували нагрівання води, що утворилася з льоду, від 0 °C до θ.");
            sink.add(SlipKind::HeatOfChange,
                (cw * m2 * t2 + ci * m1 * t1 - lambda / 1e3 * m1) / (cw * (m1 + m2)),
                "ви підставили λ у кДж/кг, не перевівши в Дж/кг.");
            return;
        }
        sink.add(SlipKind::AllMelted, m1,
            "ви вважали, що розтане весь лід; але теплоти, яку віддає вода, охолоджуючись до "
            "0 °C, вистачає лише на частину його: θ = 0 °C, і лід лишається.");
        // Δm = (c₂·m₂·(t₂ − 0 °C) − c₁·m₁·(0 °C − t₁)) / λ.
        if (t1 < 0)
            sink.add(SlipKind::StageLeftOut, cw * m2 * t2 / lambda,
                "ви не врахували, що лід спершу треба нагріти до 0 °C.");
        sink.add(SlipKind::HeatOfChange, (cw * m2 * t2 + ci * m1 * t1) / (lambda / 1e3),
            "ви підставили λ у кДж/кг, не перевівши в Дж/кг.");
    }

    std::vector<SolutionLine> worked(const PracticeTask& task)
    {
        const PhaseBalance balance = balanceOf(task, InputsOf(task));
        std::vector<SolutionLine> lines
            = PhaseBalancePage(balance, { std::string(task.bodies[0].nominative), "вода" });
        for (SolutionLine& line : lines) {
            // The masses as the statement writes them.
            for (int body = 1; body <= 2; ++body)
                if (line.role == LineRole::Given
                    && line.text.starts_with(IndexedSymbol(Quantity::m, body) + " = ")) {
                    const std::string name = line.text.substr(line.text.rfind(" ("));
                    line.text = page::GivenText(IndexedSymbol(Quantity::m, body), Quantity::m,
                                    Decimal::Of(task.bodies[std::size_t(body - 1)].m), task.written,
                                    body - 1)
                        + name;
                }
            if (line.role == LineRole::Sought && task.sought == Quantity::m)
                line.text = "Знайти: Δm — ?";
            if (line.role == LineRole::Remark)
                line.role = LineRole::Step;
        }
        return lines;
    }

} // namespace

// Two points on a class's test, as the other balances.
const KindRow PhaseBalanceKind { TaskKind::PhaseBalance, "Теплова рівновага зі зміною стану",
    "phase-balance", "phase-balance", sought, 2, true, false, draft, solve, slips, worked, 2 };

} // namespace physics

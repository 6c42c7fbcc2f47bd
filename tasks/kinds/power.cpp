// SPDX-License-Identifier: MIT
#include "tasks/kinds/power.h"

#include "pages/page.h"
#include "physics/power_heating.h"
#include "physics/substances.h"
#include "tasks/checking.h"
#include "tasks/drafting.h"

#include <iterator>

namespace physics {

namespace {

    using namespace drafting;

    constexpr Quantity sought[] = { Quantity::Q, Quantity::time, Quantity::Dt, Quantity::m };

    // The heaters a statement names, with the powers a school problem book gives them (W) and
    // how much water they heat (g): a flask over a spirit lamp, a glass with a boiler in it, a
    // kettle, a pot on a hot plate.
    struct Heater {
        std::string_view nominative; // «спиртівка», in the middle of a sentence
        std::string_view instrumental; // «спиртівкою»
        int least; // W
        int most;
        int step;
        int lightest; // g of water
        int heaviest;
    };
    constexpr Heater heaters[] = {
        { "спиртівка", "спиртівкою", 40, 100, 10, 100, 300 },
        { "електричний кип'ятильник", "електричним кип'ятильником", 500, 1000, 100, 200, 1000 },
        { "електрочайник", "електрочайником", 1500, 2400, 100, 500, 2000 },
        { "електроплитка", "електроплиткою", 600, 1200, 100, 500, 2000 },
    };
    // How long a heater works in a task, s: from half a minute to half an hour.
    constexpr int Shortest = 30;
    constexpr int Longest = 1800;
    constexpr int times[] = { 60, 90, 120, 150, 180, 240, 300, 360, 420, 480, 600, 900 };

    // A power, a mass of water and its temperatures whose time comes out in whole seconds; for
    // the heat alone, a power and a time.
    bool draft(Choices& pick, Draft& draft, const Avoid&)
    {
        PracticeTask& task = draft.task;
        const Heater& heater = heaters[pick.below(std::size(heaters))];
        const int power = heater.least
            + heater.step
                * int(pick.below(std::size_t((heater.most - heater.least) / heater.step + 1)));
        draft.gaps["h.nom"] = heater.nominative;
        draft.gaps["h.ins"] = heater.instrumental;
        task.P = power;
        const Stated P { Quantity::P, Decimal::Of(power), "", 0 };
        task.written.push_back(P);
        draft.gaps["P"] = text(P);
        if (task.sought == Quantity::Q) {
            task.time = times[pick.below(std::size(times))];
            task.Q = task.answer = double(power) * task.time;
        } else {
            const std::size_t waterRow = RowOf(*FindSubstance("Вода"));
            const tdani& water = SubstanceTable[waterRow];
            const std::vector<Decimal> masses = roundAmounts(heater.lightest, heater.heaviest);
            const Decimal grams = masses[pick.below(masses.size())];
            const int t1 = 10 + 5 * int(pick.below(4)); // 10 … 25 °C
            const int change = 10 + 5 * int(pick.below(std::size_t((90 - t1) / 5 - 1)));
            // Q = c·m·Δt in J, m in tenths of a gram; the time P·t = Q in whole seconds.
            const std::int64_t tenthJoules
                = std::int64_t(TaskCapacity(water)) * tenths(grams) * change;
            if (tenthJoules % 10000 != 0)
                return false;
            const std::int64_t joules = tenthJoules / 10000;
            if (joules % power != 0 || joules / power < Shortest || joules / power > Longest)
                return false;
            task.Q = double(joules);
            task.time = double(joules / power);
            task.bodies = { { waterRow, 0, grams.scaled(-3).value(), 0, double(t1),
                double(t1 + change), "вода", "води" } };
            draft.gaps["m"] = amountOf(pick, draft, grams, 0, task.sought != Quantity::m);
            draft.gaps["t1"] = amount(Decimal::Of(t1), "°C");
            draft.gaps["t2"] = amount(Decimal::Of(t1 + change), "°C");
            writeTemperatures(draft, "", 0);
            task.answer = task.sought == Quantity::time ? task.time
                : task.sought == Quantity::Dt           ? double(change)
                                                        : task.bodies[0].m;
        }
        if (task.sought != Quantity::time) {
            const Stated time { Quantity::time, Decimal::Of(task.time), "", 0 };
            task.written.push_back(time);
            draft.gaps["time"] = text(time);
        }
        return true;
    }

    PowerHeatingGiven givenOf(const TaskInputs& in)
    {
        return { in.P, in.tau, in.c[0], in.m[0], in.t2[0] - in.t1[0] };
    }

    // Q = P·t = c·m·Δt solved by the core's solver.
    double solve(const PracticeTask& task, const TaskInputs& in)
    {
        return Found(
            [&] { return SolvePowerHeating(task.sought, givenOf(in), Limits::Unchecked).value; });
    }

    void slips(const PracticeTask& task, const TaskInputs& in, const SlipSink& sink)
    {
        if (task.sought == Quantity::Q) {
            sink.add(SlipKind::Inverse, in.P / in.tau,
                Phrase("ви поділили потужність на час, а {Q} = {P}·{time}."));
            return;
        }
        if (task.sought != Quantity::Dt)
            sink.add(SlipKind::ForgottenChange,
                sink.with([](TaskInputs& changed) { changed.t1[0] = 0; }),
                Phrase("ви підставили у формулу температуру {t2} замість зміни температури {t2} "
                       "− {t1}."));
    }

    using namespace page;

    // "Дано:", Q = P·t (and Q = c·m·(t₂ − t₁)) solved for the quantity sought, the numbers put
    // in, the answer.
    std::vector<SolutionLine> workedPage(const PracticeTask& task)
    {
        const PowerHeatingSolution solution
            = SolvePowerHeating(task.sought, givenOf(InputsOf(task)));
        const PowerHeatingGiven& all = solution.all;
        const auto amount = [](double value, Quantity quantity) {
            return Amount(Computed(value, Style::Exchange, quantity).number, quantity);
        };
        std::vector<SolutionLine> lines { { LineRole::Heading, "Дано:" } };
        const auto given = [&](Quantity quantity, double value) {
            if (quantity != task.sought)
                lines.push_back({ LineRole::Given,
                    GivenText(Describe(quantity).symbol, quantity,
                        Computed(value, Style::Exchange, quantity).number, task.written, 0) });
        };
        given(Quantity::P, all.P);
        given(Quantity::time, all.time);
        const bool heats = task.sought != Quantity::Q;
        if (heats) {
            const TaskBody& water = task.bodies[0];
            given(Quantity::m, water.m);
            // How many degrees: the statement gives no temperature.
            if (task.sought != Quantity::Dt) {
                given(Quantity::t1, water.t1);
                given(Quantity::t2, water.t2);
            }
            lines.push_back({ LineRole::Given,
                Formula("{c} = ") + amount(all.c, Quantity::c) + " (" + NameOf(water.substance)
                    + ")" });
        }
        lines.push_back({ LineRole::Sought, "Знайти: " + task.symbol + " — ?" });
        lines.push_back({ LineRole::Heading, "Розв'язання:" });
        const Value found = Computed(solution.value, Style::Exchange, task.sought);
        const std::string is = Is(found, Style::Exchange) + Amount(found.number, task.sought);
        const std::string P = amount(all.P, Quantity::P);
        const std::string time = amount(all.time, Quantity::time);
        const std::string c = amount(all.c, Quantity::c);
        const std::string m = amount(all.m, Quantity::m);
        // (t₂ − t₁) of the water, where the statement gives both.
        const std::string change = !heats || task.sought == Quantity::Dt
            ? std::string()
            : Difference(Decimal::Of(task.bodies[0].t2), Decimal::Of(task.bodies[0].t1));
        if (!heats) {
            lines.push_back({ LineRole::Formula, Formula("{Q} = {P}·{time}") });
            lines.push_back(
                { LineRole::Step, Formula("{Q} = ") + P + std::string(Times) + time + is });
        } else {
            lines.push_back({ LineRole::Formula,
                "Без втрат уся теплота нагрівника йде на нагрівання води: "
                    + Formula(task.sought == Quantity::Dt
                            ? "{P}·{time} = {c}·{m}·{Dt}"
                            : "{P}·{time} = {c}·{m}·({t2} − {t1})") });
            switch (task.sought) {
            case Quantity::time:
                lines.push_back(
                    { LineRole::Formula, Formula("{time} = {c}·{m}·({t2} − {t1}) / {P}") });
                lines.push_back({ LineRole::Step,
                    Formula("{time} = ") + c + std::string(Times) + m + std::string(Times) + change
                        + std::string(Over) + P + is });
                break;
            case Quantity::Dt:
                lines.push_back({ LineRole::Formula, Formula("{Dt} = {P}·{time} / ({c}·{m})") });
                lines.push_back({ LineRole::Step,
                    Formula("{Dt} = ") + P + std::string(Times) + time + std::string(Over) + "(" + c
                        + std::string(Times) + m + ")" + is });
                break;
            default:
                lines.push_back(
                    { LineRole::Formula, Formula("{m} = {P}·{time} / ({c}·({t2} − {t1}))") });
                lines.push_back({ LineRole::Step,
                    Formula("{m} = ") + P + std::string(Times) + time + std::string(Over) + "(" + c
                        + std::string(Times) + change + ")" + is });
                break;
            }
        }
        lines.push_back(AnswerLine(task.symbol, task.sought, found));
        return lines;
    }

} // namespace

const KindRow PowerKind { TaskKind::Power, "Потужність нагрівника", "power", "power", sought, 2,
    true, false, draft, solve, slips, workedPage };

} // namespace physics

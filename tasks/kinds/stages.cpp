// SPDX-License-Identifier: MIT
#include "tasks/kinds/stages.h"

#include "pages/page.h"
#include "pages/state_pages.h"
#include "physics/stages.h"
#include "physics/substances.h"
#include "physics/words.h"
#include "tasks/checking.h"
#include "tasks/drafting.h"
#include "tasks/task_pages.h"
#include "tasks/wordings.h"

#include <algorithm>
#include <cmath>

namespace physics {

namespace {

    using namespace drafting;

    constexpr Quantity sought[] = { Quantity::Q };

    // A body's way a task sets: its substance's row (of the state it starts in), what the
    // statement calls it, how heavy it is (g), where it starts and where it ends, °C. At a point
    // of change the body starts in the state it leaves and ends in the state it reaches, the
    // whole of it.
    struct Way {
        std::string_view substance;
        bool down; // it gives off heat
        std::string_view nominative;
        std::string_view genitive;
        std::string_view accusative;
        Gender gender;
        int lightest;
        int heaviest;
        std::array<int, 4> starts;
        std::array<int, 4> ends;
    };

    constexpr Gender M = Gender::Masculine;
    constexpr Gender F = Gender::Feminine;

    constexpr Way ways[] = {
        // Ice warmed, melted and the water warmed, or just melted.
        { "Лід", false, "лід", "льоду", "лід", M, 200, 5000, { -5, -10, -15, -20 },
            { 10, 20, 30, 0 } },
        { "Лід", false, "бурулька", "бурульки", "бурульку", F, 100, 1000, { -2, -4, -5, -10 },
            { 0, 0, 10, 20 } },
        { "Лід", false, "сніг", "снігу", "сніг", M, 500, 5000, { -5, -10, -15, -20 },
            { 0, 10, 20, 0 } },
        // Ice made steam.
        { "Лід", false, "лід", "льоду", "лід", M, 100, 2000, { -10, -20, -10, -20 },
            { 100, 100, 100, 100 } },
        // Water heated to its boiling point and boiled away.
        { "Вода", false, "вода", "води", "воду", F, 200, 5000, { 10, 15, 20, 25 },
            { 100, 100, 100, 100 } },
        // Steam condensed and the water cooled.
        { "Вода", true, "водяна пара", "водяної пари", "водяну пару", F, 50, 2000,
            { 100, 100, 100, 100 }, { 20, 30, 40, 50 } },
        // Water cooled to 0 °C and frozen.
        { "Вода", true, "вода", "води", "воду", F, 200, 5000, { 10, 15, 20, 25 }, { 0, 0, 0, 0 } },
        // A tin soldier melted from the room's temperature.
        { "Олово", false, "олов'яний солдатик", "олов'яного солдатика", "олов'яного солдатика", M,
            20, 60, { 22, 32, 82, 132 }, { 232, 232, 232, 232 } },
    };

    const physics::Matter& matterOf(const PracticeTask& task)
    {
        return *MatterOfSubstance(task.bodies[0].substance)->matter;
    }

    // The states at a point of change: the one it leaves and the one it reaches, whole.
    StageGiven givenOf(const physics::Matter& matter, double m, double t1, double t2)
    {
        const bool up = t2 > t1;
        const auto at = [&](double t, bool upper) -> std::optional<State> {
            if (matter.melting && t == matter.melting->at)
                return upper ? State::Liquid : State::Solid;
            if (matter.boiling && t == matter.boiling->at)
                return upper ? State::Vapour : State::Liquid;
            return std::nullopt;
        };
        return { &matter, m, t1, t2, at(t1, !up), at(t2, up) };
    }

    StagePath pathOf(const PracticeTask& task)
    {
        const TaskBody& body = task.bodies[0];
        return Stages(givenOf(matterOf(task), body.m, body.t1, body.t2));
    }

    bool draft(Choices& pick, Draft& draft, const Avoid&)
    {
        PracticeTask& task = draft.task;
        const bool down = draft.wording->motion == wording::Motion::Cooling;
        std::vector<const Way*> fitting;
        for (const Way& way : ways)
            if (way.down == down)
                fitting.push_back(&way);
        const Way& way = *fitting[pick.below(fitting.size())];
        const std::size_t row = RowOf(*FindSubstance(way.substance));
        const std::vector<Decimal> masses = roundAmounts(way.lightest, way.heaviest);
        if (masses.empty())
            return false;
        const Decimal grams = masses[pick.below(masses.size())];
        const int t1 = way.starts[pick.below(way.starts.size())];
        const int t2 = way.ends[pick.below(way.ends.size())];
        task.bodies = { { row, 0, grams.scaled(-3).value(), 0, double(t1), double(t2),
            way.nominative, way.genitive } };
        draft.genders[0] = way.gender;
        const StagePath path = pathOf(task);
        // A way across a change of state, at least one stage of heating or cooling besides it.
        if (path.stages.size() < 2)
            return false;
        task.Q = path.total;
        task.answer = std::fabs(path.total);
        // The line under the task: the constants the page's stages take, as its "Дано:" lists
        // them.
        for (const SolutionLine& line : StagesPage(path))
            if (line.role == LineRole::Given && !line.text.starts_with("m ")
                && !line.text.starts_with("t₁") && !line.text.starts_with("t₂"))
                task.hint += (task.hint.empty() ? "Довідкові дані: " : "; ") + line.text;
        task.hint += ".";
        const std::string mass = amountOf(pick, draft, grams, 0, true);
        wording::Gaps& gaps = draft.gaps;
        const std::pair<const char*, std::string_view> cases[]
            = { { "nom", way.nominative }, { "gen", way.genitive }, { "acc", way.accusative } };
        for (const auto& [name, form] : cases) {
            gaps[name] = std::string(form);
            gaps[std::string(name) + ".m"] = std::string(form) + " масою " + mass;
        }
        gaps["m"] = mass;
        gaps["t1"] = amount(Decimal::Of(t1), "°C");
        gaps["t2"] = amount(Decimal::Of(t2), "°C");
        // What the body ends as: "воду за температури 20 °C", "пару", "лід".
        const physics::Matter& matter = matterOf(task);
        const Form& end = matter.form(path.endState);
        gaps["end.acc"] = std::string(end.accusative);
        gaps["end.nom"] = std::string(end.nominative);
        draft.task.written.push_back({ Quantity::t1, Decimal::Of(t1), "", 0 });
        draft.task.written.push_back({ Quantity::t2, Decimal::Of(t2), "", 0 });
        return true;
    }

    // The total heat through the core's stages, as a positive amount.
    double solve(const PracticeTask& task, const TaskInputs& in)
    {
        return Found([&] {
            return std::fabs(Stages(givenOf(matterOf(task), in.m[0], in.t1[0], in.t2[0])).total);
        });
    }

    void slips(const PracticeTask& task, const TaskInputs&, const SlipSink& sink)
    {
        const StagePath path = pathOf(task);
        const double total = std::fabs(path.total);
        // Each stage left out in turn.
        for (const Stage& stage : path.stages) {
            const bool change
                = stage.kind != StageKind::Heating && stage.kind != StageKind::Cooling;
            const std::string range = change ? ""
                                             : " від " + page::Amount(Decimal::Of(stage.from), "°C")
                    + " до " + page::Amount(Decimal::Of(stage.to), "°C");
            sink.add(SlipKind::StageLeftOut, std::fabs(path.total - stage.heat),
                "ви не врахували " + stage.label + range + ": Q = Q₁ + Q₂ + … за всіма етапами.");
        }
        // λ or r as the tables print them, in кДж/кг or МДж/кг.
        double slipped = path.total;
        bool any = false;
        for (const Stage& stage : path.stages) {
            const bool melting
                = stage.kind == StageKind::Melting || stage.kind == StageKind::Solidifying;
            const bool boiling
                = stage.kind == StageKind::Boiling || stage.kind == StageKind::Condensing;
            if (!melting && !boiling)
                continue;
            slipped -= stage.heat - stage.heat / (melting ? 1e3 : 1e6);
            any = true;
        }
        if (any)
            sink.add(SlipKind::HeatOfChange, std::fabs(slipped),
                "ви підставили питому теплоту плавлення чи пароутворення так, як її дає таблиця "
                "(у кДж/кг чи МДж/кг), не перевівши в Дж/кг.");
        // One formula for the whole way, as if the body kept its state.
        const Form& start = matterOf(task).form(path.startState);
        const TaskBody& body = task.bodies[0];
        sink.add(SlipKind::StageLeftOut, std::fabs(start.c * body.m * (body.t2 - body.t1)),
            "ви знайшли Q = c·m·(t₂ − t₁) для всього шляху, наче тіло не змінює агрегатного стану; "
            "потрібно скласти теплоту кожного етапу.");
        if (task.Q < 0)
            sink.add(SlipKind::Sign, -total,
                "ви записали виділену теплоту зі знаком «−»; у задачі питають, скільки теплоти "
                "виділиться, і відповідь — додатне число.");
    }

    std::vector<SolutionLine> worked(const PracticeTask& task)
    {
        std::vector<SolutionLine> lines = StagesPage(pathOf(task));
        for (SolutionLine& line : lines) {
            // The mass as the statement writes it; the sign said as a step of the working.
            if (line.role == LineRole::Given && line.text.starts_with("m = "))
                line.text = page::GivenText(
                    "m", Quantity::m, Decimal::Of(task.bodies[0].m), task.written, 0);
        }
        // The sign said as a step of the working, before the answer.
        const auto remark = std::find_if(lines.begin(), lines.end(),
            [](const SolutionLine& line) { return line.role == LineRole::Remark; });
        if (remark != lines.end()) {
            SolutionLine sign { LineRole::Step, remark->text };
            lines.erase(remark);
            const auto answer = std::find_if(lines.begin(), lines.end(),
                [](const SolutionLine& line) { return line.role == LineRole::Answer; });
            lines.insert(answer, sign);
        }
        return lines;
    }

} // namespace

// Two points on a class's test: a stage of heating or cooling and a change of state at least.
const KindRow StagesKind { TaskKind::Stages, "Зміна агрегатного стану", "stages", "stages", sought,
    2, true, false, draft, solve, slips, worked, 2 };

} // namespace physics

// SPDX-License-Identifier: MIT
#include "tasks/kinds/change_of_state.h"

#include "pages/page.h"
#include "physics/stages.h"
#include "physics/substances.h"
#include "physics/words.h"
#include "tasks/checking.h"
#include "tasks/drafting.h"
#include "tasks/task_pages.h"
#include "tasks/wordings.h"

#include <cmath>
#include <cstdlib>

namespace physics {

namespace {

    using namespace drafting;

    constexpr Quantity meltingSought[] = { Quantity::Q, Quantity::m, Quantity::lambda };
    constexpr Quantity boilingSought[] = { Quantity::Q, Quantity::m, Quantity::r };

    // A body a task melts or boils, solidifies or condenses, at its point of change: the row of
    // the substance whose λ (of the solid) or r (of the liquid) it takes, what the statement
    // calls it, and how heavy a task makes it, g.
    struct Scene {
        std::string_view substance;
        bool boiling; // r, not λ
        bool down; // solidifies or condenses: the heat is given off
        std::string_view nominative;
        std::string_view genitive;
        std::string_view accusative;
        Gender gender;
        int lightest;
        int heaviest;
    };

    constexpr Gender M = Gender::Masculine;
    constexpr Gender F = Gender::Feminine;
    constexpr Gender N = Gender::Neuter;

    constexpr Scene scenes[] = {
        // Melting at the melting point.
        { "Лід", false, false, "лід", "льоду", "лід", M, 100, 5000 },
        { "Лід", false, false, "бурулька", "бурульки", "бурульку", F, 100, 1000 },
        { "Лід", false, false, "сніг", "снігу", "сніг", M, 500, 5000 },
        { "Лід", false, false, "брила льоду", "брили льоду", "брилу льоду", F, 5000, 50'000 },
        { "Олово", false, false, "олов'яний солдатик", "олов'яного солдатика",
            "олов'яного солдатика", M, 20, 60 },
        { "Олово", false, false, "олово", "олова", "олово", N, 100, 2000 },
        { "Свинець", false, false, "свинцевий дріб", "свинцевого дробу", "свинцевий дріб", M, 100,
            1000 },
        { "Свинець", false, false, "свинець", "свинцю", "свинець", M, 200, 5000 },
        { "Алюміній", false, false, "алюміній", "алюмінію", "алюміній", M, 500, 5000 },
        { "Мідь", false, false, "мідь", "міді", "мідь", F, 500, 5000 },
        { "Залізо", false, false, "залізний брухт", "залізного брухту", "залізний брухт", M, 10'000,
            100'000 },
        { "Сталь", false, false, "сталева заготовка", "сталевої заготовки", "сталеву заготовку", F,
            1000, 10'000 },
        { "Срібло", false, false, "срібло", "срібла", "срібло", N, 50, 500 },
        { "Цинк", false, false, "цинк", "цинку", "цинк", M, 100, 2000 },
        { "Нафталін", false, false, "нафталін", "нафталіну", "нафталін", M, 50, 500 },
        { "Парафін", false, false, "парафінова свічка", "парафінової свічки", "парафінову свічку",
            F, 50, 200 },
        // Solidifying at the melting point: water freezes with ice's λ.
        { "Лід", false, true, "вода", "води", "воду", F, 500, 10'000 },
        { "Олово", false, true, "розплавлене олово", "розплавленого олова", "розплавлене олово", N,
            100, 2000 },
        { "Свинець", false, true, "розплавлений свинець", "розплавленого свинцю",
            "розплавлений свинець", M, 100, 5000 },
        { "Алюміній", false, true, "розплавлений алюміній", "розплавленого алюмінію",
            "розплавлений алюміній", M, 500, 5000 },
        { "Мідь", false, true, "розплавлена мідь", "розплавленої міді", "розплавлену мідь", F, 500,
            5000 },
        { "Срібло", false, true, "розплавлене срібло", "розплавленого срібла", "розплавлене срібло",
            N, 50, 500 },
        { "Цинк", false, true, "розплавлений цинк", "розплавленого цинку", "розплавлений цинк", M,
            100, 2000 },
        { "Парафін", false, true, "розплавлений парафін", "розплавленого парафіну",
            "розплавлений парафін", M, 50, 500 },
        // Boiling at the boiling point.
        { "Вода", true, false, "вода", "води", "воду", F, 200, 5000 },
        { "Вода", true, false, "окріп", "окропу", "окріп", M, 200, 5000 },
        { "Спирт", true, false, "спирт", "спирту", "спирт", M, 50, 1000 },
        { "Ртуть", true, false, "ртуть", "ртуті", "ртуть", F, 10, 200 },
        // Condensing at the boiling point.
        { "Вода", true, true, "водяна пара", "водяної пари", "водяну пару", F, 10, 2000 },
        { "Спирт", true, true, "пара спирту", "пари спирту", "пару спирту", F, 10, 500 },
        { "Ртуть", true, true, "пара ртуті", "пари ртуті", "пару ртуті", F, 5, 100 },
    };

    std::size_t rowOf(const Scene& scene) { return RowOf(*FindSubstance(scene.substance)); }

    bool boils(const PracticeTask& task) { return task.kind == TaskKind::Boiling; }
    Quantity specific(const PracticeTask& task)
    {
        return boils(task) ? Quantity::r : Quantity::lambda;
    }

    // Where the change happens, °C: the melting point (of the solid, or where the liquid
    // solidifies) or the boiling point.
    int pointOf(const tdani& row, bool boiling)
    {
        if (boiling)
            return row.changes.at;
        return IsLiquid(row) ? row.freezes.at : row.changes.at;
    }

    bool draft(Choices& pick, Draft& draft, const Avoid&)
    {
        PracticeTask& task = draft.task;
        const bool boiling = task.kind == TaskKind::Boiling;
        const bool down = draft.wording->motion == wording::Motion::Cooling;
        std::vector<const Scene*> fitting;
        for (const Scene& scene : scenes)
            if (scene.boiling == boiling && scene.down == down)
                fitting.push_back(&scene);
        const Scene& scene = *fitting[pick.below(fitting.size())];
        const std::size_t row = rowOf(scene);
        const tdani& substance = SubstanceTable[row];
        const std::int32_t L = boiling ? substance.r : substance.lambda;
        const std::vector<Decimal> masses = roundAmounts(scene.lightest, scene.heaviest);
        if (masses.empty() || L <= 0)
            return false;
        const Decimal grams = masses[pick.below(masses.size())];
        const int point = pointOf(substance, boiling);
        task.bodies = { { row, 0, grams.scaled(-3).value(), 0, double(point), double(point),
            scene.nominative, scene.genitive } };
        task.L = L;
        draft.genders[0] = scene.gender;
        // Q = L·m, exactly: L in whole joules per kilogram, m in grams.
        const Decimal heat = Decimal::Of(double(L) * grams.value()).scaled(-3);
        if (heat.value() >= 1e9
            || !writeHeat(pick, draft, down ? Decimal::Of(-heat.value()) : heat))
            return false;
        const std::string mass = amountOf(pick, draft, grams, 0, task.sought != Quantity::m);
        wording::Gaps& gaps = draft.gaps;
        const std::pair<const char*, std::string_view> cases[] = { { "nom", scene.nominative },
            { "gen", scene.genitive }, { "acc", scene.accusative } };
        for (const auto& [name, form] : cases) {
            gaps[name] = std::string(form);
            if (!mass.empty())
                gaps[std::string(name) + ".m"] = std::string(form) + " масою " + mass;
        }
        if (!mass.empty()) {
            gaps["m"] = mass;
            gaps["amount"] = mass + " " + std::string(scene.genitive);
        }
        gaps["s.gen"] = std::string(substance.genitive);
        gaps["tp"] = amount(Decimal::Of(point), "°C");
        gaps["freezes"] = scene.substance == "Лід" ? "замерзає" : "твердне";
        // A pupil takes the point's temperature from the statement where it names it.
        if (wording::Names(draft.wording->text, "tp"))
            task.written.push_back({ Quantity::t1, Decimal::Of(point), "", 0 });
        task.answer = task.sought == Quantity::Q ? heat.value()
            : task.sought == Quantity::m         ? task.bodies[0].m
                                                 : double(L);
        return true;
    }

    // Q = L·m solved through the core's formula.
    double solve(const PracticeTask& task, const TaskInputs& in)
    {
        const Quantity sought = task.sought == Quantity::Q ? Quantity::Q
            : task.sought == Quantity::m                   ? Quantity::m
                                                           : specific(task);
        return Found([&] { return ChangeHeat(sought, std::fabs(in.Q), in.L, in.m[0]); });
    }

    // "питому теплоту плавлення", "питома теплота пароутворення".
    std::string nameOfL(const PracticeTask& task, bool accusative)
    {
        const QuantityRow& row = Describe(specific(task));
        return std::string(accusative ? row.accusative : row.name);
    }

    // The unit the school tables print λ or r in, and its power of ten: кДж/кг for λ, МДж/кг
    // for the heat of vaporisation of water, спирт and ртуть as the tables give it.
    struct TableUnit {
        std::string_view unit;
        int power;
        std::string_view units;
    };
    TableUnit tableUnit(const PracticeTask& task)
    {
        if (boils(task))
            return { "МДж/кг", 6, "мегаджоулях на кілограм" };
        return { "кДж/кг", 3, "кілоджоулях на кілограм" };
    }

    void slips(const PracticeTask& task, const TaskInputs& in, const SlipSink& sink)
    {
        const std::string L = std::string(Describe(specific(task)).symbol);
        const TableUnit table = tableUnit(task);
        const double power = std::pow(10.0, table.power);
        const std::string inTable = page::Amount(Decimal::Of(in.L).scaled(-table.power), table.unit)
            + " = " + page::Amount(Decimal::Of(in.L), specific(task));
        if (task.sought != specific(task)) {
            // λ or r put in as the table prints it, in kJ/kg or MJ/kg.
            sink.add(SlipKind::HeatOfChange, sink.with([&](TaskInputs& put) { put.L /= power; }),
                "ви підставили " + nameOfL(task, true) + " " + In("теплоту", table.units) + ": "
                    + inTable + ".");
            // The heat capacity put in place of λ or r, as if the body were heated.
            const double c = TaskCapacity(SubstanceTable[task.bodies[0].substance]);
            sink.add(SlipKind::ChangeAsCapacity, sink.with([&](TaskInputs& put) { put.L = c; }),
                "ви взяли питому теплоємність c замість " + L + ": під час "
                    + (boils(task) ? "кипіння" : "плавлення")
                    + " температура не змінюється, і теплоту знаходять за формулою Q = " + L
                    + "·m.");
            // λ or r multiplied by the temperature of the point, as c is by Δt.
            const double point = task.bodies[0].t1;
            const bool named = wording::Names(wording::Wordings[task.wording].text, "tp");
            if (named && point != 0)
                sink.add(SlipKind::ChangeAsCapacity,
                    sink.with([&](TaskInputs& put) { put.L *= std::fabs(point); }),
                    "ви помножили " + L + " на температуру "
                        + page::Amount(Decimal::Of(point), "°C")
                        + ", як c множать на Δt; але тіло вже має цю температуру, і Q = " + L
                        + "·m.");
        }
        if (task.sought == Quantity::m)
            sink.add(SlipKind::Inverse, in.L / std::fabs(in.Q),
                "ви поділили " + L + " на Q; з формули Q = " + L + "·m маса m = Q / " + L + ".");
        if (task.sought == specific(task)) {
            sink.add(SlipKind::Inverse, std::fabs(in.Q) * in.m[0],
                "ви помножили Q на m; з формули Q = " + L + "·m маємо " + L + " = Q / m.");
            sink.add(SlipKind::HeatOfChange, task.answer / power,
                "це " + nameOfL(task, false) + " " + In(nameOfL(task, false), table.units)
                    + ", а відповідь потрібна в джоулях на кілограм.");
        }
        if (task.sought == Quantity::Q && task.Q < 0)
            sink.add(SlipKind::Sign, -task.answer,
                "ви записали виділену теплоту зі знаком «−»; у задачі питають, скільки теплоти "
                "виділиться, і відповідь — додатне число.");
    }

    std::vector<SolutionLine> worked(const PracticeTask& task)
    {
        using page::Amount;
        const TaskBody& body = task.bodies[0];
        const Quantity l = specific(task);
        const std::string L = std::string(Describe(l).symbol);
        const TableUnit table = tableUnit(task);
        const bool down = task.Q < 0;
        const std::string point = Amount(Decimal::Of(body.t1), "°C");
        // The point's temperature, where the statement names the substance (not where it asks
        // which substance it is by λ or r).
        const std::string at = task.sought == l ? "" : " (" + point + ")";
        std::vector<SolutionLine> lines;
        lines.push_back({ LineRole::Heading, "Дано:" });
        if (task.sought != Quantity::m)
            lines.push_back({ LineRole::Given,
                page::GivenText("m", Quantity::m, Decimal::Of(body.m), task.written, 0) });
        // The point where the statement gives it; else the pupil needs it not.
        if (wording::Names(wording::Wordings[task.wording].text, "tp"))
            lines.push_back(
                { LineRole::Given, std::string(boils(task) ? "tкип" : "tпл") + " = " + point });
        if (task.sought != l)
            lines.push_back({ LineRole::Given,
                L + " = " + Amount(Decimal::Of(task.L).scaled(-table.power), table.unit) + " = "
                    + Amount(Decimal::Of(task.L), l) });
        if (task.sought != Quantity::Q)
            lines.push_back({ LineRole::Given,
                page::GivenText(
                    "Q", Quantity::Q, Decimal::Of(std::fabs(task.Q)), task.written, 0) });
        lines.push_back({ LineRole::Sought, "Знайти: " + task.symbol + " — ?" });
        lines.push_back({ LineRole::Heading, "Розв'язання:" });
        // The body is at its point already: no heating or cooling stage before the change.
        std::string remark;
        if (boils(task))
            remark = down ? "Пара вже має температуру кипіння" + at
                    + ": уся теплота виділяється під час конденсації, а рідину, що утворилася, "
                      "не охолоджують."
                          : "Рідина вже має температуру кипіння" + at
                    + ": нагрівати її не треба, уся отримана теплота йде на пароутворення.";
        else
            remark = down ? "Рідина вже має температуру кристалізації" + at
                    + ": охолоджувати її не треба, уся теплота виділяється під час "
                      "кристалізації."
                          : "Тіло вже має температуру плавлення" + at
                    + ": нагрівати його не треба, уся отримана теплота йде на плавлення.";
        lines.push_back({ LineRole::Step, remark });
        const std::string law = "Q = " + L + "·m";
        const page::Value found = page::Computed(task.answer, page::Style::Exchange, task.sought);
        const std::string is = page::Is(found, page::Style::Exchange);
        const std::string m = page::Factor(Decimal::Of(body.m), Quantity::m);
        const std::string heat = Amount(Decimal::Of(std::fabs(task.Q)), Quantity::Q);
        const std::string perKilogram = Amount(Decimal::Of(task.L), l);
        if (task.sought == Quantity::Q) {
            lines.push_back({ LineRole::Formula, law });
            lines.push_back({ LineRole::Step,
                "Q = " + perKilogram + " · " + m + is + Amount(found.number, Quantity::Q) + "." });
        } else if (task.sought == Quantity::m) {
            lines.push_back({ LineRole::Formula, law + ", звідки m = Q / " + L + "." });
            lines.push_back({ LineRole::Step,
                "m = " + heat + " / " + perKilogram + is + Amount(found.number, Quantity::m)
                    + "." });
        } else {
            lines.push_back({ LineRole::Formula, law + ", звідки " + L + " = Q / m." });
            lines.push_back({ LineRole::Step,
                L + " = " + heat + " / " + m + is + Amount(found.number, l) + "." });
            lines.push_back({ LineRole::Substance,
                "За таблицею таку " + nameOfL(task, true) + " ("
                    + Amount(Decimal::Of(task.L).scaled(-table.power), table.unit) + ") має "
                    + InLowerCase(SubstanceTable[body.substance].Name) + "." });
        }
        lines.push_back({ LineRole::Answer, "Відповідь:" });
        return lines;
    }

} // namespace

// Melting and solidification share their topic; so do boiling and condensation.
const KindRow MeltingKind { TaskKind::Melting, "Плавлення і кристалізація", "melting", "melting",
    meltingSought, 2, true, false, draft, solve, slips, worked };
const KindRow BoilingKind { TaskKind::Boiling, "Пароутворення і конденсація", "boiling", "boiling",
    boilingSought, 2, true, false, draft, solve, slips, worked };

} // namespace physics

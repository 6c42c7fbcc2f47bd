// SPDX-License-Identifier: MIT
// What a practice task shows beside its statement: its answer, the line of capacities, and its
// worked page.
#include "tasks/task_pages.h"

#include "pages/balance_page.h"
#include "pages/combustion_page.h"
#include "pages/page.h"
#include "physics/bodies.h"
#include "physics/fuels.h"
#include "physics/numbers.h"
#include "physics/substances.h"
#include "physics/words.h"
#include "tasks/practice.h"

#include <algorithm>
#include <cmath>

namespace physics {

using namespace page;

namespace {

    // The answer in its field's unit.
    std::string answerAmount(const PracticeTask& task, const Decimal& number)
    {
        if (task.unit == Describe(task.sought).unit)
            return Amount(number, task.sought);
        return Amount(number, task.unit);
    }

    // The substances whose capacity the pupil takes from the table, in the task's order: not
    // the one whose c is sought.
    std::vector<std::size_t> capacitiesNeeded(const PracticeTask& task)
    {
        std::vector<std::size_t> rows;
        // A change of state at its point takes λ or r, not c.
        if (task.comparison == Comparison::Masses || task.comparison == Comparison::Changes
            || task.L != 0 || !task.hint.empty())
            return rows;
        const std::size_t sought = task.of > 0 ? std::size_t(task.of - 1) : 0;
        for (std::size_t at = 0; at < task.bodies.size(); ++at) {
            const std::size_t row = task.bodies[at].substance;
            if ((task.sought != Quantity::c || at != sought)
                && std::find(rows.begin(), rows.end(), row) == rows.end())
                rows.push_back(row);
        }
        return rows;
    }

    // The substance whose λ (or r) the pupil takes from the table, and which of them; none
    // where the task has no change of state or asks for it.
    struct HeatOfChange {
        std::size_t row;
        Quantity quantity; // λ or r
    };
    std::optional<HeatOfChange> heatOfChangeNeeded(const PracticeTask& task)
    {
        if (task.L == 0 || task.bodies.empty())
            return std::nullopt;
        const auto& asked = Describe(task.kind).sought;
        const bool boiling = std::find(asked.begin(), asked.end(), Quantity::r) != asked.end();
        const Quantity quantity = boiling ? Quantity::r : Quantity::lambda;
        if (task.sought == quantity)
            return std::nullopt;
        return HeatOfChange { task.bodies[0].substance, quantity };
    }

    // λ in кДж/кг, r in МДж/кг, as the school tables print them: "25 кДж/кг", "2,3 МДж/кг".
    std::string heatOfChange(const HeatOfChange& change, bool withUnit = true)
    {
        const tdani& row = SubstanceTable[change.row];
        const bool boiling = change.quantity == Quantity::r;
        const Decimal value = Decimal::Of(boiling ? row.r : row.lambda).scaled(boiling ? -6 : -3);
        return withUnit ? Amount(value, boiling ? "МДж/кг" : "кДж/кг") : TextbookNumber(value);
    }

    // The fuel whose heat of combustion the pupil takes from the table; none where it is
    // sought.
    std::optional<std::size_t> fuelNeeded(const PracticeTask& task)
    {
        if (!task.fuel || task.sought == Quantity::q)
            return std::nullopt;
        return task.fuel->fuel;
    }

    // "27 МДж/кг", as the school table gives it.
    std::string heatOfCombustion(std::size_t fuel)
    {
        return Amount(Decimal::Of(FuelTable[fuel].q).scaled(-TableHeatOfCombustion.power),
            TableHeatOfCombustion.unit);
    }

    std::string capacity(std::size_t row)
    {
        return Amount(Decimal::Of(TaskCapacity(SubstanceTable[row])), Quantity::c);
    }

    std::string symbolOf(Quantity quantity, int index = 0)
    {
        const std::string_view symbol = Describe(quantity).symbol;
        return index > 0 ? Indexed(symbol, index) : std::string(symbol);
    }

    // "c = 380 Дж/(кг·°C) (мідь)"
    SolutionLine capacityLine(std::size_t row, int index = 0)
    {
        return { LineRole::Given,
            symbolOf(Quantity::c, index) + " = " + capacity(row) + " (" + NameOf(row) + ")" };
    }

    Decimal decimal(double value) { return Computed(value).number; }

    // The heating formula's values of a one-body task, the sought one left out.
    HeatingValues heatingValues(const PracticeTask& task, double heat)
    {
        const TaskBody& body = task.bodies[0];
        HeatingValues values;
        values.set(Quantity::Q, decimal(heat));
        values.set(Quantity::m, decimal(body.m));
        values.set(Quantity::c, Decimal::Of(TaskCapacity(SubstanceTable[body.substance])));
        values.set(Quantity::t1, Decimal::Of(body.t1));
        values.set(Quantity::t2, Decimal::Of(body.t2));
        return values;
    }

    Given givenOf(const PracticeTask& task, double heat, double mass)
    {
        const TaskBody& body = task.bodies[0];
        return { heat, mass, double(TaskCapacity(SubstanceTable[body.substance])), body.t1,
            body.t2 };
    }

    void givenLine(std::vector<SolutionLine>& lines, const PracticeTask& task, Quantity quantity,
        double value, int body = 0, int index = 0)
    {
        lines.push_back({ LineRole::Given,
            GivenText(symbolOf(quantity, index), quantity, decimal(value), task.written, body) });
    }

    bool written(const PracticeTask& task, Quantity quantity, int body = 0)
    {
        return std::any_of(task.written.begin(), task.written.end(),
            [&](const Stated& value) { return value.quantity == quantity && value.body == body; });
    }

    // The heating and cooling tasks and the change of temperature: the calculator's page, with
    // the sign of a heat given off explained.
    void oneBody(std::vector<SolutionLine>& lines, const PracticeTask& task)
    {
        const TaskBody& body = task.bodies[0];
        const bool cooling = Cools(task);
        const double heat = std::fabs(task.Q);
        const Quantity sought = task.sought;
        lines.push_back({ LineRole::Heading, "Дано:" });
        if (sought != Quantity::Q)
            givenLine(lines, task, Quantity::Q, heat);
        if (sought != Quantity::m)
            givenLine(lines, task, Quantity::m, body.m);
        for (const Quantity temperature : { Quantity::t1, Quantity::t2 })
            if (sought != temperature
                && (task.kind != TaskKind::Change || written(task, temperature)))
                givenLine(
                    lines, task, temperature, temperature == Quantity::t1 ? body.t1 : body.t2);
        if (sought != Quantity::c)
            lines.push_back(capacityLine(body.substance));
        lines.push_back({ LineRole::Sought, "Знайти: " + task.symbol + " — ?" });
        lines.push_back({ LineRole::Heading, "Розв'язання:" });

        if (task.kind == TaskKind::Change) {
            // How many degrees: the heat taken in or given off, as a positive amount.
            const Solution solution = Solve(Quantity::Dt, givenOf(task, heat, body.m));
            HeatingValues values = heatingValues(task, heat);
            const Value found = HeatingSteps(lines, values, solution);
            lines.push_back(AnswerLine(task.symbol, Quantity::Dt, found));
            return;
        }
        HeatingValues values = heatingValues(task, task.Q);
        if (cooling && sought != Quantity::Q)
            lines.push_back({ LineRole::Step,
                Phrase("Тіло охолоджується й віддає теплоту, тож у формулі {Q} = {c}·{m}·({t2} − "
                       "{t1}) кількість теплоти від'ємна: {Q} = ")
                    + Amount(values[Quantity::Q], Quantity::Q) + "." });
        const Solution solution = Solve(sought, givenOf(task, task.Q, body.m));
        const Value found = HeatingSteps(lines, values, solution);
        values.set(sought, found.number);
        if (cooling && sought == Quantity::Q) {
            lines.push_back({ LineRole::Step,
                "Знак «−» показує, що тіло віддає теплоту: кількість теплоти, що виділяється, — "
                "це число без знака." });
            lines.push_back(AnswerLine(task.symbol, sought, Computed(heat)));
        } else {
            lines.push_back(AnswerLine(task.symbol, sought, found));
        }
        for (const std::string& said : HeatingRemarks(values, sought, std::nullopt, true))
            lines.push_back({ LineRole::Remark, said });
    }

    // A liquid by its volume: its mass first, m = ρ·V.
    void volume(std::vector<SolutionLine>& lines, const PracticeTask& task)
    {
        const TaskBody& body = task.bodies[0];
        const tdani& liquid = SubstanceTable[body.substance];
        const Quantity sought = task.sought;
        const Decimal density = Decimal::Of(liquid.density);
        lines.push_back({ LineRole::Heading, "Дано:" });
        if (sought != Quantity::V)
            givenLine(lines, task, Quantity::V, body.V);
        lines.push_back({ LineRole::Given,
            symbolOf(Quantity::rho) + " = " + Amount(density, Quantity::rho) + " ("
                + NameOf(body.substance) + ")" });
        if (sought != Quantity::Q)
            givenLine(lines, task, Quantity::Q, task.Q);
        givenLine(lines, task, Quantity::t1, body.t1);
        if (sought != Quantity::t2)
            givenLine(lines, task, Quantity::t2, body.t2);
        lines.push_back(capacityLine(body.substance));
        lines.push_back({ LineRole::Sought, "Знайти: " + task.symbol + " — ?" });
        lines.push_back({ LineRole::Heading, "Розв'язання:" });
        HeatingValues values = heatingValues(task, task.Q);
        if (sought == Quantity::V) {
            const Solution solution = Solve(Quantity::m, givenOf(task, task.Q, body.m));
            const Value mass = HeatingSteps(lines, values, solution);
            lines.push_back(
                { LineRole::Formula, Formula("{m} = {rho}·{V}, звідки {V} = {m} / {rho}") });
            const Value found = Computed(body.V);
            lines.push_back({ LineRole::Step,
                Formula("{V} = ") + Amount(mass.number, Quantity::m) + std::string(Over)
                    + Amount(density, Quantity::rho) + Is(found)
                    + Amount(found.number, Quantity::V) });
            lines.push_back(AnswerLine(task.symbol, Quantity::V, found));
            return;
        }
        lines.push_back({ LineRole::Formula, Formula("{m} = {rho}·{V}") });
        const Value mass = Computed(body.m);
        lines.push_back({ LineRole::Step,
            Formula("{m} = ") + Amount(density, Quantity::rho) + std::string(Times)
                + Amount(decimal(body.V), Quantity::V) + Is(mass)
                + Amount(mass.number, Quantity::m) });
        const Solution solution = Solve(sought, givenOf(task, task.Q, body.m));
        const Value found = HeatingSteps(lines, values, solution);
        lines.push_back(AnswerLine(task.symbol, sought, found));
    }

    // A vessel heated with its liquid.
    void twoBodies(std::vector<SolutionLine>& lines, const PracticeTask& task)
    {
        const TaskBody& vessel = task.bodies[0];
        const TaskBody& liquid = task.bodies[1];
        const Quantity sought = task.sought;
        const double c1 = TaskCapacity(SubstanceTable[vessel.substance]);
        const double c2 = TaskCapacity(SubstanceTable[liquid.substance]);
        const Decimal t1 = Decimal::Of(vessel.t1);
        const Decimal t2 = Decimal::Of(vessel.t2);
        const Decimal change = Decimal::Of(vessel.t2 - vessel.t1);
        lines.push_back({ LineRole::Heading, "Дано:" });
        givenLine(lines, task, Quantity::m, vessel.m, 0, 1);
        lines.push_back(capacityLine(vessel.substance, 1));
        if (sought != Quantity::m)
            givenLine(lines, task, Quantity::m, liquid.m, 1, 2);
        lines.push_back(capacityLine(liquid.substance, 2));
        givenLine(lines, task, Quantity::t1, vessel.t1);
        if (sought != Quantity::t2)
            givenLine(lines, task, Quantity::t2, vessel.t2);
        if (sought != Quantity::Q)
            givenLine(lines, task, Quantity::Q, task.Q);
        lines.push_back({ LineRole::Sought, "Знайти: " + task.symbol + " — ?" });
        lines.push_back({ LineRole::Heading, "Розв'язання:" });

        const std::string differenceLine = Formula("{t2} − {t1} = ") + Amount(t2, Quantity::t2)
            + std::string(Minus) + Factor(t1, Quantity::t1) + Is(false) + Amount(change, "°C");
        // c·m·(t₂ − t₁) of one body in numbers.
        const auto heatOf = [&](int index, double c, double m, const Value& value) {
            return Formula("{Q" + std::to_string(index) + "} = ")
                + Amount(Decimal::Of(c), Quantity::c) + std::string(Times)
                + Amount(decimal(m), Quantity::m) + std::string(Times) + Amount(change, "°C")
                + Is(value) + Amount(value.number, Quantity::Q);
        };
        const Value q1 = Computed(c1 * vessel.m * (vessel.t2 - vessel.t1));
        if (sought == Quantity::Q) {
            lines.push_back({ LineRole::Formula,
                Formula("{Q} = {Q1} + {Q2}, {Q1} = {c1}·{m1}·({t2} − {t1}), {Q2} = "
                        "{c2}·{m2}·({t2} − {t1})") });
            lines.push_back({ LineRole::Step, differenceLine });
            const Value q2 = Computed(c2 * liquid.m * (vessel.t2 - vessel.t1));
            lines.push_back({ LineRole::Step, heatOf(1, c1, vessel.m, q1) });
            lines.push_back({ LineRole::Step, heatOf(2, c2, liquid.m, q2) });
            const Value total = Computed(task.Q);
            lines.push_back({ LineRole::Step,
                Formula("{Q} = {Q1} + {Q2} = ") + Amount(q1.number, Quantity::Q) + std::string(Plus)
                    + Amount(q2.number, Quantity::Q) + Is(total)
                    + Amount(total.number, Quantity::Q) });
            lines.push_back(AnswerLine(task.symbol, Quantity::Q, total));
            return;
        }
        const Decimal heat = decimal(task.Q);
        if (sought == Quantity::t2) {
            lines.push_back({ LineRole::Formula,
                Formula("{Q} = ({c1}·{m1} + {c2}·{m2})·({t2} − {t1}), звідки {t2} − {t1} = {Q} / "
                        "({c1}·{m1} + {c2}·{m2})") });
            const std::string perDegree = std::string(Describe(Quantity::Q).unit) + "/"
                + std::string(Describe(Quantity::t1).unit);
            const Value first = Computed(c1 * vessel.m);
            const Value second = Computed(c2 * liquid.m);
            const Value both = Computed(c1 * vessel.m + c2 * liquid.m);
            lines.push_back({ LineRole::Step,
                Formula("{c1}·{m1} + {c2}·{m2} = ") + Amount(Decimal::Of(c1), Quantity::c)
                    + std::string(Times) + Amount(decimal(vessel.m), Quantity::m)
                    + std::string(Plus) + Amount(Decimal::Of(c2), Quantity::c) + std::string(Times)
                    + Amount(decimal(liquid.m), Quantity::m) + Is(false)
                    + Amount(first.number, perDegree) + std::string(Plus)
                    + Amount(second.number, perDegree) + Is(both)
                    + Amount(both.number, perDegree) });
            const Value degrees = Computed(task.Q / (c1 * vessel.m + c2 * liquid.m));
            lines.push_back({ LineRole::Step,
                Formula("{t2} − {t1} = ") + Amount(heat, Quantity::Q) + std::string(Over)
                    + Amount(both.number, perDegree) + Is(degrees.rounded || both.rounded)
                    + Amount(degrees.number, "°C") });
            const Value found = Computed(vessel.t2);
            lines.push_back({ LineRole::Step,
                Formula("{t2} = {t1} + ({t2} − {t1}) = ") + Amount(t1, Quantity::t1)
                    + std::string(Plus) + Factor(degrees.number, "°C") + Is(found)
                    + Amount(found.number, Quantity::t2) });
            lines.push_back(AnswerLine(task.symbol, Quantity::t2, found));
            return;
        }
        // The liquid's mass.
        lines.push_back({ LineRole::Formula,
            Formula("{Q} = {Q1} + {Q2}, звідки {Q2} = {Q} − {Q1}; {Q2} = {c2}·{m2}·({t2} − {t1}), "
                    "звідки {m2} = {Q2} / ({c2}·({t2} − {t1}))") });
        lines.push_back({ LineRole::Step, differenceLine });
        lines.push_back({ LineRole::Step, heatOf(1, c1, vessel.m, q1) });
        const Value q2 = Computed(task.Q - c1 * vessel.m * (vessel.t2 - vessel.t1));
        lines.push_back({ LineRole::Step,
            Formula("{Q2} = {Q} − {Q1} = ") + Amount(heat, Quantity::Q) + std::string(Minus)
                + Amount(q1.number, Quantity::Q) + Is(q2) + Amount(q2.number, Quantity::Q) });
        const Value found = Computed(liquid.m);
        lines.push_back({ LineRole::Step,
            Formula("{m2} = ") + Amount(q2.number, Quantity::Q) + std::string(Over) + "("
                + Amount(Decimal::Of(c2), Quantity::c) + std::string(Times) + Amount(change, "°C")
                + ")" + Is(found) + Amount(found.number, Quantity::m) });
        lines.push_back(AnswerLine(task.symbol, Quantity::m, found));
    }

    // Two bodies, or one body twice, compared: the ratio.
    void compare(std::vector<SolutionLine>& lines, const PracticeTask& task)
    {
        const TaskBody& one = task.bodies[0];
        const TaskBody& two = task.bodies[1];
        const Value ratio = Computed(task.answer);
        lines.push_back({ LineRole::Heading, "Дано:" });
        std::string hotter; // which body heats more, where the task asks it
        std::string formula;
        std::string numbers;
        switch (task.comparison) {
        case Comparison::Capacities:
        case Comparison::Heating: {
            lines.push_back(capacityLine(one.substance, 1));
            lines.push_back(capacityLine(two.substance, 2));
            lines.push_back({ LineRole::Given, Formula("{m1} = {m2} = {m}") });
            const bool heating = task.comparison == Comparison::Heating;
            lines.push_back({ LineRole::Given,
                heating ? Formula("{Q1} = {Q2} = {Q}") : Formula("{Dt1} = {Dt2} = {Dt}") });
            lines.push_back({ LineRole::Sought, "Знайти: " + task.symbol + " — ?" });
            lines.push_back({ LineRole::Heading, "Розв'язання:" });
            const std::int32_t c1 = TaskCapacity(SubstanceTable[one.substance]);
            const std::int32_t c2 = TaskCapacity(SubstanceTable[two.substance]);
            const bool firstMore = heating ? c1 < c2 : c1 > c2;
            if (heating) {
                lines.push_back({ LineRole::Formula,
                    Formula("{Dt1} = {Q} / ({c1}·{m}), {Dt2} = {Q} / ({c2}·{m})") });
                formula = firstMore ? "{n} = {Dt1} / {Dt2} = {c2} / {c1} = "
                                    : "{n} = {Dt2} / {Dt1} = {c1} / {c2} = ";
            } else {
                lines.push_back(
                    { LineRole::Formula, Formula("{Q1} = {c1}·{m}·{Dt}, {Q2} = {c2}·{m}·{Dt}") });
                formula = "{n} = {Q1} / {Q2} = {c1} / {c2} = ";
            }
            const std::int32_t larger = std::max(c1, c2);
            const std::int32_t smaller = std::min(c1, c2);
            numbers = Amount(Decimal::Of(larger), Quantity::c) + std::string(Over)
                + Amount(Decimal::Of(smaller), Quantity::c);
            lines.push_back({ LineRole::Step,
                Formula(formula) + numbers + Is(ratio) + TextbookNumber(ratio.number) });
            if (heating) {
                const TaskBody& more = firstMore ? one : two;
                const Body& body = SubstanceTable[more.substance].bodies[more.body];
                hotter = std::string(body.nominative);
                lines.push_back({ LineRole::Step,
                    "Більше нагріється " + hotter + ": "
                        + std::string(Agreeing(body.gender, "його", "її", "його"))
                        + " питома теплоємність менша." });
            }
            break;
        }
        case Comparison::Masses:
            givenLine(lines, task, Quantity::m, one.m, 0, 1);
            givenLine(lines, task, Quantity::m, two.m, 1, 2);
            lines.push_back({ LineRole::Given, Formula("{Dt1} = {Dt2} = {Dt}") });
            lines.push_back({ LineRole::Sought, "Знайти: " + task.symbol + " — ?" });
            lines.push_back({ LineRole::Heading, "Розв'язання:" });
            lines.push_back(
                { LineRole::Formula, Formula("{Q1} = {c}·{m1}·{Dt}, {Q2} = {c}·{m2}·{Dt}") });
            lines.push_back({ LineRole::Step,
                Formula("{n} = {Q1} / {Q2} = {m1} / {m2} = ") + Amount(decimal(one.m), Quantity::m)
                    + std::string(Over) + Amount(decimal(two.m), Quantity::m) + Is(ratio)
                    + TextbookNumber(ratio.number) });
            break;
        default: { // the same body heated twice
            givenLine(lines, task, Quantity::m, one.m);
            for (int at = 0; at < 2; ++at) {
                const TaskBody& body = task.bodies[std::size_t(at)];
                lines.push_back({ LineRole::Given,
                    std::string(at == 0 ? "уперше: " : "удруге: ") + "від "
                        + Amount(Decimal::Of(body.t1), Quantity::t1) + " до "
                        + Amount(Decimal::Of(body.t2), Quantity::t2) });
            }
            lines.push_back({ LineRole::Sought, "Знайти: " + task.symbol + " — ?" });
            lines.push_back({ LineRole::Heading, "Розв'язання:" });
            for (int at = 0; at < 2; ++at) {
                const TaskBody& body = task.bodies[std::size_t(at)];
                lines.push_back({ LineRole::Step,
                    Formula(at == 0 ? "{Dt1} = " : "{Dt2} = ")
                        + Amount(Decimal::Of(body.t2), Quantity::t2) + std::string(Minus)
                        + Factor(Decimal::Of(body.t1), Quantity::t1) + Is(false)
                        + Amount(Decimal::Of(body.t2 - body.t1), "°C") });
            }
            lines.push_back(
                { LineRole::Formula, Formula("{Q1} = {c}·{m}·{Dt1}, {Q2} = {c}·{m}·{Dt2}") });
            lines.push_back({ LineRole::Step,
                Formula("{n} = {Q1} / {Q2} = {Dt1} / {Dt2} = ")
                    + Amount(Decimal::Of(one.t2 - one.t1), "°C") + std::string(Over)
                    + Amount(Decimal::Of(two.t2 - two.t1), "°C") + Is(ratio)
                    + TextbookNumber(ratio.number) });
            break;
        }
        }
        SolutionLine answer = AnswerLine(task.symbol, Quantity::n, ratio);
        if (!hotter.empty())
            answer.text.insert(answer.text.size() - 1, " (більше нагріється " + hotter + ")");
        lines.push_back(answer);
    }

    // The values the statement gives in another unit than the formula's (grams, kilojoules),
    // as the balance's and the fuel's pages take them: body 1, 2, or the fuel's mass.
    std::vector<WrittenAs> writtenAs(const PracticeTask& task, int fuelNumber)
    {
        std::vector<WrittenAs> written;
        for (const Stated& value : task.written) {
            if (!FindUnit(value.unit) || value.quantity == Quantity::V)
                continue;
            const int number = value.quantity != Quantity::m ? 0
                : value.body == FuelBody                     ? fuelNumber
                                                             : value.body + 1;
            written.push_back({ { value.quantity, number }, Written(value) });
        }
        return written;
    }

    std::vector<SolutionLine>::iterator find(std::vector<SolutionLine>& lines, LineRole role)
    {
        return std::find_if(lines.begin(), lines.end(),
            [role](const SolutionLine& line) { return line.role == role; });
    }

    // Water by the litre on a balance's or a heater's page: in "Дано:" its volume (and the
    // density), the mass from it first in the solution; a volume sought found from the mass.
    void inLitres(std::vector<SolutionLine>& lines, const PracticeTask& task)
    {
        const std::size_t water = task.bodies[0].substance;
        const Decimal density = Decimal::Of(SubstanceTable[water].density);
        const std::string rho(Describe(Quantity::rho).symbol);
        // The volumes given: each body's mass line becomes its volume's.
        std::vector<SolutionLine> masses;
        for (const Stated& value : task.written) {
            if (value.quantity != Quantity::V)
                continue;
            const int number = value.body + 1;
            const std::string m = IndexedSymbol(Quantity::m, number);
            const std::string V = IndexedSymbol(Quantity::V, number);
            const Decimal volume = InOwnUnit(value);
            for (SolutionLine& line : lines)
                if (line.role == LineRole::Given && line.text.starts_with(m + " = "))
                    line.text = V + " = " + Written(value) + " = " + Amount(volume, Quantity::V);
            const Value mass = Computed(task.bodies[std::size_t(value.body)].m);
            masses.push_back({ LineRole::Step,
                m + " = " + rho + "·" + V + " = " + Amount(density, Quantity::rho)
                    + std::string(Times) + Amount(volume, Quantity::V) + Is(mass)
                    + Amount(mass.number, Quantity::m) + ";" });
        }
        const bool sought = task.sought == Quantity::V;
        if (masses.empty() && !sought)
            return;
        lines.insert(find(lines, LineRole::Sought),
            { LineRole::Given,
                rho + " = " + Amount(density, Quantity::rho) + " (" + NameOf(water) + ")" });
        const auto solution = find(lines, LineRole::Sought) + 2; // after "Розв'язання:"
        lines.insert(solution, masses.begin(), masses.end());
        if (!sought)
            return;
        const std::string m = IndexedSymbol(Quantity::m, task.of);
        find(lines, LineRole::Sought)->text = "Знайти: " + task.symbol + " — ?";
        const TaskBody& body = task.bodies[std::size_t(task.of - 1)];
        const Value mass = Computed(body.m);
        const Value volume = Computed(body.m / SubstanceTable[water].density);
        const auto answer = find(lines, LineRole::Answer);
        *answer = { LineRole::Step,
            task.symbol + " = " + m + " / " + rho + " = " + Amount(mass.number, Quantity::m)
                + std::string(Over) + Amount(density, Quantity::rho) + Is(volume)
                + Amount(volume.number, Quantity::V) + "." };
        // In litres, as the task asks.
        lines.insert(answer + 1, { LineRole::Answer, "Відповідь: " + AnswerText(task) + "." });
    }

    // Water mixed, a hot body in water: the balance's page, each body named as the statement
    // names it.
    // The balance of a task of water mixed or a hot body in water, solved as its page solves it.
    BalanceSolution balanceOf(const PracticeTask& task)
    {
        BalanceGiven given;
        for (const TaskBody& body : task.bodies)
            given.bodies.push_back(
                { double(TaskCapacity(SubstanceTable[body.substance])), body.m, body.t1 });
        given.theta = task.bodies[0].t2;
        const Quantity quantity = task.sought == Quantity::V ? Quantity::m : task.sought;
        return SolveBalance({ quantity, quantity == Quantity::theta ? 0 : task.of }, given);
    }

    std::vector<SolutionLine> balance(const PracticeTask& task)
    {
        std::vector<BodyWords> words;
        for (std::size_t at = 0; at < task.bodies.size(); ++at) {
            const TaskBody& body = task.bodies[at];
            const bool hidden = task.sought == Quantity::c && int(at) == task.of - 1;
            words.push_back({ NominativeOf(task, at),
                hidden ? std::nullopt : std::optional<std::size_t>(body.substance),
                hidden ? std::optional<std::size_t>(body.substance) : std::nullopt });
        }
        std::vector<SolutionLine> lines = BalancePage(balanceOf(task), words, writtenAs(task, 0));
        inLitres(lines, task);
        return lines;
    }

    std::vector<SolutionLine> burning(const PracticeTask& task)
    {
        const Fuel& fuel = FuelTable[task.fuel->fuel];
        const BurningGiven given { task.Q, fuel.q, task.fuel->m };
        return BurningPage(SolveBurning(task.sought, given), task.fuel->fuel, writtenAs(task, 0));
    }

    // A heater's task solved as its page solves it.
    HeaterSolution heaterOf(const PracticeTask& task)
    {
        const TaskBody& water = task.bodies[0];
        const HeaterGiven given { double(TaskCapacity(SubstanceTable[water.substance])), water.m,
            water.t2 - water.t1, FuelTable[task.fuel->fuel].q, task.fuel->m, task.eta };
        const Sought sought = task.sought == Quantity::eta ? Sought { Quantity::eta }
            : task.sought == Quantity::m                   ? Sought { Quantity::m, 2 }
            : task.sought == Quantity::t2                  ? Sought { Quantity::Dt }
                                                           : Sought { Quantity::m, 1 };
        return SolveHeater(sought, given);
    }

    std::vector<SolutionLine> heater(const PracticeTask& task)
    {
        const TaskBody& water = task.bodies[0];
        const HeaterWords words { NominativeOf(task, 0), water.substance, task.fuel->fuel,
            water.t1 };
        std::vector<SolutionLine> lines = HeaterPage(heaterOf(task), words, writtenAs(task, 2));
        // The task asks for the temperature the water reaches, which the page finds through Δt.
        if (task.sought == Quantity::t2) {
            find(lines, LineRole::Sought)->text = "Знайти: " + task.symbol + " — ?";
            find(lines, LineRole::Answer)->text = "Відповідь: " + AnswerText(task) + ".";
        }
        inLitres(lines, task);
        return lines;
    }

} // namespace

std::string AnswerText(const PracticeTask& task)
{
    if (BeyondHeating(task.kind) && task.unit == Describe(task.sought).unit) {
        // As the balance's, the fuel's and the heater's pages write it.
        const Value value = Answered(task.answer, task.sought);
        return task.symbol + Is(value, Style::Exchange) + Amount(value.number, task.sought)
            + Converted(task.sought, value.number, Style::Exchange);
    }
    const Value value = Answered(task.answer, task.sought);
    std::string text = task.symbol + Is(value) + answerAmount(task, value.number);
    // In the larger or smaller unit too, as the page's answer: "m = 0,05 кг = 50 г".
    if (task.unit == Describe(task.sought).unit)
        text += Converted(task.sought, value.number);
    return text;
}

std::string PartValue::text() const
{
    return symbol + Is(value, Style::Exchange) + Amount(value.number, unit);
}

std::vector<PartValue> PartValues(const PracticeTask& task)
{
    const auto value = [](const std::string& symbol, double number, Quantity quantity) {
        return PartValue { symbol, Answered(number, quantity), Describe(quantity).unit };
    };
    const std::string Q1 = IndexedSymbol(Quantity::Q, 1);
    const std::string Q2 = IndexedSymbol(Quantity::Q, 2);
    std::vector<PartValue> parts;
    switch (task.kind) {
    case TaskKind::Heating:
    case TaskKind::Cooling: {
        const TaskBody& body = task.bodies[0];
        const bool temperature = task.sought == Quantity::t1 || task.sought == Quantity::t2;
        // The change of temperature: given by the temperatures, or found from Q for one of them.
        const double change = temperature
            ? Solve(Quantity::Dt, givenOf(task, std::fabs(task.Q), body.m)).value
            : std::fabs(body.t2 - body.t1);
        parts.push_back(value(std::string(Describe(Quantity::Dt).symbol), change, Quantity::Dt));
        break;
    }
    case TaskKind::Volume:
        if (task.sought != Quantity::V)
            parts.push_back(
                value(std::string(Describe(Quantity::m).symbol), task.bodies[0].m, Quantity::m));
        break;
    case TaskKind::TwoBodies: {
        // Each body's heat, c·m·(t₂ − t₁); the liquid's as what is left of Q where its mass is
        // sought.
        const TaskBody& vessel = task.bodies[0];
        const TaskBody& liquid = task.bodies[1];
        const auto heatOf = [&](const TaskBody& body) {
            return Solve(Quantity::Q,
                { 0, body.m, double(TaskCapacity(SubstanceTable[body.substance])), vessel.t1,
                    vessel.t2 })
                .value;
        };
        const double first = heatOf(vessel);
        const double second = task.sought == Quantity::m ? Subtract(task.Q, first) : heatOf(liquid);
        parts.push_back(value(Q1, first, Quantity::Q));
        parts.push_back(value(Q2, second, Quantity::Q));
        break;
    }
    case TaskKind::Mixing:
    case TaskKind::Calorimeter: {
        const BalanceSolution solution = balanceOf(task);
        parts.push_back(value(Q1 + " = " + Q2, std::fabs(solution.heats[0]), Quantity::Q));
        break;
    }
    case TaskKind::FuelHeating:
    case TaskKind::Efficiency: {
        const HeaterSolution solution = heaterOf(task);
        parts.push_back(value(Q1, solution.useful, Quantity::Q));
        parts.push_back(value(Q2, solution.total, Quantity::Q));
        break;
    }
    default: // one step: Q = q·m, Δt = Q / (c·m), a ratio
        break;
    }
    return parts;
}

std::string CapacityHint(const PracticeTask& task, bool withCapacities)
{
    if (!task.hint.empty())
        return withCapacities ? task.hint : std::string();
    std::string hint;
    const std::vector<std::size_t> rows = capacitiesNeeded(task);
    if (withCapacities && !rows.empty()) {
        hint = "Питома теплоємність " + std::string(SubstanceTable[rows[0]].genitive) + ": "
            + capacity(rows[0]);
        for (std::size_t at = 1; at < rows.size(); ++at)
            hint += ", " + std::string(SubstanceTable[rows[at]].genitive) + " — "
                + capacity(rows[at]);
        hint += ".";
    }
    if (Describe(task.kind).givesDensity) {
        const tdani& liquid = SubstanceTable[task.bodies[0].substance];
        if (!hint.empty())
            hint += " ";
        hint += "Густина " + std::string(liquid.genitive) + ": "
            + Amount(Decimal::Of(liquid.density), Quantity::rho) + ".";
    }
    if (const auto change = heatOfChangeNeeded(task)) {
        if (!hint.empty())
            hint += " ";
        hint += Capitalised(std::string(Describe(change->quantity).name)) + " "
            + std::string(SubstanceTable[change->row].genitive) + ": " + heatOfChange(*change)
            + ".";
    }
    if (const auto fuel = fuelNeeded(task)) {
        if (!hint.empty())
            hint += " ";
        hint += "Питома теплота згоряння " + std::string(FuelTable[*fuel].genitive) + ": "
            + heatOfCombustion(*fuel) + ".";
    }
    return hint;
}

std::vector<std::string> SheetReference(const std::vector<PracticeTask>& tasks)
{
    std::set<std::size_t> capacities;
    std::set<std::size_t> densities;
    std::set<std::size_t> fuels;
    std::set<std::size_t> melting;
    std::set<std::size_t> boiling;
    for (const PracticeTask& task : tasks) {
        if (const auto change = heatOfChangeNeeded(task))
            (change->quantity == Quantity::r ? boiling : melting).insert(change->row);
        for (const std::size_t row : capacitiesNeeded(task))
            capacities.insert(row);
        if (Describe(task.kind).givesDensity)
            densities.insert(task.bodies[0].substance);
        if (const auto fuel = fuelNeeded(task))
            fuels.insert(*fuel);
    }
    std::vector<std::string> lines;
    const auto line = [&lines](std::string heading, const std::set<std::size_t>& rows, auto value) {
        if (rows.empty())
            return;
        std::string text = std::move(heading);
        for (const std::size_t row : rows)
            text += (row == *rows.begin() ? " " : "; ") + NameOf(row) + " — "
                + TextbookNumber(Decimal::Of(value(SubstanceTable[row])));
        lines.push_back(text + ".");
    };
    line("Питома теплоємність речовин, " + std::string(Describe(Quantity::c).unit) + ":",
        capacities, [](const tdani& row) { return double(TaskCapacity(row)); });
    line("Густина рідин, " + std::string(Describe(Quantity::rho).unit) + ":", densities,
        [](const tdani& row) { return double(row.density); });
    for (const auto& [rows, quantity] :
        { std::pair { &melting, Quantity::lambda }, std::pair { &boiling, Quantity::r } }) {
        if (rows->empty())
            continue;
        std::string text = Capitalised(std::string(Describe(quantity).name))
            + (quantity == Quantity::r ? " рідин, МДж/кг:" : " речовин, кДж/кг:");
        for (const std::size_t row : *rows)
            text += (row == *rows->begin() ? " " : "; ") + NameOf(row) + " — "
                + heatOfChange({ row, quantity }, false);
        lines.push_back(text + ".");
    }
    // The kinds' own lines («Довідкові дані: c льоду = 2100 Дж/(кг·°C); …») as one, each
    // value once, in the order they come.
    const std::string_view heading = "Довідкові дані: ";
    std::vector<std::string> items;
    for (const PracticeTask& task : tasks) {
        std::string_view hint = task.hint;
        if (!hint.starts_with(heading) || !hint.ends_with("."))
            continue;
        hint = hint.substr(heading.size(), hint.size() - heading.size() - 1);
        for (std::size_t at = 0; at <= hint.size();) {
            const std::size_t end = std::min(hint.find("; ", at), hint.size());
            const std::string item(hint.substr(at, end - at));
            if (std::find(items.begin(), items.end(), item) == items.end())
                items.push_back(item);
            at = end + 2;
        }
    }
    if (!items.empty()) {
        std::string text(heading);
        for (const std::string& item : items)
            text += (item == items.front() ? "" : "; ") + item;
        lines.push_back(text + ".");
    }
    if (!fuels.empty()) {
        std::string text = "Питома теплота згоряння палива, МДж/кг:";
        for (const std::size_t row : fuels)
            text += (row == *fuels.begin() ? " " : "; ") + InLowerCase(FuelTable[row].name) + " — "
                + TextbookNumber(Decimal::Of(FuelTable[row].q).scaled(-6));
        lines.push_back(text + ".");
    }
    return lines;
}

std::set<std::int32_t> CapacitiesOf(const PracticeTask& task)
{
    std::set<std::int32_t> capacities;
    for (const TaskBody& body : task.bodies)
        capacities.insert(TaskCapacity(SubstanceTable[body.substance]));
    return capacities;
}

std::optional<std::int32_t> AnsweredCapacity(const PracticeTask& task)
{
    if (task.sought != Quantity::c || task.bodies.empty())
        return std::nullopt;
    return TaskCapacity(
        SubstanceTable[task.bodies[task.of > 0 ? std::size_t(task.of - 1) : 0].substance]);
}

std::string NominativeOf(const PracticeTask& task, std::size_t at)
{
    const TaskBody& body = task.bodies[at];
    if (!body.nominative.empty())
        return std::string(body.nominative);
    return std::string(SubstanceTable[body.substance].bodies[body.body].nominative);
}

std::string GenitiveOf(const PracticeTask& task, std::size_t at)
{
    const TaskBody& body = task.bodies[at];
    if (!body.genitive.empty())
        return std::string(body.genitive);
    return std::string(SubstanceTable[body.substance].bodies[body.body].genitive);
}

namespace {

    // The check of the unit found, which the heating formula's pages write before the answer:
    // «[Q] = Дж/(кг·°C) · кг · °C = Дж».
    std::string unitCheck(const PracticeTask& task)
    {
        const std::string c = Unbroken(Describe(Quantity::c).unit);
        std::string check;
        switch (task.sought) {
        case Quantity::Q:
            check = c + " · кг · °C = Дж";
            break;
        case Quantity::m:
            check = "Дж / (" + c + " · °C) = кг";
            break;
        case Quantity::c:
            check = "Дж / (кг · °C) = " + c;
            break;
        case Quantity::V:
            check = "Дж / (" + c + " · °C · " + Unbroken(Describe(Quantity::rho).unit) + ") = м³";
            break;
        default: // a temperature or its change
            check = "Дж / (" + c + " · кг) = °C";
            break;
        }
        return "[" + task.symbol + "] = " + check + ".";
    }

    void withUnitCheck(std::vector<SolutionLine>& lines, const PracticeTask& task)
    {
        const auto answer = std::find_if(lines.begin(), lines.end(),
            [](const SolutionLine& line) { return line.role == LineRole::Answer; });
        // No check beside an answer that says there is none.
        if (answer == lines.end() || answer->text.find("не має розв'язку") != std::string::npos)
            return;
        lines.insert(answer, { LineRole::Step, unitCheck(task) });
    }

} // namespace

std::vector<SolutionLine> TaskSolution(const PracticeTask& task)
{
    std::vector<SolutionLine> lines = Describe(task.kind).page(task);
    // The answer as the key writes it, to three significant digits at most.
    for (SolutionLine& line : lines)
        if (line.role == LineRole::Answer && line.text.find("не має розв'язку") == std::string::npos
            && line.text.find(';') == std::string::npos)
            line.text = "Відповідь: " + AnswerText(task) + ".";
    return lines;
}

namespace {

    // A heating paragraph's page, filled line by line; the unit found checked before the answer
    // where `checked`.
    using Fill = void (*)(std::vector<SolutionLine>&, const PracticeTask&);
    std::vector<SolutionLine> filled(Fill fill, const PracticeTask& task, bool checked)
    {
        std::vector<SolutionLine> lines;
        fill(lines, task);
        if (checked)
            withUnitCheck(lines, task);
        return lines;
    }

} // namespace

namespace kind_pages {

    std::vector<SolutionLine> OneBody(const PracticeTask& task)
    {
        return filled(oneBody, task, true);
    }
    std::vector<SolutionLine> Volume(const PracticeTask& task)
    {
        return filled(volume, task, true);
    }
    std::vector<SolutionLine> TwoBodies(const PracticeTask& task)
    {
        return filled(twoBodies, task, true);
    }
    std::vector<SolutionLine> Compare(const PracticeTask& task)
    {
        return filled(compare, task, false);
    }
    std::vector<SolutionLine> Balance(const PracticeTask& task) { return balance(task); }
    std::vector<SolutionLine> Burning(const PracticeTask& task) { return burning(task); }
    std::vector<SolutionLine> Heater(const PracticeTask& task) { return heater(task); }

} // namespace kind_pages

std::string TaskAsText(const PracticeTask& task, int number)
{
    std::string text = "Задача " + std::to_string(number) + ".\n" + task.text + "\n";
    if (const std::string hint = CapacityHint(task); !hint.empty())
        text += hint + "\n";
    text += "Відповідь: " + AnswerText(task) + ".\n\n";
    return text + PlainText(TaskSolution(task)) + "\n";
}

} // namespace physics

// SPDX-License-Identifier: MIT
// How an answer to a practice task is judged: its tolerance, the slips that lead to a wrong
// answer, and the verdict.
#include "physics/numbers.h"
#include "physics/page.h"
#include "physics/practice.h"
#include "physics/substances.h"

#include <algorithm>
#include <cmath>

namespace physics {

namespace {

    // The values a pupil puts in, by body: the task's, or those a slip changes.
    struct Inputs {
        double Q = 0; // J, with the formula's sign
        std::array<double, 2> c {};
        std::array<double, 2> m {};
        std::array<double, 2> V {}; // m³
        std::array<double, 2> rho {}; // kg/m³
        std::array<double, 2> t1 {};
        std::array<double, 2> t2 {};
    };

    Inputs inputsOf(const PracticeTask& task)
    {
        Inputs in;
        in.Q = task.Q;
        for (std::size_t at = 0; at < task.bodies.size() && at < 2; ++at) {
            const TaskBody& body = task.bodies[at];
            const tdani& substance = SubstanceTable[body.substance];
            in.c[at] = substance.C;
            in.m[at] = body.m;
            in.V[at] = body.V;
            in.rho[at] = substance.density;
            in.t1[at] = body.t1;
            in.t2[at] = body.t2;
        }
        return in;
    }

    bool cools(const PracticeTask& task)
    {
        return !task.bodies.empty() && task.bodies[0].t2 < task.bodies[0].t1;
    }

    // The answer worked out from the values put in, in the answer's unit, as the task's own
    // solution works it out.
    double solve(const PracticeTask& task, const Inputs& in)
    {
        const double change = in.t2[0] - in.t1[0];
        switch (task.kind) {
        case TaskKind::Heating:
        case TaskKind::Cooling:
            switch (task.sought) {
            case Quantity::Q: {
                const double heat = in.c[0] * in.m[0] * change;
                return cools(task) ? -heat : heat;
            }
            case Quantity::m:
                return in.Q / (in.c[0] * change);
            case Quantity::c:
                return in.Q / (in.m[0] * change);
            case Quantity::t1:
                return in.t2[0] - in.Q / (in.c[0] * in.m[0]);
            default:
                return in.t1[0] + in.Q / (in.c[0] * in.m[0]);
            }
        case TaskKind::Change: {
            const double degrees = in.Q / (in.c[0] * in.m[0]);
            return cools(task) ? -degrees : degrees;
        }
        case TaskKind::Volume: {
            const double mass = in.rho[0] * in.V[0];
            if (task.sought == Quantity::Q)
                return in.c[0] * mass * change;
            if (task.sought == Quantity::V)
                return in.Q / (in.c[0] * change) / in.rho[0] * 1000; // l
            return in.t1[0] + in.Q / (in.c[0] * mass);
        }
        case TaskKind::TwoBodies: {
            const double both = in.c[0] * in.m[0] + in.c[1] * in.m[1];
            if (task.sought == Quantity::Q)
                return both * change;
            if (task.sought == Quantity::t2)
                return in.t1[0] + in.Q / both;
            return (in.Q - in.c[0] * in.m[0] * change) / (in.c[1] * change);
        }
        case TaskKind::Compare:
            if (task.comparison == Comparison::Heating) {
                const double ratio = (in.c[1] * in.m[1]) / (in.c[0] * in.m[0]);
                return std::max(ratio, 1 / ratio);
            }
            return (in.c[0] * in.m[0] * (in.t2[0] - in.t1[0]))
                / (in.c[1] * in.m[1] * (in.t2[1] - in.t1[1]));
        }
        return 0;
    }

    std::string amount(double value, Quantity quantity)
    {
        return page::Amount(page::Computed(value).number, quantity);
    }

    double powerOfTen(int power) { return std::pow(10.0, power); }

} // namespace

double Tolerance(const PracticeTask& task)
{
    switch (task.sought) {
    case Quantity::t1:
    case Quantity::t2:
        return std::max(0.5, 0.01 * std::fabs(task.bodies[0].t2 - task.bodies[0].t1));
    case Quantity::Dt:
        return std::max(0.5, 0.01 * std::fabs(task.answer));
    case Quantity::n:
        return std::max(0.05, 0.01 * std::fabs(task.answer));
    default:
        return 0.01 * std::fabs(task.answer);
    }
}

bool IsRight(const PracticeTask& task, double answer)
{
    return std::isfinite(answer) && std::fabs(answer - task.answer) <= Tolerance(task);
}

std::vector<Slip> Slips(const PracticeTask& task)
{
    std::vector<Slip> slips;
    const Inputs right = inputsOf(task);
    const auto with = [&](auto change) {
        Inputs in = right;
        change(in);
        return solve(task, in);
    };
    const double tolerance = Tolerance(task);
    const auto add = [&](SlipKind kind, double value, std::string said) {
        // A copy is exact; a working with a slip in it is as near as a right one.
        slips.push_back({ kind, value, kind == SlipKind::Copied ? 0.0 : tolerance,
            "Схоже, " + std::move(said) });
    };
    const QuantityRow& sought = Describe(task.sought);
    const bool temperatureSought = task.sought == Quantity::t1 || task.sought == Quantity::t2;
    const bool cooling = cools(task);
    const std::size_t bodies = task.bodies.size();
    const bool compare = task.kind == TaskKind::Compare;

    // A value of the statement written as the answer: a given temperature for the one sought,
    // the vessel's mass for its liquid's.
    const auto whose = [&](Quantity quantity, int body) {
        if (quantity != Quantity::m || bodies < 2)
            return std::string();
        const TaskBody& of = task.bodies[std::size_t(body)];
        return " " + std::string(SubstanceTable[of.substance].bodies[of.body].genitive);
    };
    for (const Stated& written : task.written) {
        const std::string_view unit
            = written.unit.empty() ? Describe(written.quantity).unit : written.unit;
        if (!compare && unit == task.unit)
            add(SlipKind::Copied, written.number.value(),
                "це " + std::string(Describe(written.quantity).name)
                    + whose(written.quantity, written.body) + " з умови (" + page::Written(written)
                    + "), а потрібно знайти " + std::string(sought.accusative)
                    + whose(task.sought, int(bodies) - 1) + ".");
    }
    // Given values not converted.
    for (const Stated& written : task.written) {
        const UnitRow* unit = FindUnit(written.unit);
        if (!unit)
            continue;
        const std::string conversion = page::Written(written) + " = "
            + page::Amount(page::InOwnUnit(written), written.quantity) + ".";
        const std::size_t body = std::size_t(written.body);
        switch (written.quantity) {
        case Quantity::Q:
            add(SlipKind::Kilojoules, with([&](Inputs& in) { in.Q /= powerOfTen(unit->power); }),
                "ви підставили кількість теплоти " + In("теплоти", unit->units) + ": "
                    + conversion);
            break;
        case Quantity::m:
            add(SlipKind::Grams, with([&](Inputs& in) { in.m[body] /= powerOfTen(unit->power); }),
                "ви підставили масу " + In("масу", unit->units) + ": " + conversion);
            break;
        case Quantity::V: {
            // Litres taken for cubic metres; millilitres for litres.
            const UnitRow* litres = FindUnit("л");
            const int power = unit == litres ? unit->power : unit->power - litres->power;
            const std::string into = unit == litres ? std::string("у кубічні метри: ") + conversion
                                                    : "у літри: " + page::Written(written) + " = "
                    + page::Amount(written.number.scaled(power), litres->unit) + ".";
            add(SlipKind::Litres, with([&](Inputs& in) { in.V[body] /= powerOfTen(power); }),
                "ви не перевели об'єм " + into);
            break;
        }
        default:
            break;
        }
    }
    // A litre of a liquid taken for a kilogram.
    if (task.kind == TaskKind::Volume && right.rho[0] != 1000) {
        const std::string name(SubstanceTable[task.bodies[0].substance].genitive);
        const std::string mass = Formula("{m} = {rho}·{V} = ")
            + page::Amount(Decimal::Of(right.rho[0]), Quantity::rho) + std::string(page::Times)
            + page::Amount(Decimal::Of(right.V[0]), Quantity::V) + " = "
            + amount(right.m[0], Quantity::m);
        add(SlipKind::Density, with([](Inputs& in) { in.rho[0] = 1000; }),
            "ви вважали, що 1 л " + name + " має масу 1 кг; а " + mass + ".");
    }
    // The answer in another unit than the field's.
    for (const UnitRow& unit : OtherUnits) {
        const bool inLarger = unit.quantity == Quantity::Q && task.sought == Quantity::Q
            && std::fabs(task.answer) >= powerOfTen(unit.power);
        const bool inGrams = unit.quantity == Quantity::m && task.sought == Quantity::m;
        if (inLarger || inGrams)
            add(unit.quantity == Quantity::Q ? SlipKind::Kilojoules : SlipKind::Grams,
                task.answer / powerOfTen(unit.power),
                "це " + std::string(sought.name) + " " + In(sought.name, unit.units)
                    + ", а відповідь потрібна " + In("потрібна", sought.units) + ".");
    }
    if (task.sought == Quantity::V)
        add(SlipKind::Litres, task.answer / 1000,
            "це " + std::string(sought.name) + " " + In(sought.name, sought.units)
                + ", а відповідь потрібна " + In("потрібна", FindUnit(task.unit)->units) + ".");

    // A temperature for the change of temperature, or the other way round.
    const bool withChange = !temperatureSought && task.kind != TaskKind::Change;
    if (withChange && compare && task.comparison == Comparison::Changes) {
        add(SlipKind::ForgottenChange, with([](Inputs& in) {
            in.t1 = { 0, 0 };
        }),
            Phrase("ви поділили кінцеві температури, а кількість теплоти пропорційна зміні "
                   "температури {t2} − {t1}."));
    } else if (withChange && !compare) {
        add(SlipKind::ForgottenChange, with([](Inputs& in) {
            in.t1 = { 0, 0 };
        }),
            Phrase("ви підставили у формулу температуру {t2} замість зміни температури {t2} − "
                   "{t1}."));
        add(SlipKind::ForgottenChange, with([](Inputs& in) {
            in.t2 = { 0, 0 };
        }),
            Phrase("ви підставили у формулу температуру {t1} замість зміни температури {t2} − "
                   "{t1}."));
    }
    if (temperatureSought)
        add(SlipKind::ChangeForTemperature, std::fabs(task.bodies[0].t2 - task.bodies[0].t1),
            Phrase("це зміна температури {t2} − {t1}, а потрібно знайти ")
                + std::string(sought.accusative) + ".");
    if (task.kind == TaskKind::Change
        && std::any_of(task.written.begin(), task.written.end(),
            [](const Stated& written) { return written.quantity == Quantity::t1; }))
        add(SlipKind::TemperatureForChange, task.bodies[0].t2,
            "це температура, якої набуде тіло, а питають, на скільки градусів вона зміниться.");

    // The signs of a heating and a cooling.
    if (withChange && !compare && !cooling)
        add(SlipKind::Swapped, with([](Inputs& in) { std::swap(in.t1, in.t2); }),
            Phrase("ви поміняли місцями {t1} і {t2}: зміна температури — це {t2} − {t1}, кінцева "
                   "температура мінус початкова."));
    if (cooling && task.sought == Quantity::Q)
        add(SlipKind::Sign, -task.answer,
            "ви записали кількість теплоти зі знаком «−»: знак лише показує, що тіло віддає "
            "теплоту, а питають, скільки її виділиться.");
    else if (cooling && (task.sought == Quantity::m || task.sought == Quantity::c))
        add(SlipKind::Sign, with([](Inputs& in) { in.Q = -in.Q; }),
            Phrase("ви взяли кількість теплоти зі знаком «+», а тіло охолоджується: у формулі "
                   "{Q} = {c}·{m}·({t2} − {t1}) вона від'ємна, бо тіло віддає теплоту."));
    else if (cooling && task.kind == TaskKind::Change)
        add(SlipKind::Sign, -task.answer,
            "ви записали зміну температури зі знаком «−»: питають, на скільки градусів тіло "
            "охолоне, а це додатне число.");
    if (temperatureSought) {
        const bool final = task.sought == Quantity::t2;
        std::string said = final == cooling ? "ви додали зміну температури, а тіло "
                                            : "ви відняли зміну температури, а тіло ";
        said += cooling ? (final ? "охолоджується: кінцева температура нижча за початкову."
                                 : "охолоджувалося: початкова температура вища за кінцеву.")
                        : (final ? "нагрівається: кінцева температура вища за початкову."
                                 : "нагрівалося: початкова температура нижча за кінцеву.");
        add(SlipKind::Sign, with([](Inputs& in) { in.Q = -in.Q; }), said);
    }

    // A vessel heated with its liquid: one of them left out.
    if (task.kind == TaskKind::TwoBodies) {
        const tdani& vessel = SubstanceTable[task.bodies[0].substance];
        const Body& vesselBody = vessel.bodies[task.bodies[0].body];
        const tdani& liquid = SubstanceTable[task.bodies[1].substance];
        const std::string sum = Phrase("{Q} = {Q1} + {Q2}.");
        add(SlipKind::OneBody, with([](Inputs& in) { in.c[0] = 0; }),
            "ви врахували лише " + std::string(liquid.bodies[0].accusative) + ", а нагрівається й "
                + std::string(vesselBody.nominative) + ": " + sum);
        if (task.sought != Quantity::m)
            add(SlipKind::OneBody, with([](Inputs& in) { in.c[1] = 0; }),
                "ви врахували лише " + std::string(vesselBody.accusative) + ", а нагрівається й "
                    + InLowerCase(liquid.Name) + ": " + sum);
    }
    if (compare)
        add(SlipKind::Inverse, 1 / task.answer,
            "ви поділили менше значення на більше, а «у скільки разів більше» — це більше, "
            "поділене на менше.");

    // The textbook's capacities, where they differ from the program's.
    const bool usesCapacity = task.sought != Quantity::c && task.comparison != Comparison::Masses
        && task.comparison != Comparison::Changes;
    if (usesCapacity) {
        std::vector<std::size_t> differing;
        for (std::size_t at = 0; at < bodies; ++at) {
            const std::size_t row = task.bodies[at].substance;
            if (SubstanceTable[row].textbookC != 0
                && std::find(differing.begin(), differing.end(), row) == differing.end())
                differing.push_back(row);
        }
        if (!differing.empty()) {
            std::string said;
            const auto program = [](std::size_t row) {
                return "для " + std::string(SubstanceTable[row].genitive) + " — "
                    + page::Amount(Decimal::Of(SubstanceTable[row].C), Quantity::c);
            };
            if (differing.size() == 1)
                said = Phrase("ви взяли {c} = ")
                    + page::Amount(Decimal::Of(SubstanceTable[differing[0]].textbookC), Quantity::c)
                    + " з підручника; у таблиці програми " + program(differing[0]) + ".";
            else
                said = "ви взяли питомі теплоємності з підручника; у таблиці програми "
                    + program(differing[0]) + ", " + program(differing[1]) + ".";
            add(SlipKind::Textbook, with([&](Inputs& in) {
                for (std::size_t at = 0; at < bodies; ++at)
                    if (const std::int32_t c = SubstanceTable[task.bodies[at].substance].textbookC)
                        in.c[at] = c;
            }),
                said);
        }
    }

    // A slip is said where its wrong answer is its own: not where it is as right as the
    // answer, nor where a likelier slip gives the same.
    std::vector<Slip> said;
    for (Slip& slip : slips) {
        const auto same = [&](const Slip& earlier) {
            return std::fabs(slip.value - earlier.value)
                <= std::min(slip.tolerance, earlier.tolerance);
        };
        if (!std::isfinite(slip.value) || std::fabs(slip.value - task.answer) <= tolerance
            || std::any_of(said.begin(), said.end(), same))
            continue;
        said.push_back(std::move(slip));
    }
    return said;
}

std::string Verdict(const PracticeTask& task, double answer)
{
    if (IsRight(task, answer))
        return "Правильно! " + AnswerText(task) + ".";
    if (std::isfinite(answer)) {
        for (const Slip& slip : Slips(task))
            if (std::fabs(slip.value - answer) <= slip.tolerance)
                return "Неправильно. " + slip.said;
    }
    return "Неправильно. Перевірте обчислення й спробуйте ще раз.";
}

namespace {

    // Where a unit would start in an entry: a letter (but the exponent's "e"), a degree, a
    // per cent or a slash, or a character beyond ASCII that no number has.
    std::size_t unitStart(std::string_view text)
    {
        for (std::size_t at = 0; at < text.size(); ++at) {
            const char letter = text[at];
            const std::string_view rest = text.substr(at);
            if (static_cast<unsigned char>(letter) >= 0x80) {
                if (rest.starts_with("\u00A0") || rest.starts_with("\u202F")
                    || rest.starts_with("\u2212")) {
                    at += rest.starts_with("\u00A0") ? 1 : 2;
                    continue;
                }
                return at;
            }
            const bool latin = (letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z');
            if ((latin && letter != 'e' && letter != 'E') || letter == '%' || letter == '/')
                return at;
        }
        return std::string_view::npos;
    }

} // namespace

double ReadAnswer(std::string_view text, const PracticeTask& task)
{
    const Term term = Describe(task.sought).term;
    try {
        return ReadQuantity(text, term);
    } catch (const EntryError& failure) {
        const std::size_t unit = unitStart(text);
        if (failure.reason() != EntryError::Reason::NotANumber || unit == 0
            || unit == std::string_view::npos)
            throw;
        try {
            ReadNumber(text.substr(0, unit));
        } catch (const Error&) {
            throw failure;
        }
        throw EntryError(text, EntryError::Reason::WithUnit, term);
    }
}

} // namespace physics

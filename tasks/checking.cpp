// SPDX-License-Identifier: MIT
// How an answer to a practice task is judged: its tolerance, the slips that lead to a wrong
// answer, and the verdict.
#include "tasks/checking.h"

#include "pages/page.h"
#include "physics/bodies.h"
#include "physics/fuels.h"
#include "physics/numbers.h"
#include "physics/substances.h"
#include "tasks/kinds.h"
#include "tasks/practice.h"
#include "tasks/task_pages.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <utility>

namespace physics {

namespace {

    using Inputs = TaskInputs;

    std::string amount(double value, Quantity quantity)
    {
        return page::Amount(page::Computed(value).number, quantity);
    }

    double powerOfTen(int power) { return std::pow(10.0, power); }

    using Add = std::function<void(SlipKind, double, std::string)>;
    using With = std::function<double(const std::function<void(Inputs&)>&)>;

    // A body's change of temperature as a balance writes it: "θ − t₁" of a body that takes heat
    // in, "t₂ − θ" of one that gives it off.
    std::string changeOf(const Inputs& in, std::size_t body)
    {
        const std::string start = IndexedSymbol(Quantity::t1, int(body) + 1);
        const std::string theta(Describe(Quantity::theta).symbol);
        return in.t1[body] < in.t2[body] ? theta + " − " + start : start + " − " + theta;
    }

    // Water mixed, a hot body put into water.
    void balanceSlips(const PracticeTask& task, const Inputs& in, const Add& add)
    {
        const double theta = in.t2[0];
        const bool mixing = task.kind == TaskKind::Mixing;
        const auto heatPerDegree = [&](std::size_t at) { return in.c[at] * in.m[at]; };
        if (task.sought == Quantity::theta) {
            add(SlipKind::Mean, (in.t1[0] + in.t1[1]) / 2,
                mixing ? "ви знайшли середнє арифметичне температур, а воно годиться лише для "
                         "однакових мас води: більша порція сильніше впливає на температуру "
                         "суміші."
                       : "ви знайшли середнє арифметичне температур, а кінцева температура "
                         "залежить від мас тіл і їхніх питомих теплоємностей.");
            if (!mixing) {
                const auto capacity = [&](std::size_t at) {
                    return "для " + std::string(SubstanceTable[task.bodies[at].substance].genitive)
                        + " — " + page::Amount(Decimal::Of(in.c[at]), Quantity::c);
                };
                add(SlipKind::Mean, (in.m[0] * in.t1[0] + in.m[1] * in.t1[1]) / (in.m[0] + in.m[1]),
                    "ви не врахували питомих теплоємностей, а вони різні: " + capacity(1) + ", "
                        + capacity(0) + ".");
            }
            add(SlipKind::WrongChange,
                (heatPerDegree(0) * in.t1[0] - heatPerDegree(1) * in.t1[1])
                    / (heatPerDegree(0) - heatPerDegree(1)),
                mixing ? Phrase("ви записали зміну температури обох порцій як {theta} − t, а "
                                "гарячіша віддає теплоту й охолоджується: для неї це t − {theta}.")
                       : Phrase("ви записали зміну температури обох тіл як {theta} − t, а тіло, що "
                                "віддає теплоту, охолоджується: для нього це t − {theta}."));
            return;
        }
        const std::size_t k = std::size_t(task.of - 1);
        const std::size_t o = 1 - k;
        const std::string sought = GenitiveOf(task, k);
        const double own = std::fabs(in.t1[k] - theta); // the sought body's change
        const double other = std::fabs(theta - in.t1[o]);
        const double starts = std::fabs(in.t1[k] - in.t1[o]);
        if (task.sought == Quantity::t1) {
            add(SlipKind::ChangeForTemperature, own,
                "це зміна температури " + sought + " (" + changeOf(in, k)
                    + "), а потрібно знайти початкову температуру " + sought + ".");
            const bool gave = in.t1[k] > theta;
            add(SlipKind::Sign, gave ? theta - own : theta + own,
                gave ? "ви відняли зміну температури від θ, а початкова температура " + sought
                        + " вища за кінцеву."
                     : "ви додали зміну температури до θ, а початкова температура " + sought
                        + " нижча за кінцеву.");
            return;
        }
        // m, V (l) or c of the sought body: the other body's heat over the sought body's change
        // (and its c or m), with the changes a pupil takes.
        const auto found = [&](double otherChange, double ownChange) {
            const double value = heatPerDegree(o) * otherChange / ownChange;
            switch (task.sought) {
            case Quantity::c:
                return value / in.m[k];
            case Quantity::V:
                return value / in.c[k] / in.rho[k] * 1000;
            default:
                return value / in.c[k];
            }
        };
        add(SlipKind::WrongChange, found(own, other),
            "ви переплутали зміни температури: для " + GenitiveOf(task, o) + " це "
                + changeOf(in, o) + ", для " + sought + " — " + changeOf(in, k) + ".");
        add(SlipKind::WrongChange, found(other, starts),
            "ви взяли зміну температури " + sought
                + " як різницю початкових температур, а вона дорівнює " + changeOf(in, k) + ".");
        if (task.sought == Quantity::c) {
            const auto symbol = [](Quantity quantity, std::size_t at) {
                return IndexedSymbol(quantity, int(at) + 1);
            };
            add(SlipKind::NoMass, heatPerDegree(o) * other / own,
                "ви не поділили на масу " + sought + ": " + symbol(Quantity::c, k) + " = "
                    + symbol(Quantity::c, o) + "·" + symbol(Quantity::m, o) + "·(" + changeOf(in, o)
                    + ") / (" + symbol(Quantity::m, k) + "·(" + changeOf(in, k) + ")).");
        }
    }

    // "27 МДж/кг = 27 000 000 Дж/кг"
    std::string heatOfCombustion(double q)
    {
        return page::Amount(
                   Decimal::Of(q).scaled(-TableHeatOfCombustion.power), TableHeatOfCombustion.unit)
            + " = " + page::Amount(Decimal::Of(q), Quantity::q);
    }

    // Burning fuel, and fuel heating water.
    void fuelSlips(const PracticeTask& task, const Inputs& in, const Add& add, const With& with)
    {
        const std::string q = heatOfCombustion(in.q);
        const std::string notConverted
            = "ви підставили питому теплоту згоряння в МДж/кг, не перевівши її: " + q + ".";
        if (task.kind == TaskKind::Burning) {
            switch (task.sought) {
            case Quantity::Q:
                add(SlipKind::HeatOfCombustion, task.answer / 1e6, notConverted);
                add(SlipKind::NoMass, in.q,
                    Phrase("це питома теплота згоряння палива, а не кількість теплоти: {Q} = "
                           "{q}·{m}."));
                break;
            case Quantity::m:
                add(SlipKind::HeatOfCombustion, task.answer * 1e6, notConverted);
                add(SlipKind::Inverse, in.q / in.Q,
                    Phrase("ви поділили питому теплоту згоряння на кількість теплоти, а {m} = "
                           "{Q} / {q}."));
                break;
            default:
                add(SlipKind::HeatOfCombustion, task.answer / 1e6,
                    "це питома теплота згоряння в МДж/кг, а відповідь потрібна в Дж/кг.");
                add(SlipKind::Inverse, in.m[FuelBody] / in.Q,
                    Phrase("ви поділили масу на кількість теплоти, а {q} = {Q} / {m}."));
                break;
            }
            return;
        }
        // A heater: Q₁ = c·m₁·(t₂ − t₁), Q₂ = q·m₂, Q₁ = η·Q₂ / 100 %.
        add(SlipKind::HeatOfCombustion, with([](Inputs& changed) { changed.q /= 1e6; }),
            notConverted);
        if (task.sought != Quantity::t2)
            add(SlipKind::ForgottenChange, with([](Inputs& changed) { changed.t1[0] = 0; }),
                Phrase("ви підставили у формулу температуру {t2} замість зміни температури {t2} "
                       "− {t1}."));
        if (task.sought != Quantity::V)
            add(SlipKind::NoMass, with([](Inputs& changed) { changed.m[0] = 1; }),
                "ви не врахували масу води: " + Formula("{Q1} = {c}·{m1}·({t2} − {t1})") + ".");
        const std::string percent = page::Amount(page::Computed(in.eta).number, Quantity::eta);
        const std::string fraction = TextbookNumber(page::Computed(in.eta / 100).number);
        switch (task.sought) {
        case Quantity::eta:
            add(SlipKind::Percent, task.answer / 100,
                "ви записали ККД десятковим дробом, а потрібно у відсотках: " + fraction + " · "
                    + Formula("100 %") + " = " + percent + ".");
            add(SlipKind::Inverse, 1e4 / task.answer,
                "ви поділили повну кількість теплоти на корисну, а "
                    + Formula("{eta} = {Q1} / {Q2} · 100 %") + ".");
            break;
        case Quantity::m:
        case Quantity::t2:
            if (task.kind != TaskKind::Efficiency)
                break;
            add(SlipKind::Percent, with([](Inputs& changed) { changed.eta *= 100; }),
                "ви підставили ККД числом " + TextbookNumber(Decimal::Of(in.eta))
                    + " замість частки: " + percent + " = " + fraction + ".");
            add(SlipKind::Losses, with([](Inputs& changed) { changed.eta = 100; }),
                "ви не врахували ККД: на нагрівання води йде лише " + percent
                    + " теплоти, що виділяється під час згоряння палива.");
            add(SlipKind::Losses, with([](Inputs& changed) { changed.eta = 1e4 / changed.eta; }),
                task.sought == Quantity::m
                    ? "ви помножили на ККД замість поділити: повна кількість теплоти "
                        + Formula("{Q2} = {Q1} · 100 % / {eta}") + " більша за корисну."
                    : "ви поділили на ККД замість помножити: корисна кількість теплоти "
                        + Formula("{Q1} = {eta} · {Q2} / 100 %") + " менша за повну.");
            break;
        default:
            break;
        }
        if (task.sought == Quantity::t2)
            add(SlipKind::ChangeForTemperature, task.answer - in.t1[0],
                Phrase("це зміна температури {t2} − {t1}, а потрібно знайти кінцеву температуру."));
    }

} // namespace

TaskInputs InputsOf(const PracticeTask& task)
{
    TaskInputs in;
    in.Q = task.Q;
    in.eta = task.eta;
    in.P = task.P;
    in.tau = task.time;
    in.L = task.L;
    in.A = task.A;
    if (task.fuel) {
        in.q = FuelTable[task.fuel->fuel].q;
        in.m[FuelBody] = task.fuel->m;
    }
    for (std::size_t at = 0; at < task.bodies.size() && at < 2; ++at) {
        const TaskBody& body = task.bodies[at];
        const tdani& substance = SubstanceTable[body.substance];
        in.c[at] = TaskCapacity(substance);
        in.m[at] = body.m;
        in.V[at] = body.V;
        in.rho[at] = substance.density;
        in.t1[at] = body.t1;
        in.t2[at] = body.t2;
    }
    return in;
}

namespace kind_slips {

    void Density(const PracticeTask& task, const TaskInputs& right, const SlipSink& sink)
    {
        // A litre of a liquid taken for a kilogram.
        if (right.rho[0] == 1000)
            return;
        const std::string name(SubstanceTable[task.bodies[0].substance].genitive);
        const std::string mass = Formula("{m} = {rho}·{V} = ")
            + page::Amount(Decimal::Of(right.rho[0]), Quantity::rho) + std::string(page::Times)
            + page::Amount(Decimal::Of(right.V[0]), Quantity::V) + " = "
            + amount(right.m[0], Quantity::m);
        sink.add(SlipKind::Density, sink.with([](Inputs& in) { in.rho[0] = 1000; }),
            "ви вважали, що 1 л " + name + " має масу 1 кг; а " + mass + ".");
    }

    void Balance(const PracticeTask& task, const TaskInputs& in, const SlipSink& sink)
    {
        balanceSlips(task, in, sink.add);
    }

    void Fuel(const PracticeTask& task, const TaskInputs& in, const SlipSink& sink)
    {
        fuelSlips(task, in, sink.add, sink.with);
    }

} // namespace kind_slips

namespace {

    // How near an answer must be to `value` to be taken for it, by the rule of Tolerance: for a
    // temperature as near as to the right one; otherwise relative to `value` itself, so that a
    // slip a thousand times smaller than the answer is told from one a million times smaller.
    double toleranceAt(const PracticeTask& task, double value)
    {
        switch (task.sought) {
        case Quantity::t1:
        case Quantity::t2:
        case Quantity::theta: {
            // 1 % of the widest change of temperature of the task's bodies.
            double widest = 0;
            for (const TaskBody& body : task.bodies)
                widest = std::max(widest, std::fabs(body.t2 - body.t1));
            return std::max(0.5, 0.01 * widest);
        }
        case Quantity::Dt:
            return std::max(0.5, 0.01 * std::fabs(value));
        case Quantity::n:
            return std::max(0.05, 0.01 * std::fabs(value));
        default:
            return 0.01 * std::fabs(value);
        }
    }

} // namespace

double Tolerance(const PracticeTask& task) { return toleranceAt(task, task.answer); }

namespace {

    // A temperature or a change of it is rounded to whole degrees or tenths, never within its
    // integer part; every other answer to significant digits.
    bool inDegrees(Quantity quantity)
    {
        return quantity == Quantity::t1 || quantity == Quantity::t2 || quantity == Quantity::theta
            || quantity == Quantity::Dt;
    }

    // A value as a teacher reads it: the double's noise beyond the twelfth digit is no digit.
    Decimal clean(double value) { return Decimal::Of(value).roundedToDigits(12); }

    // What the pupil's digits say of the answer typed: its value, and how many significant
    // digits it was written with. The zeros that end an integer ("76 000") may be only place
    // holders: the digits are at least those up to the last that is not zero (`least`) and at
    // most all of them (`most`); after a decimal separator every digit counts.
    struct Digits {
        Decimal value;
        int least = 0;
        int most = 0;
        int places = 0; // after the decimal separator, less the exponent
    };

    std::optional<Digits> digitsOf(std::string_view text)
    {
        Digits digits;
        std::string mantissa; // the digits from the first that is not zero
        bool separator = false;
        int fraction = 0;
        std::size_t at = 0;
        for (; at < text.size(); ++at) {
            const char letter = text[at];
            if (letter >= '0' && letter <= '9') {
                if (!mantissa.empty() || letter != '0')
                    mantissa += letter;
                fraction += separator ? 1 : 0;
            } else if (letter == ',' || letter == '.') {
                separator = true;
            } else if (letter == 'e' || letter == 'E') {
                break;
            }
        }
        int exponent = 0;
        if (at < text.size()) {
            const std::string_view rest = text.substr(at + 1);
            bool minus = rest.starts_with("-") || rest.starts_with("\u2212");
            for (const char letter : rest)
                if (letter >= '0' && letter <= '9')
                    exponent = std::min(exponent * 10 + (letter - '0'), 100000);
            exponent = minus ? -exponent : exponent;
        }
        digits.most = int(mantissa.size());
        digits.least
            = separator ? digits.most : int(mantissa.find_last_not_of('0') + 1); // 0 for zero
        digits.places = fraction - exponent;
        try {
            digits.value = Decimal::Of(ReadNumber(text));
        } catch (const Error&) {
            return std::nullopt;
        }
        return digits;
    }

    // Whether the digits typed are the value rounded as they were written: to as many
    // significant digits (at least `required`), or a temperature to as many places.
    bool roundsTo(const Decimal& right, const Digits& typed, Quantity quantity, int required)
    {
        if (inDegrees(quantity))
            return typed.places >= 0 && right.roundedToPlaces(typed.places) == typed.value;
        const int digits = std::max(required, typed.least);
        return digits <= typed.most && right.roundedToDigits(digits) == typed.value;
    }

    // The answers that are right: the task's, and the one the program's table of capacities
    // gives where the task states the textbook's.
    std::vector<double> rightAnswers(const PracticeTask& task)
    {
        std::vector<double> answers { task.answer };
        Inputs program = InputsOf(task);
        bool differs = false;
        for (std::size_t at = 0; at < task.bodies.size() && at < 2; ++at) {
            const tdani& substance = SubstanceTable[task.bodies[at].substance];
            differs = differs || substance.C != TaskCapacity(substance);
            program.c[at] = substance.C;
        }
        if (differs) {
            const double other = Describe(task.kind).solve(task, program);
            if (std::isfinite(other) && other != task.answer)
                answers.push_back(other);
        }
        return answers;
    }

} // namespace

int DigitsRequired(const PracticeTask& task)
{
    // Two where the statement writes no number (equal masses compared).
    int fewest = 0;
    for (const Stated& written : task.written)
        if (!written.number.isZero())
            fewest = fewest == 0 ? int(written.number.digits().size())
                                 : std::min(fewest, int(written.number.digits().size()));
    return std::clamp(fewest, 2, 3);
}

RightAnswers RightOf(const PracticeTask& task)
{
    RightAnswers right;
    const std::vector<Slip> slips = Slips(task);
    const int required = DigitsRequired(task);
    for (const double answer : rightAnswers(task)) {
        // As near as the tolerance lets it be, short of every slip's values.
        double tolerance = toleranceAt(task, answer);
        for (const Slip& slip : slips)
            tolerance = std::min(
                tolerance, (std::fabs(slip.value - answer) - slip.tolerance) * (1 - 1e-9));
        const std::size_t which = right.values.size();
        right.values.push_back({ answer, std::max(tolerance, 0.0) });
        // The roundings a teacher takes that lie beyond it.
        const Decimal exact = clean(answer);
        std::vector<Decimal> roundings;
        if (inDegrees(task.sought))
            roundings = { exact.roundedToPlaces(0), exact.roundedToPlaces(1) };
        else
            for (int digits = required; digits <= 3; ++digits)
                roundings.push_back(exact.roundedToDigits(digits));
        // A rounding an earlier right value takes already is said as that one.
        const auto takenBefore = [&](double value) {
            return std::any_of(right.values.begin(), right.values.begin() + long(which),
                [value](const auto& earlier) {
                    return std::fabs(value - earlier.first) <= earlier.second;
                });
        };
        for (const Decimal& rounded : roundings)
            if (std::fabs(rounded.value() - answer) > tolerance && !takenBefore(rounded.value())
                && std::find(right.roundings.begin(), right.roundings.end(), rounded.value())
                    == right.roundings.end()) {
                right.roundings.push_back(rounded.value());
                right.roundingOf.push_back(which);
            }
    }
    if (!inDegrees(task.sought)) {
        const Decimal coarse = clean(task.answer).roundedToDigits(required - 1);
        // Where it is also a rounding taken ("0,020" of 0,0195, as "0,02" is too coarse), a
        // number alone cannot tell them: it is taken.
        if (int(coarse.digits().size()) == required - 1
            && Judge(task, TypedAs(coarse.value())) == Standing::TooCoarse
            && std::find(right.roundings.begin(), right.roundings.end(), coarse.value())
                == right.roundings.end())
            right.tooCoarse = coarse.value();
    }
    return right;
}

namespace {

    // How the answer typed stands, and which of the right answers it is: 0 the task's, 1 the
    // program's table's.
    std::pair<Standing, std::size_t> judged(const PracticeTask& task, std::string_view typed)
    {
        const std::optional<Digits> digits = digitsOf(typed);
        if (!digits)
            return { Standing::Wrong, 0 };
        const double value = digits->value.value();
        const int required = DigitsRequired(task);
        const std::vector<Slip> slips = Slips(task);
        const std::vector<double> answers = rightAnswers(task);
        for (std::size_t at = 0; at < answers.size(); ++at) {
            const double answer = answers[at];
            double tolerance = toleranceAt(task, answer);
            for (const Slip& slip : slips)
                tolerance = std::min(
                    tolerance, (std::fabs(slip.value - answer) - slip.tolerance) * (1 - 1e-9));
            if (std::fabs(value - answer) <= tolerance
                || roundsTo(clean(answer), *digits, task.sought, required))
                return { Standing::Right, at };
        }
        // One digit fewer than a teacher asks for.
        if (!inDegrees(task.sought) && digits->least == required - 1
            && clean(task.answer).roundedToDigits(required - 1) == digits->value)
            return { Standing::TooCoarse, 0 };
        return { Standing::Wrong, 0 };
    }

} // namespace

Standing Judge(const PracticeTask& task, std::string_view typed)
{
    return judged(task, typed).first;
}

bool IsRight(const PracticeTask& task, std::string_view typed)
{
    return Judge(task, typed) == Standing::Right;
}

bool IsRight(const PracticeTask& task, double answer)
{
    return std::isfinite(answer) && IsRight(task, TypedAs(answer));
}

std::string TypedAs(double value)
{
    const Decimal number = Decimal::Of(value);
    if (number.isZero())
        return "0";
    std::string text = number.negative() ? "-" : "";
    const std::string& digits = number.digits();
    const int power = number.power();
    const int count = int(digits.size());
    if (power < -30 || power > 30)
        return text + digits.front() + (count > 1 ? "." + digits.substr(1) : std::string()) + "e"
            + std::to_string(power);
    if (power < 0)
        return text + "0." + std::string(std::size_t(-power - 1), '0') + digits;
    if (power + 1 >= count)
        return text + digits + std::string(std::size_t(power + 1 - count), '0');
    return text + digits.substr(0, std::size_t(power + 1)) + "."
        + digits.substr(std::size_t(power + 1));
}

namespace {

    // Every slip the task allows, each with the wrong answer it gives, the likelier first: some may
    // give the right answer, or the answer of another.
    std::vector<Slip> everySlip(const PracticeTask& task)
    {
        std::vector<Slip> slips;
        const KindRow& kind = Describe(task.kind);
        const Inputs right = InputsOf(task);
        const auto with = [&](auto change) {
            Inputs in = right;
            change(in);
            return kind.solve(task, in);
        };
        const auto add = [&](SlipKind kind, double value, std::string said) {
            // A copy is exact; a working with a slip in it is as near to its value as a right
            // answer is to the right one.
            // The double's residue is no part of a slip's value: 0, not 3,55·10⁻¹⁵.
            if (std::isfinite(value))
                value = page::Meaningful(value).value();
            slips.push_back(
                { kind, value, kind == SlipKind::Copied ? 0.0 : toleranceAt(task, value),
                    "Схоже, " + std::move(said) });
        };
        const QuantityRow& sought = Describe(task.sought);
        const bool temperatureSought = task.sought == Quantity::t1 || task.sought == Quantity::t2;
        const bool cooling = Cools(task);
        const std::size_t bodies = task.bodies.size();
        const bool compare = task.kind == TaskKind::Compare;

        // A value of the statement written as the answer: a given temperature for the one sought,
        // the vessel's mass for its liquid's, one portion's for the other's.
        const bool exchange = BeyondHeating(task.kind);
        const auto whose = [&](Quantity quantity, int body) {
            if (body == FuelBody && task.fuel)
                return std::string(" палива");
            const bool ofOne = quantity == Quantity::m || quantity == Quantity::V
                || (exchange && quantity == Quantity::t1);
            // Whose it is where a task has two bodies, or water and a fuel.
            const bool several
                = bodies >= 2 || (task.fuel && bodies == 1 && quantity != Quantity::t1);
            if (!ofOne || !several || body < 0 || std::size_t(body) >= bodies)
                return std::string();
            return " " + GenitiveOf(task, std::size_t(body));
        };
        const int soughtBody = task.fuel && task.of == 2 ? FuelBody
            : task.of > 0                                ? task.of - 1
                                                         : int(bodies) - 1;
        for (const Stated& written : task.written) {
            const std::string_view unit
                = written.unit.empty() ? Describe(written.quantity).unit : written.unit;
            if (!compare && unit == task.unit)
                add(SlipKind::Copied, written.number.value(),
                    "це " + std::string(Describe(written.quantity).name)
                        + whose(written.quantity, written.body) + " з умови ("
                        + page::Written(written) + "), а потрібно знайти "
                        + std::string(sought.accusative) + whose(task.sought, soughtBody) + ".");
        }
        // A volume found as m / ρ comes out in cubic metres: likelier than the heat's kilojoules
        // left unconverted, which give the same number.
        if (task.sought == Quantity::V)
            add(SlipKind::Litres, task.answer / 1000,
                "це " + std::string(sought.name) + " " + In(sought.name, sought.units)
                    + ", а відповідь потрібна " + In("потрібна", FindUnit(task.unit)->units) + ".");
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
                add(SlipKind::Kilojoules,
                    with([&](Inputs& in) { in.Q /= powerOfTen(unit->power); }),
                    "ви підставили кількість теплоти " + In("теплоти", unit->units) + ": "
                        + conversion);
                break;
            case Quantity::A:
                add(SlipKind::Kilojoules,
                    with([&](Inputs& in) { in.A /= powerOfTen(unit->power); }),
                    "ви підставили роботу " + In("роботу", unit->units) + ": " + conversion);
                break;
            case Quantity::m:
                add(SlipKind::Grams,
                    with([&](Inputs& in) { in.m[body] /= powerOfTen(unit->power); }),
                    "ви підставили масу " + In("масу", unit->units) + ": " + conversion);
                break;
            case Quantity::V: {
                // Litres taken for cubic metres; millilitres for litres.
                const UnitRow* litres = FindUnit("л");
                const int power = unit == litres ? unit->power : unit->power - litres->power;
                const std::string into = unit == litres
                    ? std::string("у кубічні метри: ") + conversion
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
        // The kind's own slips: a liquid's density, the heat balance's, the fuel's and the
        // heater's.
        if (kind.slips)
            kind.slips(
                task, right, SlipSink { add, [&](const std::function<void(Inputs&)>& change) {
                                           Inputs in = right;
                                           change(in);
                                           return kind.solve(task, in);
                                       } });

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

        // The slips of the heating paragraph's kinds.
        if (!exchange) {
            // A temperature for the change of temperature, or the other way round.
            const bool withChange = !temperatureSought && task.kind != TaskKind::Change;
            if (withChange && compare && task.comparison == Comparison::Changes) {
                add(SlipKind::ForgottenChange, with([](Inputs& in) {
                    in.t1 = { 0, 0 };
                }),
                    Phrase("ви поділили кінцеві температури, а кількість теплоти пропорційна зміні "
                           "температури {t2} − {t1}."));
            } else if (withChange && !compare) {
                // The temperature written where the change was: c·m·t₂ (or c·m·t₁), never the
                // formula's c·m·(0 − t₁), whose sign the pupil does not write. Of a cooling the
                // change is t₁ − t₂, the heat given off positive.
                const double sign = cooling ? -1 : 1;
                add(SlipKind::ForgottenChange, sign * with([](Inputs& in) {
                    in.t1 = { 0, 0 };
                }),
                    Phrase(cooling ? "ви підставили у формулу температуру {t2} замість зміни "
                                     "температури {t1} − {t2}."
                                   : "ви підставили у формулу температуру {t2} замість зміни "
                                     "температури {t2} − {t1}."));
                add(SlipKind::ForgottenChange, -sign * with([](Inputs& in) {
                    in.t2 = { 0, 0 };
                }),
                    Phrase(cooling ? "ви підставили у формулу температуру {t1} замість зміни "
                                     "температури {t1} − {t2}."
                                   : "ви підставили у формулу температуру {t1} замість зміни "
                                     "температури {t2} − {t1}."));
            }
            // B: the body's mass left out of c·m·Δt.
            if ((task.kind == TaskKind::Heating || task.kind == TaskKind::Cooling
                    || task.kind == TaskKind::Change)
                && task.sought != Quantity::m)
                add(SlipKind::NoMass, with([](Inputs& in) { in.m[0] = 1; }),
                    "ви не врахували масу тіла: " + Formula("{Q} = {c}·{m}·({t2} − {t1})") + ".");
            if (temperatureSought)
                add(SlipKind::ChangeForTemperature,
                    std::fabs(task.bodies[0].t2 - task.bodies[0].t1),
                    Phrase("це зміна температури {t2} − {t1}, а потрібно знайти ")
                        + std::string(sought.accusative) + ".");
            if (task.kind == TaskKind::Change
                && std::any_of(task.written.begin(), task.written.end(),
                    [](const Stated& written) { return written.quantity == Quantity::t1; }))
                add(SlipKind::TemperatureForChange, task.bodies[0].t2,
                    "це температура, якої набуде тіло, а питають, на скільки градусів вона "
                    "зміниться.");

            // The signs of a heating and a cooling.
            if (withChange && !compare && !cooling)
                add(SlipKind::Swapped, with([](Inputs& in) { std::swap(in.t1, in.t2); }),
                    Phrase("ви поміняли місцями {t1} і {t2}: зміна температури — це {t2} − {t1}, "
                           "кінцева "
                           "температура мінус початкова."));
            if (cooling && task.sought == Quantity::Q)
                add(SlipKind::Sign, -task.answer,
                    "ви записали кількість теплоти зі знаком «−»: знак лише показує, що тіло "
                    "віддає "
                    "теплоту, а питають, скільки її виділиться.");
            else if (cooling && (task.sought == Quantity::m || task.sought == Quantity::c))
                add(SlipKind::Sign, with([](Inputs& in) { in.Q = -in.Q; }),
                    Phrase(
                        "ви взяли кількість теплоти зі знаком «+», а тіло охолоджується: у формулі "
                        "{Q} = {c}·{m}·({t2} − {t1}) вона від'ємна, бо тіло віддає теплоту."));
            else if (cooling && task.kind == TaskKind::Change)
                add(SlipKind::Sign, -task.answer,
                    "ви записали зміну температури зі знаком «−»: питають, на скільки градусів "
                    "тіло "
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
                    "ви врахували лише " + std::string(liquid.bodies[0].accusative)
                        + ", а нагрівається й " + std::string(vesselBody.nominative) + ": " + sum);
                if (task.sought != Quantity::m)
                    add(SlipKind::OneBody, with([](Inputs& in) { in.c[1] = 0; }),
                        "ви врахували лише " + std::string(vesselBody.accusative)
                            + ", а нагрівається й " + InLowerCase(liquid.Name) + ": " + sum);
            }
            if (compare)
                add(SlipKind::Inverse, 1 / task.answer,
                    "ви поділили менше значення на більше, а «у скільки разів більше» — це більше, "
                    "поділене на менше.");
        }

        return slips;
    }

    // The slips of a heat or a heat of combustion written in a larger unit and not converted.
    bool unconverted(SlipKind kind)
    {
        return kind == SlipKind::Kilojoules || kind == SlipKind::HeatOfCombustion;
    }

} // namespace

std::vector<Slip> Slips(const PracticeTask& task)
{
    std::vector<Slip> slips = everySlip(task);
    const double tolerance = Tolerance(task);

    // A temperature of the statement copied is told as a copy; where a heat (or a heat of
    // combustion) left unconverted gives nearly that temperature too, that is told beside it.
    if (inDegrees(task.sought))
        for (Slip& copy : slips) {
            if (copy.kind != SlipKind::Copied)
                continue;
            const auto near = std::find_if(slips.begin(), slips.end(), [&](const Slip& slip) {
                return unconverted(slip.kind)
                    && std::fabs(slip.value - copy.value) <= slip.tolerance;
            });
            const std::size_t conversion
                = near == slips.end() ? std::string::npos : near->said.rfind(": ");
            if (conversion != std::string::npos)
                copy.said += " Або ви не перевели одиниці: " + near->said.substr(conversion + 2);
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
    // Each slip's interval its own, as the program and a file for Moodle both judge them: a
    // slip's values never reach another's (each keeps to less than half the way to its
    // neighbour) nor a right answer's.
    std::vector<double> limits(said.size());
    const std::vector<double> answers = rightAnswers(task);
    for (std::size_t at = 0; at < said.size(); ++at) {
        double limit = said[at].tolerance;
        for (std::size_t other = 0; other < said.size(); ++other)
            if (other != at)
                limit = std::min(limit, std::fabs(said[at].value - said[other].value) * 0.499);
        for (const double answer : answers)
            limit = std::min(
                limit, (std::fabs(said[at].value - answer) - toleranceAt(task, answer)) * 0.999);
        limits[at] = std::max(limit, 0.0);
    }
    for (std::size_t at = 0; at < said.size(); ++at)
        said[at].tolerance = limits[at];
    // A slip as near as a right answer of the program's table is right.
    std::erase_if(said, [&](const Slip& slip) {
        return std::any_of(answers.begin(), answers.end(), [&](double answer) {
            return std::fabs(slip.value - answer) <= toleranceAt(task, answer);
        });
    });
    return said;
}

std::vector<SlipKind> WrongMethodsRight(const PracticeTask& task)
{
    std::vector<SlipKind> kinds;
    const std::vector<double> answers = rightAnswers(task);
    for (const Slip& slip : everySlip(task)) {
        // The plain mean of two equal portions of water is no wrong method: it is the answer.
        // Nor is a mass of 1 kg left out, nor a unit left unconverted where the units cancel
        // (both portions in litres): those are no slips in that task.
        const bool rightMethod = (slip.kind == SlipKind::Mean && task.kind == TaskKind::Mixing
                                     && task.bodies[0].m == task.bodies[1].m)
            || slip.kind == SlipKind::NoMass || slip.kind == SlipKind::Kilojoules
            || slip.kind == SlipKind::Grams || slip.kind == SlipKind::Litres
            || slip.kind == SlipKind::Density || slip.kind == SlipKind::HeatOfCombustion;
        if (!rightMethod && std::isfinite(slip.value)
            && std::any_of(answers.begin(), answers.end(), [&](double answer) {
                   return std::fabs(slip.value - answer) <= toleranceAt(task, answer);
               }))
            kinds.push_back(slip.kind);
    }
    return kinds;
}

std::string RightSaid(const PracticeTask& task, std::size_t which)
{
    // Right with the capacity of the program's table: right, and the task's own answer beside.
    if (which > 0)
        return "Правильно! Ви взяли питому теплоємність із таблиці програми; з тією, що в умові: "
            + AnswerText(task) + ".";
    return "Правильно! " + AnswerText(task) + ".";
}

std::string Verdict(const PracticeTask& task, std::string_view typed)
{
    const auto [standing, which] = judged(task, typed);
    if (standing == Standing::Right)
        return RightSaid(task, which);
    double answer = 0;
    try {
        answer = ReadNumber(typed);
    } catch (const Error&) {
        return "Неправильно. Перевірте обчислення й спробуйте ще раз.";
    }
    const std::vector<Slip> slips = Slips(task);
    const auto said = [&](bool copied) -> std::optional<std::string> {
        for (const Slip& slip : slips)
            if ((slip.kind == SlipKind::Copied) == copied
                && std::fabs(slip.value - answer) <= slip.tolerance)
                return "Неправильно. " + slip.said;
        return std::nullopt;
    };
    // A value copied from the statement is told first; then a rounding one digit too coarse;
    // then the slip the answer looks like.
    if (const auto copied = said(true))
        return *copied;
    if (standing == Standing::TooCoarse)
        return "Округлено забагато: " + AnswerText(task) + ". Запишіть відповідь принаймні з "
            + (DigitsRequired(task) == 2 ? "двома" : "трьома") + " значущими цифрами.";
    if (const auto slip = said(false))
        return *slip;
    return "Неправильно. Перевірте обчислення й спробуйте ще раз.";
}

std::string Verdict(const PracticeTask& task, double answer)
{
    if (!std::isfinite(answer))
        return "Неправильно. Перевірте обчислення й спробуйте ще раз.";
    return Verdict(task, TypedAs(answer));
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

// SPDX-License-Identifier: MIT
#include "physics/balance.h"

#include "physics/bodies.h"
#include "physics/errors.h"
#include "physics/page.h"
#include "physics/steps.h"
#include "physics/substances.h"
#include "physics/words.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace physics {

namespace {

    // How the page writes its numbers: in the exchange pages' style, five digits kept and a line
    // broken at any space.
    using namespace page::exchange;
    using page::Difference;
    using page::NearestSubstanceLine;
    using page::PerDegree;
    using page::StateRemark;
    using namespace steps;

    bool ofOneBody(Quantity quantity)
    {
        return quantity == Quantity::m || quantity == Quantity::c || quantity == Quantity::t1;
    }

    // The heat a body takes in as it goes from its temperature to θ.
    double heatOf(const BalanceBody& body, double theta, int number)
    {
        return Times(Times(body.c, body.m, Term::Q, number), Minus(theta, body.t, Term::Q, number),
            Term::Q, number);
    }

} // namespace

BalanceSolution SolveBalance(Sought sought, const BalanceGiven& given)
{
    const int count = int(given.bodies.size());
    if (count < 2 || count > MostBodies)
        throw std::invalid_argument("a heat balance of two or three bodies");
    if (sought.quantity == Quantity::theta
            ? sought.body != 0
            : !ofOneBody(sought.quantity) || sought.body < 1 || sought.body > count)
        throw std::invalid_argument("not a quantity of the heat balance");

    BalanceSolution solution { sought, 0.0, given, {} };
    BalanceGiven& all = solution.all;
    for (int number = 1; number <= count; ++number) {
        const BalanceBody& body = all.bodies[std::size_t(number - 1)];
        const auto given = [&](Quantity quantity, double value) {
            if (sought.quantity == quantity && sought.body == number)
                return;
            Check(value, quantity, number);
            // A body of no mass takes no part in the exchange: a mass is above zero, as the
            // table has it, and large enough for c·m to be counted beside the others' (no less
            // than the smallest double of full precision).
            if (quantity == Quantity::m && !(value >= std::numeric_limits<double>::min()))
                throw CalculationError(CalculationErrorKind::Impossible, Term::m, number);
        };
        given(Quantity::m, body.m);
        given(Quantity::c, body.c);
        given(Quantity::t1, body.t);
    }
    if (sought.quantity != Quantity::theta)
        Check(all.theta, Quantity::theta, 0);

    if (sought.quantity == Quantity::theta) {
        // θ = (c₁·m₁·t₁ + c₂·m₂·t₂) / (c₁·m₁ + c₂·m₂): the mean of the temperatures, each weighed
        // by the heat its body takes per degree.
        double capacities = 0;
        double weighted = 0;
        double lowest = all.bodies.front().t;
        double highest = lowest;
        for (const BalanceBody& body : all.bodies) {
            const double perDegree = Times(body.c, body.m, Term::CapacitySum);
            capacities = Plus(capacities, perDegree, Term::CapacitySum);
            weighted
                = Plus(weighted, Times(perDegree, body.t, Term::WeightedSum), Term::WeightedSum);
            lowest = std::min(lowest, body.t);
            highest = std::max(highest, body.t);
        }
        if (capacities == 0.0)
            throw CalculationError(CalculationErrorKind::DivisionByZero, Term::CapacitySum);
        // The rounding of the sums may take the mean a last digit beyond the temperatures.
        solution.value
            = std::clamp(Over(weighted, capacities, {}, {}, Term::theta, 0), lowest, highest);
        all.theta = solution.value;
    } else {
        const int number = sought.body;
        BalanceBody& body = all.bodies[std::size_t(number - 1)];
        // The heat the other bodies take in; the sought body gives off as much.
        double others = 0;
        for (int other = 1; other <= count; ++other)
            if (other != number)
                others = Plus(others, heatOf(all.bodies[std::size_t(other - 1)], all.theta, other),
                    Term::WeightedSum);
        const Named c { body.c, Term::c, number };
        const Named m { body.m, Term::m, number };
        switch (sought.quantity) {
        case Quantity::m:
        case Quantity::c: {
            // mₖ = Q / (cₖ·(tₖ − θ)), cₖ = Q / (mₖ·(tₖ − θ)).
            const Named d { Minus(body.t, all.theta, Term::BodyDifference, number),
                Term::BodyDifference, number };
            const Named& factor = sought.quantity == Quantity::m ? c : m;
            const Term result = sought.quantity == Quantity::m ? Term::m : Term::c;
            solution.value = Over(others, Times(factor.value, d.value, Term::ProductOfGiven),
                factor, d, result, number);
            // A mass or a capacity that is not positive: no exchange without losses ends at θ.
            if (!(solution.value > 0.0))
                throw CalculationError(CalculationErrorKind::Impossible, Term::theta);
            (sought.quantity == Quantity::m ? body.m : body.c) = solution.value;
            break;
        }
        case Quantity::t1:
        default: {
            // tₖ = θ + Q / (cₖ·mₖ).
            const double shift = Over(
                others, Times(c.value, m.value, Term::ProductOfGiven), c, m, Term::t1, number);
            solution.value = Plus(all.theta, shift, Term::t1, number);
            Check(solution.value, Quantity::t1, number);
            body.t = solution.value;
            break;
        }
        }
    }
    for (int number = 1; number <= count; ++number)
        solution.heats.push_back(heatOf(all.bodies[std::size_t(number - 1)], all.theta, number));
    return solution;
}

namespace {

    std::string symbol(Quantity quantity, int body) { return IndexedSymbol(quantity, body); }

    std::string nominative(int body)
    {
        static constexpr std::string_view ordinals[] = { "перше тіло", "друге тіло", "третє тіло" };
        return std::string(ordinals[std::size_t(body - 1)]);
    }

    // θ − tᵢ of a body that takes heat in, tᵢ − θ of one that gives it off.
    std::string change(int body, bool takesIn)
    {
        const std::string theta = symbol(Quantity::theta, 0);
        const std::string start = symbol(Quantity::t1, body);
        return takesIn ? "(" + theta + " − " + start + ")" : "(" + start + " − " + theta + ")";
    }

    // "Q₁ + Q₃" of the bodies listed.
    std::string sumOf(const std::vector<int>& bodies)
    {
        std::string text;
        for (const int body : bodies)
            text += (text.empty() ? "" : " + ") + symbol(Quantity::Q, body);
        return text;
    }

} // namespace

std::vector<SolutionLine> BalancePage(const BalanceSolution& solution,
    const std::vector<BodyWords>& words, const std::vector<WrittenAs>& written)
{
    const BalanceGiven& all = solution.all;
    const Sought sought = solution.sought;
    const int count = int(all.bodies.size());
    const auto isSought = [&sought](Quantity quantity, int body) {
        return sought.quantity == quantity && sought.body == body;
    };
    const auto bodyOf
        = [&all](int body) -> const BalanceBody& { return all.bodies[std::size_t(body - 1)]; };
    const auto nameOf = [&words](int body) {
        const std::size_t at = std::size_t(body - 1);
        return at < words.size() && !words[at].name.empty() ? words[at].name : nominative(body);
    };
    // The values given, as given; the one found, as the page writes it.
    const Value found = Computed(solution.value, Exchange, sought.quantity);
    const auto valueOf = [&](Quantity quantity, int body) {
        if (isSought(quantity, body))
            return found.number;
        if (quantity == Quantity::theta)
            return Decimal::Of(all.theta);
        const BalanceBody& of = bodyOf(body);
        return Decimal::Of(quantity == Quantity::m ? of.m : quantity == Quantity::c ? of.c : of.t);
    };
    const auto amount
        = [&](Quantity quantity, int body) { return Amount(valueOf(quantity, body), quantity); };
    const auto factor
        = [&](Quantity quantity, int body) { return Factor(valueOf(quantity, body), quantity); };

    std::vector<SolutionLine> lines;
    lines.push_back({ LineRole::Heading, "Дано:" });
    const auto givenLine = [&](Quantity quantity, int body) {
        if (isSought(quantity, body))
            return;
        std::string text = symbol(quantity, body) + " = ";
        const auto as = std::find_if(written.begin(), written.end(), [&](const WrittenAs& value) {
            return value.quantity == Sought { quantity, body };
        });
        if (as != written.end())
            text += as->text + " = ";
        text += amount(quantity, body);
        const std::size_t at = std::size_t(body - 1);
        if (quantity == Quantity::c && body > 0 && at < words.size() && words[at].substance
            && *words[at].substance < SubstanceTable.size())
            text += " (" + InLowerCase(SubstanceTable[*words[at].substance].Name) + ")";
        lines.push_back({ LineRole::Given, text });
    };
    for (int body = 1; body <= count; ++body)
        for (const Quantity quantity : { Quantity::m, Quantity::t1, Quantity::c })
            givenLine(quantity, body);
    givenLine(Quantity::theta, 0);
    const std::string soughtSymbol = symbol(sought.quantity, sought.body);
    lines.push_back({ LineRole::Sought, "Знайти: " + soughtSymbol + " — ?" });
    lines.push_back({ LineRole::Heading, "Розв'язання:" });

    // Which bodies take heat in and which give it off: those colder than θ and those hotter.
    // Where no body is hotter (every one at θ), the last is written as the one that gives.
    std::vector<int> takeIn;
    std::vector<int> giveOff;
    for (int body = 1; body <= count; ++body)
        (bodyOf(body).t > all.theta ? giveOff : takeIn).push_back(body);
    if (giveOff.empty()) {
        giveOff.push_back(takeIn.back());
        takeIn.pop_back();
    }
    const auto takes = [&takeIn](int body) {
        return std::find(takeIn.begin(), takeIn.end(), body) != takeIn.end();
    };
    const auto law = [&](int body) {
        return symbol(Quantity::c, body) + "·" + symbol(Quantity::m, body) + "·"
            + change(body, takes(body));
    };
    for (int body = 1; body <= count; ++body) {
        lines.push_back({ LineRole::Formula,
            symbol(Quantity::Q, body) + " = " + law(body) + " — кількість теплоти, яку "
                + (takes(body) ? "отримує " : "віддає ") + nameOf(body)
                + (body == count ? "." : ";") });
    }
    lines.push_back({ LineRole::Formula,
        "Втрат теплоти немає, тому " + sumOf(takeIn) + " = " + sumOf(giveOff) + ":" });
    std::string equation;
    for (const std::vector<int>* side : { &takeIn, &giveOff }) {
        std::string terms;
        for (const int body : *side)
            terms += (terms.empty() ? "" : " + ") + law(body);
        equation += equation.empty() ? terms : " = " + terms;
    }

    // The heat of a body, as the page writes it: as taken in or given off, so positive.
    const auto heat = [&](int body) {
        return Computed(std::abs(solution.heats[std::size_t(body - 1)]), Exchange, Quantity::Q);
    };
    const auto heatLine = [&](int body) {
        const Value figure = heat(body);
        const std::string difference = takes(body)
            ? Difference(valueOf(Quantity::theta, 0), valueOf(Quantity::t1, body))
            : Difference(valueOf(Quantity::t1, body), valueOf(Quantity::theta, 0));
        return symbol(Quantity::Q, body) + " = " + amount(Quantity::c, body) + " · "
            + factor(Quantity::m, body) + " · " + difference + Is(figure, Exchange)
            + Amount(figure.number, Quantity::Q);
    };

    if (sought.quantity == Quantity::theta) {
        // θ = Σ cᵢ·mᵢ·tᵢ / Σ cᵢ·mᵢ, with the products cᵢ·mᵢ worked out first.
        std::string numerator;
        std::string denominator;
        for (int body = 1; body <= count; ++body) {
            const std::string product = symbol(Quantity::c, body) + "·" + symbol(Quantity::m, body);
            numerator += (body == 1 ? "" : " + ") + product + "·" + symbol(Quantity::t1, body);
            denominator += (body == 1 ? "" : " + ") + product;
        }
        lines.push_back({ LineRole::Formula, equation + ", звідки" });
        lines.push_back({ LineRole::Formula,
            soughtSymbol + " = (" + numerator + ") / (" + denominator + ")." });
        std::string substituted;
        std::string sum;
        double weighted = 0;
        double capacities = 0;
        for (int body = 1; body <= count; ++body) {
            const BalanceBody& of = bodyOf(body);
            const double perDegree = of.c * of.m;
            const Value product = Computed(perDegree, Exchange, Quantity::Q);
            weighted += perDegree * of.t;
            capacities += perDegree;
            lines.push_back({ LineRole::Step,
                symbol(Quantity::c, body) + "·" + symbol(Quantity::m, body) + " = "
                    + amount(Quantity::c, body) + " · " + factor(Quantity::m, body)
                    + Is(product, Exchange) + Amount(product.number, PerDegree()) + ";" });
            substituted += (body == 1 ? "" : " + ") + Amount(product.number, PerDegree()) + " · "
                + factor(Quantity::t1, body);
            sum += (body == 1 ? "" : " + ") + Amount(product.number, PerDegree());
        }
        const Value top = Computed(weighted, Exchange, Quantity::Q);
        const Value bottom = Computed(capacities, Exchange, Quantity::Q);
        lines.push_back({ LineRole::Step,
            soughtSymbol + " = (" + substituted + ") / (" + sum + ")" + Is(top, Exchange)
                + Amount(top.number, Describe(Quantity::Q).unit) + " / "
                + Amount(bottom.number, PerDegree()) + Is(found, Exchange)
                + Amount(found.number, Quantity::theta) + "." });
        std::string check = "Перевірка: ";
        for (int body = 1; body <= count; ++body)
            check += heatLine(body) + (body == count ? "." : "; ");
        lines.push_back({ LineRole::Step, check });
    } else {
        const int number = sought.body;
        lines.push_back({ LineRole::Formula, equation + "." });
        // The sought body's heat from the balance: the other side less its own side's others.
        std::vector<int> own = takes(number) ? takeIn : giveOff;
        const std::vector<int>& other = takes(number) ? giveOff : takeIn;
        own.erase(std::find(own.begin(), own.end(), number));
        std::string fromBalance = sumOf(other);
        for (const int body : own)
            fromBalance += " − " + symbol(Quantity::Q, body);
        const std::string heatSymbol = symbol(Quantity::Q, number);
        const std::string c = symbol(Quantity::c, number);
        const std::string m = symbol(Quantity::m, number);
        const std::string ownChange = change(number, takes(number));
        switch (sought.quantity) {
        case Quantity::m:
            lines.push_back({ LineRole::Formula,
                "Звідки " + heatSymbol + " = " + fromBalance + " і " + soughtSymbol + " = "
                    + heatSymbol + " / (" + c + "·" + ownChange + ")." });
            break;
        case Quantity::c:
            lines.push_back({ LineRole::Formula,
                "Звідки " + heatSymbol + " = " + fromBalance + " і " + soughtSymbol + " = "
                    + heatSymbol + " / (" + m + "·" + ownChange + ")." });
            break;
        default:
            lines.push_back({ LineRole::Formula,
                "Звідки " + heatSymbol + " = " + fromBalance + " і " + soughtSymbol + " = "
                    + symbol(Quantity::theta, 0) + (takes(number) ? " − " : " + ") + heatSymbol
                    + " / (" + c + "·" + m + ")." });
            break;
        }
        for (int body = 1; body <= count; ++body)
            if (body != number)
                lines.push_back({ LineRole::Step, heatLine(body) + ";" });
        const Value ownHeat = heat(number);
        std::string numbers = Is(ownHeat, Exchange);
        if (other.size() + own.size() > 1) {
            numbers = " = ";
            for (const int body : other)
                numbers += (body == other.front() ? "" : " + ")
                    + Amount(heat(body).number, Quantity::Q);
            for (const int body : own)
                numbers += " − " + Amount(heat(body).number, Quantity::Q);
            numbers += Is(ownHeat, Exchange);
        }
        const std::string heatAmount = Amount(ownHeat.number, Quantity::Q);
        lines.push_back(
            { LineRole::Step, heatSymbol + " = " + fromBalance + numbers + heatAmount + ";" });
        const std::string differenceText = takes(number)
            ? Difference(valueOf(Quantity::theta, 0), valueOf(Quantity::t1, number))
            : Difference(valueOf(Quantity::t1, number), valueOf(Quantity::theta, 0));
        switch (sought.quantity) {
        case Quantity::m:
        case Quantity::c: {
            // The heat over the product of the other factor and the change of temperature.
            const Quantity other = sought.quantity == Quantity::m ? Quantity::c : Quantity::m;
            lines.push_back({ LineRole::Step,
                soughtSymbol + " = " + heatAmount + " / (" + amount(other, number) + " · "
                    + differenceText + ")" + Is(found, Exchange)
                    + Amount(found.number, sought.quantity) + "." });
            break;
        }
        default: {
            const BalanceBody& of = bodyOf(number);
            const Value shift
                = Computed(std::abs(solution.heats[std::size_t(number - 1)]) / (of.c * of.m),
                    Exchange, Quantity::Dt);
            lines.push_back({ LineRole::Step,
                soughtSymbol + " = " + amount(Quantity::theta, 0) + (takes(number) ? " − " : " + ")
                    + heatAmount + " / (" + amount(Quantity::c, number) + " · "
                    + factor(Quantity::m, number) + ")" + Is(shift, Exchange)
                    + amount(Quantity::theta, 0) + (takes(number) ? " − " : " + ")
                    + Amount(shift.number, Quantity::theta) + Is(found, Exchange)
                    + Amount(found.number, Quantity::t1) + "." });
            break;
        }
        }
    }
    lines.push_back({ LineRole::Answer,
        "Відповідь: " + soughtSymbol + Is(found, Exchange) + Amount(found.number, sought.quantity)
            + Converted(sought.quantity, found.number, Exchange) + "." });
    if (sought.quantity == Quantity::c)
        lines.push_back({ LineRole::Substance, NearestSubstanceLine(solution.value) });
    for (std::size_t at = 0; at < all.bodies.size() && at < words.size(); ++at) {
        if (!words[at].substance)
            continue;
        const double start = all.bodies[at].t;
        if (const auto remark = StateRemark(
                *words[at].substance, std::min(start, all.theta), std::max(start, all.theta))) {
            lines.push_back({ LineRole::Remark, *remark });
            break;
        }
    }
    return lines;
}

} // namespace physics

// SPDX-License-Identifier: MIT
#include "pages/balance_page.h"

#include "pages/page.h"
#include "physics/bodies.h"
#include "physics/substances.h"
#include "physics/words.h"

#include <algorithm>
#include <cmath>

namespace physics {

namespace {

    // How the page writes its numbers: in the exchange pages' style, five digits kept and a line
    // broken at any space.
    using namespace page::exchange;
    using page::Difference;
    using page::Impossible;
    using page::NearestSubstanceLine;
    using page::PerDegree;
    using page::StateRemark;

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
    // A heat put in as the page prints its numbers: the product of the printed values, so
    // that a check line's result is the product of what it shows.
    const auto heatLine = [&](int body) {
        const double printed = valueOf(Quantity::c, body).value()
            * valueOf(Quantity::m, body).value()
            * std::fabs(valueOf(Quantity::theta, 0).value() - valueOf(Quantity::t1, body).value());
        const Value figure = Computed(printed, Exchange, Quantity::Q);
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
        // The sums as rounded as a teacher rounds them, or with more digits where their
        // quotient would otherwise not be the θ the line gives.
        Value top = Computed(weighted, Exchange, Quantity::Q);
        Value bottom = Computed(capacities, Exchange, Quantity::Q);
        const auto gives = [&] {
            return Decimal::Of(top.number.value() / bottom.number.value())
                       .roundedToDigits(10)
                       .roundedToPlaces(found.number.places())
                == found.number;
        };
        for (int digits = 4; digits <= 10 && !gives(); ++digits) {
            const auto finer = [digits](double exact) {
                const Decimal whole = Decimal::Of(exact).roundedToDigits(10);
                const Decimal kept = whole.roundedToDigits(digits);
                return Value { kept, kept != whole };
            };
            top = finer(weighted);
            bottom = finer(capacities);
        }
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
    // The substances near a found capacity, of the body's kind; none beside one that cannot be.
    if (sought.quantity == Quantity::c && !Impossible(Quantity::c, found.number)) {
        const std::size_t at = std::size_t(sought.body - 1);
        lines.push_back({ LineRole::Substance,
            NearestSubstanceLine(
                solution.value, at < words.size() ? words[at].like : std::nullopt) });
    }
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

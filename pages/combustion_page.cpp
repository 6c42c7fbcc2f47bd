// SPDX-License-Identifier: MIT
#include "pages/combustion_page.h"

#include "pages/page.h"
#include "physics/bodies.h"
#include "physics/fuels.h"
#include "physics/substances.h"
#include "physics/words.h"

#include <algorithm>
#include <cmath>

namespace physics {

namespace {

    // How the page writes its numbers: in the exchange pages' style, five digits kept and a line
    // broken at any space.
    using namespace page::exchange;
    using page::Hundred;
    using page::StateRemark;

    std::string symbol(Quantity quantity, int body = 0) { return IndexedSymbol(quantity, body); }

    // "q = 27 МДж/кг = 27 000 000 Дж/кг (спирт)": a school table gives q in МДж/кг.
    std::string heatOfCombustion(double q, std::optional<std::size_t> fuel)
    {
        const Decimal value = Decimal::Of(q);
        std::string text = symbol(Quantity::q) + " = ";
        if (std::abs(q) >= 1e6)
            text += Amount(value.scaled(-TableHeatOfCombustion.power), TableHeatOfCombustion.unit)
                + " = ";
        text += Amount(value, Quantity::q);
        if (fuel && *fuel < FuelTable.size())
            text += " (" + InLowerCase(FuelTable[*fuel].name) + ")";
        return text;
    }

    // A given line as written in `written`, converted: "m = 200 г = 0,2 кг".
    std::string given(Quantity quantity, int body, double value,
        const std::vector<WrittenAs>& written, std::string after = {})
    {
        std::string text = symbol(quantity, body) + " = ";
        const auto as = std::find_if(written.begin(), written.end(), [&](const WrittenAs& one) {
            return one.quantity == Sought { quantity, body };
        });
        if (as != written.end())
            text += as->text + " = ";
        return text + Amount(Decimal::Of(value), quantity) + after;
    }

    std::string answer(const std::string& symbol, const Value& found, Quantity quantity)
    {
        return "Відповідь: " + symbol + Is(found, Exchange) + Amount(found.number, quantity)
            + Converted(quantity, found.number, Exchange) + ".";
    }

} // namespace

std::vector<SolutionLine> BurningPage(const BurningSolution& solution,
    std::optional<std::size_t> fuel, const std::vector<WrittenAs>& written)
{
    const BurningGiven& all = solution.all;
    const Quantity sought = solution.sought;
    const Value found = Computed(solution.value, Exchange, sought);
    const auto value = [&](Quantity quantity) {
        if (quantity == sought)
            return found.number;
        return Decimal::Of(quantity == Quantity::Q ? all.Q
                : quantity == Quantity::q          ? all.q
                                                   : all.m);
    };
    std::vector<SolutionLine> lines;
    lines.push_back({ LineRole::Heading, "Дано:" });
    if (sought != Quantity::m)
        lines.push_back({ LineRole::Given, given(Quantity::m, 0, all.m, written) });
    if (sought != Quantity::q)
        lines.push_back({ LineRole::Given, heatOfCombustion(all.q, fuel) });
    if (sought != Quantity::Q)
        lines.push_back({ LineRole::Given, given(Quantity::Q, 0, all.Q, written) });
    const std::string name = symbol(sought);
    lines.push_back({ LineRole::Sought, "Знайти: " + name + " — ?" });
    lines.push_back({ LineRole::Heading, "Розв'язання:" });
    const std::string law = "Q = q·m";
    const std::string is = Is(found, Exchange);
    switch (sought) {
    case Quantity::Q:
        lines.push_back({ LineRole::Formula, law });
        lines.push_back({ LineRole::Step,
            "Q = " + Amount(value(Quantity::q), Quantity::q) + " · "
                + Factor(value(Quantity::m), Quantity::m) + is + Amount(found.number, sought)
                + "." });
        break;
    default: {
        // m = Q / q, or q = Q / m.
        const Quantity other = sought == Quantity::m ? Quantity::q : Quantity::m;
        lines.push_back(
            { LineRole::Formula, law + ", звідки " + name + " = Q / " + symbol(other) + "." });
        lines.push_back({ LineRole::Step,
            name + " = " + Amount(value(Quantity::Q), Quantity::Q) + " / "
                + Factor(value(other), other) + is + Amount(found.number, sought) + "." });
        break;
    }
    }
    lines.push_back({ LineRole::Answer, answer(name, found, sought) });
    return lines;
}

std::vector<SolutionLine> HeaterPage(
    const HeaterSolution& solution, const HeaterWords& words, const std::vector<WrittenAs>& written)
{
    const HeaterGiven& all = solution.all;
    const Sought sought = solution.sought;
    const auto isSought = [&sought](Quantity quantity, int body = 0) {
        return sought == Sought { quantity, body };
    };
    const Value found = Computed(solution.value, Exchange, sought.quantity);
    const bool temperatures = words.t1.has_value();
    const double t1 = words.t1.value_or(0);
    // No losses: the body takes in all the fuel's heat, Q₁ = Q₂.
    const bool lossless = !isSought(Quantity::eta) && all.eta == 100;

    std::vector<SolutionLine> lines;
    lines.push_back({ LineRole::Heading, "Дано:" });
    if (!isSought(Quantity::m, 1))
        lines.push_back({ LineRole::Given, given(Quantity::m, 1, all.m, written) });
    std::string substance;
    if (words.substance && *words.substance < SubstanceTable.size())
        substance = " (" + InLowerCase(SubstanceTable[*words.substance].Name) + ")";
    lines.push_back({ LineRole::Given, given(Quantity::c, 0, all.c, written, substance) });
    if (temperatures) {
        lines.push_back({ LineRole::Given, given(Quantity::t1, 0, t1, written) });
        if (!isSought(Quantity::Dt))
            lines.push_back({ LineRole::Given, given(Quantity::t2, 0, t1 + all.Dt, written) });
    } else if (!isSought(Quantity::Dt)) {
        lines.push_back({ LineRole::Given, given(Quantity::Dt, 0, all.Dt, written) });
    }
    if (!isSought(Quantity::q))
        lines.push_back({ LineRole::Given, heatOfCombustion(all.q, words.fuel) });
    if (!isSought(Quantity::m, 2))
        lines.push_back({ LineRole::Given, given(Quantity::m, 2, all.fuel, written) });
    if (!isSought(Quantity::eta) && !lossless)
        lines.push_back({ LineRole::Given, given(Quantity::eta, 0, all.eta, written) });
    const std::string name = symbol(sought.quantity, sought.body);
    lines.push_back({ LineRole::Sought, "Знайти: " + name + " — ?" });
    lines.push_back({ LineRole::Heading, "Розв'язання:" });

    const std::string Q1 = symbol(Quantity::Q, 1);
    const std::string Q2 = symbol(Quantity::Q, 2);
    const std::string m1 = symbol(Quantity::m, 1);
    const std::string m2 = symbol(Quantity::m, 2);
    const std::string change = temperatures ? "(t₂ − t₁)" : symbol(Quantity::Dt);
    const std::string fuelName = words.fuel && *words.fuel < FuelTable.size()
        ? std::string(FuelTable[*words.fuel].genitive)
        : std::string("палива");
    lines.push_back({ LineRole::Formula,
        Q1 + " = c·" + m1 + "·" + change + " — корисна кількість теплоти, яку отримує " + words.body
            + ";" });
    lines.push_back({ LineRole::Formula,
        Q2 + " = q·" + m2 + " — повна кількість теплоти, що виділяється під час згоряння "
            + fuelName + "." });
    const std::string eta = symbol(Quantity::eta);
    // Q₂ from Q₁, or Q₁ from Q₂, as the sought quantity needs.
    const bool fromUseful = isSought(Quantity::q) || isSought(Quantity::m, 2);
    std::string solved;
    if (isSought(Quantity::q))
        solved = "q = " + Q2 + " / " + m2;
    else if (isSought(Quantity::m, 2))
        solved = m2 + " = " + Q2 + " / q";
    else if (isSought(Quantity::m, 1))
        solved = m1 + " = " + Q1 + " / (c·" + change + ")";
    else if (isSought(Quantity::Dt))
        solved = symbol(Quantity::Dt) + " = " + Q1 + " / (c·" + m1 + ")";
    if (isSought(Quantity::eta))
        lines.push_back(
            { LineRole::Formula, eta + " = " + Q1 + " / " + Q2 + " · " + Hundred() + "." });
    else if (lossless)
        lines.push_back({ LineRole::Formula,
            "Втрат теплоти немає, тому " + Q1 + " = " + Q2 + ", звідки " + solved + "." });
    else
        lines.push_back({ LineRole::Formula,
            eta + " = " + Q1 + " / " + Q2 + " · " + Hundred() + ", звідки "
                + (fromUseful ? Q2 + " = " + Q1 + " · " + Hundred() + " / " + eta
                              : Q1 + " = " + eta + " · " + Q2 + " / " + Hundred())
                + " і " + solved + "." });

    // The values as given, the sought one as found.
    const auto value = [&](Quantity quantity, int body = 0) {
        if (isSought(quantity, body))
            return found.number;
        switch (quantity) {
        case Quantity::m:
            return Decimal::Of(body == 1 ? all.m : all.fuel);
        case Quantity::q:
            return Decimal::Of(all.q);
        case Quantity::eta:
            return Decimal::Of(all.eta);
        case Quantity::c:
            return Decimal::Of(all.c);
        default:
            return Decimal::Of(all.Dt);
        }
    };
    const auto amount
        = [&](Quantity quantity, int body = 0) { return Amount(value(quantity, body), quantity); };
    // The heats as the page prints them: rounded as a teacher rounds them, or with more digits
    // where a line that puts them in would otherwise not give the result it shows.
    Value useful = Computed(solution.useful, Exchange, Quantity::Q);
    Value total = Computed(solution.total, Exchange, Quantity::Q);
    {
        const auto rounds = [](double exact, const Decimal& printed) {
            const int digits = std::max(int(printed.digits().size()), 1);
            return Decimal::Of(exact).roundedToDigits(10).roundedToDigits(digits) == printed;
        };
        const double c = value(Quantity::c).value();
        const double q = value(Quantity::q).value();
        const double eta = value(Quantity::eta).value();
        const double m1 = value(Quantity::m, 1).value();
        const double m2 = value(Quantity::m, 2).value();
        const double dt = value(Quantity::Dt).value();
        const auto consistent = [&] {
            const double u = useful.number.value();
            const double t = total.number.value();
            if (isSought(Quantity::eta))
                return rounds(u / t * 100, found.number);
            if (fromUseful)
                return (lossless || rounds(u * 100 / eta, total.number))
                    && rounds(isSought(Quantity::q) ? t / m2 : t / q, found.number);
            return (lossless || rounds(eta * t / 100, useful.number))
                && rounds(isSought(Quantity::Dt) ? u / (c * m1) : u / (c * dt), found.number);
        };
        for (int digits = 4; digits <= 10 && !consistent(); ++digits) {
            const auto finer = [digits](double exact) {
                const Decimal whole = Decimal::Of(exact).roundedToDigits(10);
                const Decimal kept = whole.roundedToDigits(digits);
                return Value { kept, kept != whole };
            };
            useful = finer(solution.useful);
            total = finer(solution.total);
        }
    }
    const std::string usefulAmount = Amount(useful.number, Quantity::Q);
    const std::string totalAmount = Amount(total.number, Quantity::Q);
    std::string changeAmount = amount(Quantity::Dt);
    if (temperatures && !isSought(Quantity::Dt)) {
        lines.push_back({ LineRole::Step,
            "t₂ − t₁ = " + Amount(Decimal::Of(t1 + all.Dt), Quantity::t2) + " − "
                + Factor(Decimal::Of(t1), Quantity::t1) + " = " + changeAmount + ";" });
    }
    const std::string usefulLine = Q1 + " = " + amount(Quantity::c) + " · "
        + Factor(value(Quantity::m, 1), Quantity::m) + " · " + changeAmount + Is(useful, Exchange)
        + usefulAmount + ";";
    const std::string totalLine = Q2 + " = " + amount(Quantity::q) + " · "
        + Factor(value(Quantity::m, 2), Quantity::m) + Is(total, Exchange) + totalAmount + ";";
    // "≈" where the heats put in are rounded, though the value found is exact.
    const bool roundedIn = isSought(Quantity::eta) ? useful.rounded || total.rounded
        : fromUseful                               ? total.rounded
                                                   : useful.rounded;
    const std::string is = Is(found.rounded || roundedIn, Exchange);
    if (isSought(Quantity::eta)) {
        lines.push_back({ LineRole::Step, usefulLine });
        lines.push_back({ LineRole::Step, totalLine });
        lines.push_back({ LineRole::Step,
            eta + " = " + usefulAmount + " / " + totalAmount + " · " + Hundred() + is
                + Amount(found.number, Quantity::eta) + "." });
    } else if (fromUseful) {
        lines.push_back({ LineRole::Step, usefulLine });
        lines.push_back({ LineRole::Step,
            Q2 + " = "
                + (lossless ? Q1 : usefulAmount + " · " + Hundred() + " / " + amount(Quantity::eta))
                + Is(total, Exchange) + totalAmount + ";" });
        lines.push_back({ LineRole::Step,
            solved.substr(0, solved.find(" = ")) + " = " + totalAmount + " / "
                + (isSought(Quantity::q) ? Factor(value(Quantity::m, 2), Quantity::m)
                                         : amount(Quantity::q))
                + is + Amount(found.number, sought.quantity) + "." });
    } else {
        lines.push_back({ LineRole::Step, totalLine });
        lines.push_back({ LineRole::Step,
            Q1 + " = "
                + (lossless ? Q2 : amount(Quantity::eta) + " · " + totalAmount + " / " + Hundred())
                + Is(useful, Exchange) + usefulAmount + ";" });
        lines.push_back({ LineRole::Step,
            solved.substr(0, solved.find(" = ")) + " = " + usefulAmount + " / ("
                + amount(Quantity::c) + " · "
                + (isSought(Quantity::Dt) ? Factor(value(Quantity::m, 1), Quantity::m)
                                          : changeAmount)
                + ")" + is + Amount(found.number, sought.quantity) + "." });
    }
    std::string last = answer(name, found, sought.quantity);
    if (isSought(Quantity::Dt) && temperatures) {
        const Value end = Computed(t1 + solution.value, Exchange, Quantity::t2);
        lines.push_back({ LineRole::Step,
            "t₂ = t₁ + " + symbol(Quantity::Dt) + " = " + Amount(Decimal::Of(t1), Quantity::t1)
                + " + " + Factor(found.number, Quantity::Dt) + Is(end, Exchange)
                + Amount(end.number, Quantity::t2) + "." });
        last.pop_back();
        last += "; t₂" + Is(end, Exchange) + Amount(end.number, Quantity::t2) + ".";
    }
    lines.push_back({ LineRole::Answer, last });
    if (words.substance && temperatures) {
        const double end = t1 + all.Dt;
        if (const auto remark = StateRemark(*words.substance, std::min(t1, end), std::max(t1, end)))
            lines.push_back({ LineRole::Remark, *remark });
    }
    return lines;
}

} // namespace physics

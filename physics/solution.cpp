// SPDX-License-Identifier: MIT
#include "physics/solution.h"

#include "physics/guess.h"
#include "physics/numbers.h"
#include "physics/substances.h"
#include "physics/textbook.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace physics {

namespace {

    // The order in which "Дано:" lists the quantities.
    constexpr std::array<Quantity, 5> givenOrder {
        Quantity::Q,
        Quantity::m,
        Quantity::t1,
        Quantity::t2,
        Quantity::c,
    };

    std::string_view unitOf(Quantity quantity) { return Describe(quantity).unit; }

    // A number with its unit: "20 °C".
    std::string amount(const Decimal& number, std::string_view unit)
    {
        return TextbookNumber(number) + " " + std::string(unit);
    }

    // The same inside a formula after its first term: a negative one in brackets, "(−20 °C)".
    std::string term(const Decimal& number, std::string_view unit)
    {
        if (!number.negative())
            return amount(number, unit);
        // Appended piece by piece: GCC 12 at -O3 takes "(" + text + ")" for an overlapping copy.
        std::string bracketed = "(";
        bracketed += amount(number, unit);
        bracketed += ')';
        return bracketed;
    }

    // What joins a calculation to the number it gives: "=" when the number is written as
    // computed, "≈" when it is rounded. A difference in the eleventh significant digit or
    // further is the double's own noise (t₂ − t₁ of 20,3 and 20,1 is 0,19999999999999929), not
    // a rounding.
    std::string equals(double computed, const Decimal& written)
    {
        const double printed = AsPrinted(written).value();
        return std::fabs(printed - computed) <= 1e-10 * std::fabs(computed) ? " = " : " ≈ ";
    }

    // The values on the page: the given ones as read, the sought one as its field shows it.
    struct Page {
        std::array<Decimal, Quantities.size()> values; // by Quantity
        const Decimal& operator[](Quantity quantity) const { return values[std::size_t(quantity)]; }
    };

    std::string substanceLine(double c)
    {
        const std::vector<std::size_t> nearest = NearestSubstances(c);
        if (nearest.empty())
            return "У таблиці немає речовини з такою питомою теплоємністю.";
        // Rows of equal c share their value: "Залізо, Нікель, Сталь — 460 Дж/(кг·°C)".
        std::vector<std::size_t> byValue = nearest;
        std::stable_sort(byValue.begin(), byValue.end(),
            [](std::size_t a, std::size_t b) { return SubstanceTable[a].C < SubstanceTable[b].C; });
        std::string text = nearest.size() == 1
            ? "Найближча за питомою теплоємністю речовина в таблиці: "
            : "Найближчі за питомою теплоємністю речовини в таблиці: ";
        for (std::size_t at = 0; at < byValue.size(); ++at) {
            const tdani& row = SubstanceTable[byValue[at]];
            text += row.Name;
            const bool last = at + 1 == byValue.size();
            if (last || SubstanceTable[byValue[at + 1]].C != row.C) {
                text += " — " + amount(Decimal::Of(row.C), unitOf(Quantity::c));
                text += last ? "." : "; ";
            } else {
                text += ", ";
            }
        }
        return text;
    }

    // The one thing a teacher would point out about these values, the gravest first: a value
    // that cannot be, then heat given away.
    std::optional<std::string> remark(const Page& page)
    {
        for (const Quantity quantity : { Quantity::m, Quantity::c, Quantity::t1, Quantity::t2 }) {
            const QuantityRow& row = Describe(quantity);
            const double value = page[quantity].value();
            if (value < row.lowest || value > row.highest)
                return std::string(row.beyond);
        }
        if (page[Quantity::Q].negative())
            return "Кількість теплоти від'ємна: тіло не отримує теплоту, а віддає її, тобто "
                   "охолоджується.";
        return std::nullopt;
    }

} // namespace

std::vector<SolutionLine> WorkedSolution(const Given& given, const Solution& solution,
    std::optional<std::size_t> substance, ResultField field, const std::vector<Stated>& stated)
{
    const Quantity sought = solution.sought;
    const Decimal result
        = Decimal::Of(ReadNumber(FormatResult(solution.value, field.width, field.decimals)));
    Page page;
    for (const Quantity quantity : givenOrder)
        page.values[std::size_t(quantity)]
            = quantity == sought ? result : Decimal::Of(given.*Member(quantity));
    const auto value
        = [&page](Quantity quantity) { return amount(page[quantity], unitOf(quantity)); };
    const auto factor
        = [&page](Quantity quantity) { return term(page[quantity], unitOf(quantity)); };
    const std::string is = equals(solution.value, result);
    const std::string name(Describe(sought).symbol);
    const std::string answer = name + is + value(sought);

    std::vector<SolutionLine> lines;
    lines.push_back({ LineRole::Heading, "Дано:" });
    for (const Quantity quantity : givenOrder) {
        if (quantity == sought)
            continue;
        std::string text = std::string(Describe(quantity).symbol) + " = ";
        const auto written = std::find_if(stated.begin(), stated.end(),
            [quantity](const Stated& given) { return given.quantity == quantity; });
        if (written != stated.end())
            text += written->text + " = ";
        text += value(quantity);
        if (quantity == Quantity::c && substance && *substance < SubstanceTable.size())
            text += " (" + std::string(SubstanceTable[*substance].Name) + ")";
        lines.push_back({ LineRole::Given, text });
    }
    lines.push_back({ LineRole::Sought, "Знайти: " + name + " — ?" });
    lines.push_back({ LineRole::Heading, "Розв'язання:" });

    // t₂ − t₁ of two decimals has no more places than they have: rounded to those, it is
    // exact, whatever the double lost on the way.
    std::string differenceLine;
    std::string inDifference;
    if (solution.difference) {
        const Decimal difference = Decimal::Of(*solution.difference)
                                       .roundedToPlaces(std::max(page[Quantity::t1].places(),
                                           page[Quantity::t2].places()));
        differenceLine = "t₂ − t₁ = " + value(Quantity::t2) + " − " + factor(Quantity::t1) + " = "
            + amount(difference, "°C");
        inDifference = term(difference, "°C");
    }

    // Q / (c·m), a change of temperature: to the places of the result or to six significant
    // digits, whichever keeps more.
    Decimal quotient;
    std::string perMass;
    if (solution.quotient) {
        const Decimal exact = Decimal::Of(*solution.quotient);
        const Decimal toPlaces = exact.roundedToPlaces(field.decimals);
        const Decimal toDigits = exact.roundedToDigits(6);
        quotient = toPlaces.digits().size() >= toDigits.digits().size() ? toPlaces : toDigits;
        perMass = factor(Quantity::Q) + " / (" + factor(Quantity::c) + " · " + factor(Quantity::m)
            + ")" + equals(*solution.quotient, quotient);
    }

    switch (sought) {
    case Quantity::Q:
        lines.push_back({ LineRole::Formula, "Q = c·m·(t₂ − t₁)" });
        lines.push_back({ LineRole::Step, differenceLine });
        lines.push_back({ LineRole::Step,
            "Q = " + value(Quantity::c) + " · " + factor(Quantity::m) + " · " + inDifference + is
                + value(Quantity::Q) });
        break;
    case Quantity::m:
        lines.push_back({ LineRole::Formula, "m = Q / (c·(t₂ − t₁))" });
        lines.push_back({ LineRole::Step, differenceLine });
        lines.push_back({ LineRole::Step,
            "m = " + value(Quantity::Q) + " / (" + factor(Quantity::c) + " · " + inDifference + ")"
                + is + value(Quantity::m) });
        break;
    case Quantity::t1:
        lines.push_back({ LineRole::Formula, "t₁ = t₂ − Q / (c·m)" });
        lines.push_back({ LineRole::Step,
            "t₁ = " + value(Quantity::t2) + " − " + perMass + value(Quantity::t2) + " − "
                + term(quotient, "°C") + is + value(Quantity::t1) });
        break;
    case Quantity::t2:
        lines.push_back({ LineRole::Formula, "t₂ = t₁ + Q / (c·m)" });
        lines.push_back({ LineRole::Step,
            "t₂ = " + value(Quantity::t1) + " + " + perMass + value(Quantity::t1) + " + "
                + term(quotient, "°C") + is + value(Quantity::t2) });
        break;
    case Quantity::c:
        lines.push_back({ LineRole::Formula, "c = Q / (m·(t₂ − t₁))" });
        lines.push_back({ LineRole::Step, differenceLine });
        lines.push_back({ LineRole::Step,
            "c = " + value(Quantity::Q) + " / (" + factor(Quantity::m) + " · " + inDifference + ")"
                + is + value(Quantity::c) });
        break;
    case Quantity::Dt:
        lines.push_back({ LineRole::Formula, "Δt = Q / (c·m)" });
        lines.push_back({ LineRole::Step, "Δt = " + perMass + amount(quotient, "°C") });
        break;
    case Quantity::V:
    case Quantity::q:
    case Quantity::eta:
    case Quantity::theta:
        break; // not quantities of the heating formula: Solve finds none of them
    }

    // Heat from a thousand joules on is also given in kilojoules, from a million in megajoules,
    // as long as that needs no power of ten (below 10¹⁵ J).
    std::string larger;
    const Decimal printed = AsPrinted(result);
    if (sought == Quantity::Q && !printed.isZero() && printed.power() >= 3
        && printed.power() < 15) {
        const bool mega = printed.power() >= 6;
        larger = " = " + amount(printed.scaled(mega ? -6 : -3), mega ? "МДж" : "кДж");
    }
    lines.push_back({ LineRole::Answer, "Відповідь: " + answer + larger + "." });

    if (sought == Quantity::c)
        lines.push_back({ LineRole::Substance, substanceLine(solution.value) });
    if (const auto said = remark(page))
        lines.push_back({ LineRole::Remark, *said });
    return lines;
}

std::string PlainText(const std::vector<SolutionLine>& lines)
{
    std::string text;
    for (std::size_t at = 0; at < lines.size(); ++at) {
        if (at > 0)
            text += '\n';
        text += lines[at].text;
    }
    return text;
}

} // namespace physics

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

    struct QuantityText {
        Quantity quantity;
        const char* name;
        const char* unit;
    };

    // The order in which "Дано:" lists the quantities.
    constexpr std::array<QuantityText, 5> symbols { {
        { Quantity::Q, "Q", "Дж" },
        { Quantity::m, "m", "кг" },
        { Quantity::t1, "t₁", "°C" },
        { Quantity::t2, "t₂", "°C" },
        { Quantity::c, "c", "Дж/(кг·°C)" },
    } };

    const QuantityText& symbol(Quantity quantity)
    {
        return *std::find_if(symbols.begin(), symbols.end(),
            [quantity](const QuantityText& row) { return row.quantity == quantity; });
    }

    double Given::*member(Quantity quantity)
    {
        switch (quantity) {
        case Quantity::Q:
            return &Given::Q;
        case Quantity::m:
            return &Given::m;
        case Quantity::c:
            return &Given::c;
        case Quantity::t1:
            return &Given::t1;
        case Quantity::t2:
            return &Given::t2;
        }
        return &Given::Q;
    }

    // A number with its unit: "20 °C".
    std::string amount(const Decimal& number, const char* unit)
    {
        return TextbookNumber(number) + " " + unit;
    }

    // The same inside a formula after its first term: a negative one in brackets, "(−20 °C)".
    std::string term(const Decimal& number, const char* unit)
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
        std::array<Decimal, 5> values; // by Quantity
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
                text += " — " + amount(Decimal::Of(row.C), symbol(Quantity::c).unit);
                text += last ? "." : "; ";
            } else {
                text += ", ";
            }
        }
        return text;
    }

    // The one thing a teacher would point out about these values, the gravest first.
    std::optional<std::string> remark(const Page& page)
    {
        constexpr double AbsoluteZero = -273.15; // °C
        if (page[Quantity::m].negative())
            return "Маса не може бути від'ємною: перевірте знаки в умові задачі.";
        if (page[Quantity::c].negative())
            return "Питома теплоємність не може бути від'ємною: перевірте знаки в умові задачі.";
        if (page[Quantity::t1].value() < AbsoluteZero || page[Quantity::t2].value() < AbsoluteZero)
            return "Температура не може бути нижчою за абсолютний нуль (−273,15 °C): перевірте "
                   "умову задачі.";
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
    for (const QuantityText& row : symbols)
        page.values[std::size_t(row.quantity)]
            = row.quantity == sought ? result : Decimal::Of(given.*member(row.quantity));
    const auto value
        = [&page](Quantity quantity) { return amount(page[quantity], symbol(quantity).unit); };
    const auto factor
        = [&page](Quantity quantity) { return term(page[quantity], symbol(quantity).unit); };
    const std::string is = equals(solution.value, result);
    const std::string name = symbol(sought).name;
    const std::string answer = name + is + value(sought);

    std::vector<SolutionLine> lines;
    lines.push_back({ LineRole::Heading, "Дано:" });
    for (const QuantityText& row : symbols) {
        if (row.quantity == sought)
            continue;
        std::string text = std::string(row.name) + " = ";
        const auto written = std::find_if(stated.begin(), stated.end(),
            [&row](const Stated& given) { return given.quantity == row.quantity; });
        if (written != stated.end())
            text += written->text + " = ";
        text += value(row.quantity);
        if (row.quantity == Quantity::c && substance && *substance < SubstanceTable.size())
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

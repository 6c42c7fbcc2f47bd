// SPDX-License-Identifier: MIT
#include "physics/notebook.h"

#include "physics/bodies.h"
#include "physics/guess.h"
#include "physics/substances.h"

#include <algorithm>
#include <vector>

#include <cmath>

namespace physics::notebook {

namespace {
    // The digits a computed value is kept to before it is judged: beyond them is the double's
    // own noise.
    constexpr int Significant = 10;
    constexpr int Exact = 5; // significant digits written as computed
    constexpr int Rounded = 3; // significant digits of a rounded value

    bool temperature(Quantity quantity)
    {
        return quantity == Quantity::t1 || quantity == Quantity::t2 || quantity == Quantity::Dt
            || quantity == Quantity::theta;
    }
} // namespace

Figure Computed(double value, Quantity quantity)
{
    const Decimal computed = Decimal::Of(value).roundedToDigits(Significant);
    if (int(computed.digits().size()) <= Exact)
        return { computed, false };
    Decimal rounded = computed.roundedToDigits(Rounded);
    if (temperature(quantity) && computed.power() >= Rounded - 1)
        rounded = computed.roundedToPlaces(1);
    return { rounded, true };
}

Decimal GivenValue(double value) { return Decimal::Of(value); }

std::string Amount(const Decimal& number, std::string_view unit)
{
    std::string text = TextbookNumber(number);
    text += NoBreak;
    text += unit;
    return text;
}

std::string Amount(const Decimal& number, Quantity quantity)
{
    return Amount(number, Describe(quantity).unit);
}

std::string Factor(const Decimal& number, std::string_view unit)
{
    if (!number.negative())
        return Amount(number, unit);
    std::string bracketed = "(";
    bracketed += Amount(number, unit);
    bracketed += ')';
    return bracketed;
}

std::string Factor(const Decimal& number, Quantity quantity)
{
    return Factor(number, Describe(quantity).unit);
}

std::string Difference(const Decimal& minuend, const Decimal& subtrahend)
{
    std::string text = "(";
    text += Amount(minuend, Quantity::theta);
    text += NoBreak;
    text += "−";
    text += NoBreak;
    text += Factor(subtrahend, Quantity::theta);
    text += ')';
    return text;
}

std::string PerDegree()
{
    std::string unit(Describe(Quantity::Q).unit);
    unit += '/';
    unit += Describe(Quantity::theta).unit;
    return unit;
}

std::string Hundred() { return Amount(Decimal::Of(100), Quantity::eta); }

std::string InLargerOrSmallerUnit(const Decimal& value, Quantity quantity)
{
    const Decimal printed = AsPrinted(value);
    if (printed.isZero() || printed.negative())
        return {};
    if (quantity == Quantity::Q && printed.power() >= 3 && printed.power() < 15) {
        const bool mega = printed.power() >= 6;
        return " = " + Amount(printed.scaled(mega ? -6 : -3), mega ? "МДж" : "кДж");
    }
    if (quantity == Quantity::m && printed.power() < 0 && printed.power() >= -3)
        return " = " + Amount(printed.scaled(3), "г");
    if (quantity == Quantity::q && printed.power() >= 6)
        return " = "
            + Amount(printed.scaled(-TableHeatOfCombustion.power), TableHeatOfCombustion.unit);
    return {};
}

std::string NearestSubstanceLine(double c)
{
    std::vector<std::size_t> nearest = NearestSubstances(c);
    if (nearest.empty())
        return "У таблиці немає речовини з такою питомою теплоємністю.";
    // Rows of equal c share their value: "залізо, нікель, сталь — 460 Дж/(кг·°C)".
    std::stable_sort(nearest.begin(), nearest.end(),
        [](std::size_t a, std::size_t b) { return SubstanceTable[a].C < SubstanceTable[b].C; });
    std::string text = nearest.size() == 1
        ? "Найближча за питомою теплоємністю речовина в таблиці: "
        : "Найближчі за питомою теплоємністю речовини в таблиці: ";
    for (std::size_t at = 0; at < nearest.size(); ++at) {
        const tdani& row = SubstanceTable[nearest[at]];
        text += LowerFirst(row.Name);
        const bool last = at + 1 == nearest.size();
        if (last || SubstanceTable[nearest[at + 1]].C != row.C) {
            text += " — " + Amount(Decimal::Of(row.C), Quantity::c);
            text += last ? "." : "; ";
        } else {
            text += ", ";
        }
    }
    return text;
}

std::optional<std::string> StateRemark(std::size_t substance, double coldest, double hottest)
{
    if (substance >= SubstanceTable.size())
        return std::nullopt;
    const tdani* row = &SubstanceTable[substance];
    if (row == FindSubstance("Вода") && hottest > 100)
        return "Вода кипить при 100 °C: гарячішою вона була б парою, а цей розрахунок не "
               "враховує пароутворення.";
    if (row == FindSubstance("Вода") && coldest < 0)
        return "Вода замерзає при 0 °C: холоднішою вона була б льодом, а цей розрахунок не "
               "враховує тверднення.";
    if (row == FindSubstance("Лід") && hottest > 0)
        return "Лід тане при 0 °C: теплішим він був би водою, а цей розрахунок не враховує "
               "плавлення.";
    return std::nullopt;
}

} // namespace physics::notebook

// SPDX-License-Identifier: MIT
#include "pages/page.h"

#include "physics/bodies.h"
#include "physics/guess.h"
#include "physics/substances.h"

#include <algorithm>
#include <cmath>

namespace physics::page {

namespace {
    // A mass in kilograms is written out to a milligram, a volume in cubic metres to a
    // millilitre.
    constexpr int SmallestMass = -6;

    // Significant digits a value is written with as computed on the heating pages; a rounded
    // one keeps three (the exchange pages' rule is ExchangeFigure's).
    constexpr int ExactDigits = 4;
    constexpr int RoundedDigits = 3;

    bool temperature(Quantity quantity)
    {
        return quantity == Quantity::t1 || quantity == Quantity::t2 || quantity == Quantity::Dt
            || quantity == Quantity::theta;
    }

    // The amount of a number, in brackets where the number is negative.
    std::string bracketedIfNegative(const Decimal& number, std::string amount)
    {
        if (!number.negative())
            return amount;
        // Appended piece by piece: GCC 12 at -O3 takes "(" + text + ")" for an overlapping copy.
        std::string bracketed = "(";
        bracketed += amount;
        bracketed += ')';
        return bracketed;
    }
} // namespace

Value Computed(double value, Style style, Quantity quantity)
{
    if (style == Style::Exchange)
        return ExchangeFigure(value, temperature(quantity));
    const Decimal exact = Meaningful(value);
    if (int(exact.digits().size()) <= ExactDigits)
        return { exact, false };
    const int integerDigits = exact.power() + 1;
    const Decimal rounded = exact.roundedToDigits(std::max(RoundedDigits, integerDigits));
    return { rounded, rounded != exact };
}

Value Answered(double value, Quantity quantity)
{
    const Decimal exact = Meaningful(value);
    const Decimal kept = temperature(quantity)
        ? exact.roundedToPlaces(1)
        : exact.roundedToDigits(std::max(RoundedDigits, exact.power() + 1));
    return { kept, kept != exact };
}

std::string Is(bool rounded, Style style)
{
    if (style == Style::Exchange)
        return rounded ? " ≈ " : " = ";
    return rounded ? "\u00A0≈ " : "\u00A0= ";
}

std::string Unbroken(std::string_view unit)
{
    // A line may break after a slash: a word joiner after it keeps "Дж/(кг·°C)" whole.
    std::string text;
    for (const char letter : unit) {
        text += letter;
        if (letter == '/')
            text += WordJoiner;
    }
    return text;
}

std::string Amount(const Decimal& number, std::string_view unit)
{
    if (unit.empty())
        return TextbookNumber(number);
    return TextbookNumber(number) + std::string(NoBreak) + Unbroken(unit);
}

std::string Amount(const Decimal& number, Quantity quantity)
{
    const std::string_view unit = Describe(quantity).unit;
    if (quantity == Quantity::m || quantity == Quantity::V)
        return TextbookNumber(number, SmallestMass) + std::string(NoBreak) + Unbroken(unit);
    return Amount(number, unit);
}

std::string Factor(const Decimal& number, std::string_view unit)
{
    return bracketedIfNegative(number, Amount(number, unit));
}

std::string Factor(const Decimal& number, Quantity quantity)
{
    return bracketedIfNegative(number, Amount(number, quantity));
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

std::string Written(const Stated& stated)
{
    if (stated.unit.empty())
        return Amount(stated.number, stated.quantity);
    return Amount(stated.number, stated.unit);
}

Decimal InOwnUnit(const Stated& stated)
{
    const UnitRow* unit = FindUnit(stated.unit);
    return unit ? stated.number.scaled(unit->power) : stated.number;
}

std::string Converted(Quantity quantity, const Decimal& value, Style style)
{
    const Decimal printed = AsPrinted(value);
    if (printed.isZero() || printed.negative())
        return {};
    // Heat from a thousand joules on in kilojoules, from a million in megajoules, as long as
    // that needs no power of ten (below 10¹⁵ J); a mass below a kilogram in grams, a volume
    // below a cubic metre in litres; a heat of combustion from a million J/kg on in МДж/кг.
    const UnitRow* best = nullptr;
    const auto consider = [&](const UnitRow& unit) {
        if (unit.quantity != quantity || (best && unit.power < best->power))
            return;
        if (unit.power > 0 ? printed.power() >= unit.power && printed.power() < 15
                           : printed.power() < 0)
            best = &unit;
    };
    for (const UnitRow& unit : OtherUnits)
        consider(unit);
    consider(TableHeatOfCombustion);
    if (!best)
        return {};
    // In the larger unit, what has more digits than four keeps three on a heating page:
    // "≈ 2,62 МДж".
    const Decimal scaled = printed.scaled(-best->power);
    const bool rounded
        = style == Style::Heating && scaled.digits().size() > std::size_t(ExactDigits);
    return Is(rounded, style)
        + Amount(rounded ? scaled.roundedToDigits(RoundedDigits) : scaled, best->unit);
}

bool Impossible(Quantity quantity, const Decimal& value)
{
    return !CanBe(Describe(quantity), value.value());
}

SolutionLine AnswerLine(std::string_view symbol, Quantity quantity, const Value& value)
{
    if (Impossible(quantity, value.number))
        return { LineRole::Answer,
            "Відповідь: за таких умов задача не має розв'язку: "
                + Cannot(Describe(quantity), value.number.value()) + "." };
    return { LineRole::Answer,
        "Відповідь: " + std::string(symbol) + Is(value) + Amount(value.number, quantity)
            + Converted(quantity, value.number) + "." };
}

std::string NameOf(std::size_t substance) { return InLowerCase(SubstanceTable[substance].Name); }

namespace {
    // Bodies of the same kind: metals, liquids, other solids.
    int kindOf(const tdani& substance) { return substance.metal ? 0 : IsLiquid(substance) ? 1 : 2; }

    // The rows of that kind nearest to c, in table order (as NearestSubstances, within a kind).
    std::vector<std::size_t> nearestLike(double c, std::size_t like)
    {
        std::vector<std::size_t> nearest;
        if (!std::isfinite(c))
            return nearest;
        const double rounded = std::nearbyint(c);
        double best = 10000;
        for (std::size_t row = 0; row < SubstanceTable.size(); ++row) {
            if (kindOf(SubstanceTable[row]) != kindOf(SubstanceTable[like]))
                continue;
            const double distance = std::fabs(rounded - TaskCapacity(SubstanceTable[row]));
            if (distance < best) {
                best = distance;
                nearest.assign(1, row);
            } else if (distance == best && !nearest.empty()) {
                nearest.push_back(row);
            }
        }
        return nearest;
    }
} // namespace

std::string NearestSubstanceLine(double c, std::optional<std::size_t> like)
{
    // A task's page (which names the kind) speaks of the capacities the tasks state.
    const auto capacity = [&like](std::size_t row) {
        return like ? TaskCapacity(SubstanceTable[row]) : SubstanceTable[row].C;
    };
    std::vector<std::size_t> nearest
        = like && *like < SubstanceTable.size() ? nearestLike(c, *like) : NearestSubstances(c);
    if (nearest.empty())
        return "У таблиці немає речовини з такою питомою теплоємністю.";
    // Rows of equal c share their value: "залізо, нікель, сталь — 460 Дж/(кг·°C)".
    std::stable_sort(nearest.begin(), nearest.end(),
        [&](std::size_t a, std::size_t b) { return capacity(a) < capacity(b); });
    std::string text = nearest.size() == 1
        ? "Найближча за питомою теплоємністю речовина в таблиці: "
        : "Найближчі за питомою теплоємністю речовини в таблиці: ";
    for (std::size_t at = 0; at < nearest.size(); ++at) {
        text += NameOf(nearest[at]);
        const bool last = at + 1 == nearest.size();
        if (last || capacity(nearest[at + 1]) != capacity(nearest[at])) {
            text += " — " + Amount(Decimal::Of(capacity(nearest[at])), Quantity::c);
            text += last ? "." : "; ";
        } else {
            text += ", ";
        }
    }
    return text;
}

namespace {
    // The change of state a body of the substance has gone past at temperature t: its freezing
    // point below, its melting, boiling or softening point above; null where it keeps its state.
    const Change* ChangePassed(const tdani& row, double t)
    {
        if (!row.freezes.words.empty() && t < row.freezes.at)
            return &row.freezes;
        if (!row.changes.words.empty() && t > row.changes.at)
            return &row.changes;
        return nullptr;
    }
} // namespace

std::optional<std::string> StateRemark(std::size_t substance, const Decimal& temperature)
{
    const tdani& row = SubstanceTable[substance];
    const Change* change = ChangePassed(row, temperature.value());
    if (!change)
        return std::nullopt;
    return std::string(row.Name) + " " + std::string(change->words) + " за температури "
        + Amount(Decimal::Of(change->at), Quantity::t1) + ", тож за "
        + Amount(temperature, Quantity::t1) + " питома теплоємність із таблиці вже не годиться.";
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

std::optional<std::string> StateNote(std::size_t substance, double t1, double t2)
{
    if (substance >= SubstanceTable.size())
        return std::nullopt;
    const tdani& row = SubstanceTable[substance];
    const Change* change = ChangePassed(row, t1);
    if (!change)
        change = ChangePassed(row, t2);
    if (!change)
        return std::nullopt;
    return std::string(row.Name) + " " + std::string(change->words) + " за "
        + Amount(Decimal::Of(change->at), Quantity::t1)
        + " — формула цього не враховує. Див. «Зміна агрегатного стану».";
}

} // namespace physics::page

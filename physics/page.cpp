// SPDX-License-Identifier: MIT
#include "physics/page.h"

#include "physics/substances.h"

#include <algorithm>
#include <cmath>

namespace physics::page {

namespace {
    // A mass in kilograms is written out to a milligram, a volume in cubic metres to a
    // millilitre.
    constexpr int SmallestMass = -6;

    // The double's own noise: digits from the eleventh on.
    constexpr int MeaningfulDigits = 10;
    constexpr int ExactDigits = 4;
    constexpr int RoundedDigits = 3;
} // namespace

Value Computed(double value)
{
    const Decimal exact = Decimal::Of(value).roundedToDigits(MeaningfulDigits);
    if (int(exact.digits().size()) <= ExactDigits)
        return { exact, false };
    const int integerDigits = exact.power() + 1;
    const Decimal rounded = exact.roundedToDigits(std::max(RoundedDigits, integerDigits));
    return { rounded, rounded != exact };
}

std::string Is(bool rounded) { return rounded ? "\u00A0≈ " : "\u00A0= "; }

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
    if (!number.negative())
        return Amount(number, unit);
    // Appended piece by piece: GCC 12 at -O3 takes "(" + text + ")" for an overlapping copy.
    std::string bracketed = "(";
    bracketed += Amount(number, unit);
    bracketed += ')';
    return bracketed;
}

std::string Factor(const Decimal& number, Quantity quantity)
{
    if (!number.negative())
        return Amount(number, quantity);
    std::string bracketed = "(";
    bracketed += Amount(number, quantity);
    bracketed += ')';
    return bracketed;
}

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

std::string Converted(Quantity quantity, const Decimal& value)
{
    const Decimal printed = AsPrinted(value);
    if (printed.isZero() || printed.negative())
        return {};
    // Heat from a thousand joules on in kilojoules, from a million in megajoules, as long as
    // that needs no power of ten (below 10¹⁵ J); a mass below a kilogram in grams, a volume
    // below a cubic metre in litres.
    const UnitRow* best = nullptr;
    for (const UnitRow& unit : OtherUnits) {
        if (unit.quantity != quantity || (best && unit.power < best->power))
            continue;
        if (unit.power > 0 ? printed.power() >= unit.power && printed.power() < 15
                           : printed.power() < 0)
            best = &unit;
    }
    if (!best)
        return {};
    // In the larger unit, what has more digits than four keeps three: "≈ 2,62 МДж".
    const Decimal scaled = printed.scaled(-best->power);
    const bool rounded = scaled.digits().size() > std::size_t(ExactDigits);
    return Is(rounded)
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
                + std::string(Describe(quantity).cannot) + "." };
    return { LineRole::Answer,
        "Відповідь: " + std::string(symbol) + Is(value) + Amount(value.number, quantity)
            + Converted(quantity, value.number) + "." };
}

std::string NameOf(std::size_t substance) { return InLowerCase(SubstanceTable[substance].Name); }

std::optional<std::string> StateRemark(std::size_t substance, const Decimal& temperature)
{
    const tdani& row = SubstanceTable[substance];
    const double t = temperature.value();
    const Change* change = nullptr;
    if (!row.freezes.words.empty() && t < row.freezes.at)
        change = &row.freezes;
    else if (!row.changes.words.empty() && t > row.changes.at)
        change = &row.changes;
    if (!change)
        return std::nullopt;
    return std::string(row.Name) + " " + std::string(change->words) + " за температури "
        + Amount(Decimal::Of(change->at), Quantity::t1) + ", тож за "
        + Amount(temperature, Quantity::t1) + " питома теплоємність із таблиці вже не годиться.";
}

} // namespace physics::page

// SPDX-License-Identifier: MIT
#pragma once

// What the worked pages of the heat balance, of burning fuel and of a heater share: numbers
// with their units, written as a pupil writes them in a notebook.

#include "physics/quantities.h"
#include "physics/textbook.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace physics::notebook {

// Between a number and its unit, and inside a bracketed difference: the line never breaks
// there.
inline constexpr std::string_view NoBreak = "\u00A0";

// A value the page computes, as it writes it: as computed where that takes at most five
// significant digits, otherwise rounded, to three significant digits (a temperature to tenths
// of a degree). The double's own noise (0,1 + 0,2) is no rounding.
struct Figure {
    Decimal number;
    bool rounded;
    // " = " before a value as computed, " ≈ " before a rounded one.
    std::string_view is() const { return rounded ? " ≈ " : " = "; }
};
Figure Computed(double value, Quantity quantity);
// A given value: as it was typed or stated.
Decimal GivenValue(double value);

// A number and its unit: "20 °C", "4200 Дж/(кг·°C)".
std::string Amount(const Decimal& number, std::string_view unit);
std::string Amount(const Decimal& number, Quantity quantity);
// The same after the first term of a formula: a negative value in brackets, "(−5 °C)".
std::string Factor(const Decimal& number, std::string_view unit);
std::string Factor(const Decimal& number, Quantity quantity);
// A difference of two temperatures in brackets, kept on one line: "(56 °C − 20 °C)".
std::string Difference(const Decimal& minuend, const Decimal& subtrahend);

// The unit of the product c·m of a body, the heat it takes per degree: "Дж/°C".
std::string PerDegree();

// "100 %", kept on one line.
std::string Hundred();

// What the answer adds to a value in the formula's unit, as a teacher writes it: a heat from
// 1000 J on in kJ or MJ (" = 6,05 МДж"), a mass below a kilogram in grams (" = 83 г"), a heat of
// combustion in МДж/кг as the tables print it (" = 27 МДж/кг"); nothing for other values.
std::string InLargerOrSmallerUnit(const Decimal& value, Quantity quantity);

// For a specific heat found: the listed substances nearest to it, "Найближча за питомою
// теплоємністю речовина в таблиці: мідь — 380 Дж/(кг·°C).", or that there is none.
std::string NearestSubstanceLine(double c);

// What a teacher points out where water or ice goes beyond the temperatures at which it stays
// water or ice, which an equation without melting and boiling cannot follow; none otherwise.
// `substance` is a row of SubstanceTable; the body's temperatures lie from `coldest` to
// `hottest`.
std::optional<std::string> StateRemark(std::size_t substance, double coldest, double hottest);

} // namespace physics::notebook

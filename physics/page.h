// SPDX-License-Identifier: MIT
#pragma once

// How a worked solution writes its numbers, for the calculator's pages and the practice tasks'
// alike: a value given as it was given, a value computed to the digits a teacher keeps, each
// number joined to its unit, and a line that breaks only after "=" or "≈".

#include "physics/quantities.h"
#include "physics/solution.h"
#include "physics/textbook.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace physics::page {

inline constexpr std::string_view NoBreak = "\u00A0";
// An invisible character that keeps the characters on either side of it on one line.
inline constexpr std::string_view WordJoiner = "\u2060";
// The signs of an operation inside a term, which never starts a new line.
inline constexpr std::string_view Times = "\u00A0·\u00A0";
inline constexpr std::string_view Over = "\u00A0/\u00A0";
inline constexpr std::string_view Plus = "\u00A0+\u00A0";
inline constexpr std::string_view Minus = "\u00A0−\u00A0";

// A number on the page and whether it is rounded.
struct Value {
    Decimal number;
    bool rounded = false;
};

// A value computed on the way, as a teacher writes it: exactly where its decimal has at most
// four significant digits (the double's noise from the eleventh digit on is not a digit), else
// rounded to three, but never within its integer part: 0,034 кг, 20,8 °C, 89 351 Дж.
Value Computed(double value);

// What joins a calculation to its value: " = ", or " ≈ " for a rounded one; the line may break
// after it, never before.
std::string Is(bool rounded);
inline std::string Is(const Value& value) { return Is(value.rounded); }

// A unit that no line breaks inside: "Дж/(кг·°C)" with a word joiner after its slash.
std::string Unbroken(std::string_view unit);

// A number with its unit, never broken apart: "20 °C", "4200 Дж/(кг·°C)". A quantity's own unit
// comes from its row; a mass is written out down to a milligram (0,0005 кг), a volume to a
// millilitre.
std::string Amount(const Decimal& number, std::string_view unit);
std::string Amount(const Decimal& number, Quantity quantity);
// The same after a formula's first term: a negative one in brackets, "(−20 °C)".
std::string Factor(const Decimal& number, std::string_view unit);
std::string Factor(const Decimal& number, Quantity quantity);

// A value the statement gives in another unit, written as given: "500 г".
std::string Written(const Stated& stated);
// The value in the quantity's own unit: 0,5 кг of "500 г".
Decimal InOwnUnit(const Stated& stated);

// The value in larger (or smaller) units as the answer adds it: " = 672 кДж" of Q = 672 000 Дж,
// " ≈ 89,4 кДж" of Q = 89 351 Дж (more than four digits keep three), " = 34 г" of
// m = 0,034 кг; nothing where none is worth adding.
std::string Converted(Quantity quantity, const Decimal& value);

// The answer line: "Відповідь: m ≈ 0,034 кг = 34 г.", or, for a value the quantity cannot
// have, "Відповідь: за таких умов задача не має розв'язку: маса тіла може бути лише додатною."
SolutionLine AnswerLine(std::string_view symbol, Quantity quantity, const Value& value);
bool Impossible(Quantity quantity, const Decimal& value);

// What a teacher says of a temperature at which the substance is no longer in the state its
// capacity is given for: "Вода кипить за температури 100 °C, тож за 150 °C питома
// теплоємність із таблиці вже не годиться."; nothing where it keeps its state.
std::optional<std::string> StateRemark(std::size_t substance, const Decimal& temperature);

// The substance's name in the middle of a sentence: "вода".
std::string NameOf(std::size_t substance);

// The values of the heating formula on a page, by quantity: the given ones as given, the sought
// one as found.
struct HeatingValues {
    std::array<Decimal, Quantities.size()> values;
    const Decimal& operator[](Quantity quantity) const { return values[std::size_t(quantity)]; }
    void set(Quantity quantity, const Decimal& value) { values[std::size_t(quantity)] = value; }
};

// A line of "Дано:": "m = 500 г = 0,5 кг", the value as `stated` writes it for that body, if it
// does, then in the quantity's own unit.
std::string GivenText(std::string_view name, Quantity quantity, const Decimal& value,
    const std::vector<Stated>& stated, int body);

// The lines that find the solution's sought quantity by Q = c·m·(t₂ − t₁) (or Δt = Q / (c·m)):
// the law, the formula solved for it, and the numbers put in; the value found, as written.
Value HeatingSteps(
    std::vector<SolutionLine>& lines, const HeatingValues& values, const Solution& solution);

// What a teacher points out on such a page: a given value that cannot be (and nothing more), or
// a sign of the heat that does not fit the change of temperature, or heat given off (unless the
// task says so itself, `released`); then a state the substance is not in.
std::vector<std::string> HeatingRemarks(const HeatingValues& values, Quantity sought,
    std::optional<std::size_t> substance, bool released);

} // namespace physics::page

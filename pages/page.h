// SPDX-License-Identifier: MIT
#pragma once

// How a worked solution writes its numbers, for every page the program works: the heating
// formula's (the solvers' and the heating tasks'), and the heat balance's, burning fuel's and a
// heater's. A value given is written as it was given, a value computed to the digits a teacher
// keeps, each number joined to its unit, and a unit never broken at its slash.
//
// The pages come in two styles, which differ in the digits they keep and in where a line may
// break (see Style); everything else they write alike.

#include "pages/solution.h"
#include "physics/quantities.h"
#include "physics/textbook.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace physics::page {

// Between a number and its unit, and inside a bracketed difference: the line never breaks there.
inline constexpr std::string_view NoBreak = "\u00A0";
// An invisible character that keeps the characters on either side of it on one line.
inline constexpr std::string_view WordJoiner = "\u2060";
// The signs of an operation inside a term, which never starts a new line.
inline constexpr std::string_view Times = "\u00A0·\u00A0";
inline constexpr std::string_view Over = "\u00A0/\u00A0";
inline constexpr std::string_view Plus = "\u00A0+\u00A0";
inline constexpr std::string_view Minus = "\u00A0−\u00A0";

// How a page writes the values it computes.
enum class Style {
    // The heating formula's pages: a value exact where it has at most four significant digits,
    // else rounded to three but never within its integer part (0,034 кг, 20,8 °C, 89 351 Дж);
    // a line breaks only after "=" or "≈", never before.
    Heating,
    // The pages of the heat balance, of burning fuel and of a heater: exact up to five
    // significant digits, else three, a temperature from 100 °C on to tenths of a degree
    // (20,834 °C, 89 400 Дж, 321,4 °C); a line may break at any plain space between terms.
    Exchange,
};

// A number on the page and whether it is rounded.
using Value = Figure;

// A value computed on the way, as a teacher writes it in the page's style (the double's noise
// from the eleventh digit on is not a digit). `quantity` tells a temperature, which the
// exchange pages keep to tenths.
Value Computed(double value, Style style = Style::Heating, Quantity quantity = Quantity::Q);

// A computed value without the double's residue (physics/textbook.h).
using physics::Meaningful;

// An answer as the answer line and the key write it: at most three significant digits, never
// rounded within its integer part (Q ≈ 838 Дж, m ≈ 0,158 кг, Q = 7812 Дж); a temperature or its
// change to tenths (θ ≈ 55,6 °C).
Value Answered(double value, Quantity quantity);

// What joins a calculation to its value: " = ", or " ≈ " for a rounded one; on the heating
// pages the line may break after it, never before.
std::string Is(bool rounded, Style style = Style::Heating);
inline std::string Is(const Value& value, Style style = Style::Heating)
{
    return Is(value.rounded, style);
}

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
// A difference of two temperatures in brackets, kept on one line: "(56 °C − 20 °C)".
std::string Difference(const Decimal& minuend, const Decimal& subtrahend);
// The unit of the product c·m of a body, the heat it takes per degree: "Дж/°C".
std::string PerDegree();
// "100 %", kept on one line.
std::string Hundred();

// A value the statement gives in another unit, written as given: "500 г".
std::string Written(const Stated& stated);
// The value in the quantity's own unit: 0,5 кг of "500 г".
Decimal InOwnUnit(const Stated& stated);

// The value in a larger (or smaller) unit as the answer adds it: a heat from 1000 J on in kJ or
// MJ, a mass below a kilogram in grams, a volume below a cubic metre in litres, a heat of
// combustion in МДж/кг as the tables print it; nothing where none is worth adding. The heating
// pages keep three digits of more than four: " = 672 кДж" of Q = 672 000 Дж, " ≈ 89,4 кДж" of
// Q = 89 351 Дж, " = 34 г" of m = 0,034 кг; the exchange pages write the digits they kept:
// " = 89,351 кДж", " = 27 МДж/кг".
std::string Converted(Quantity quantity, const Decimal& value, Style style = Style::Heating);

// The answer line: "Відповідь: m ≈ 0,034 кг = 34 г.", or, for a value the quantity cannot
// have, "Відповідь: за таких умов задача не має розв'язку: маса тіла може бути лише додатною."
SolutionLine AnswerLine(std::string_view symbol, Quantity quantity, const Value& value);
bool Impossible(Quantity quantity, const Decimal& value);

// What a teacher says on a heating page of a temperature at which the substance is no longer in
// the state its capacity is given for: "Вода кипить за температури 100 °C, тож за 150 °C
// питома теплоємність із таблиці вже не годиться."; nothing where it keeps its state.
std::optional<std::string> StateRemark(std::size_t substance, const Decimal& temperature);
// What a teacher points out on an exchange page where water or ice goes beyond the temperatures
// at which it stays water or ice, which an equation without melting and boiling cannot follow;
// none otherwise. `substance` is a row of SubstanceTable; the body's temperatures lie from
// `coldest` to `hottest`.
std::optional<std::string> StateRemark(std::size_t substance, double coldest, double hottest);
// What a solver's window shows beside its result where the body's temperatures t₁ and t₂ go
// past a change of the substance's state, as StateRemark's first form tells it, in short, with
// the window that follows the body across it: "Вода кипить за 100 °C — формула цього не
// враховує. Див. «Зміна агрегатного стану»."; none where the body keeps its state.
std::optional<std::string> StateNote(std::size_t substance, double t1, double t2);

// The substance's name in the middle of a sentence: "вода".
std::string NameOf(std::size_t substance);

// For a specific heat found: the listed substances nearest to it, "Найближча за питомою
// теплоємністю речовина в таблиці: мідь — 380 Дж/(кг·°C).", or that there is none.
// Where `like` names a substance, only those of its kind are looked among: metals for a metal,
// liquids for a liquid, other solids for another solid.
std::string NearestSubstanceLine(double c, std::optional<std::size_t> like = std::nullopt);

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

// What an exchange page writes its numbers with, to bring in beside the steps' arithmetic in one
// using-directive (the whole of page:: would hide the steps' Times and Minus behind its signs).
namespace exchange {
    using page::Amount;
    using page::Computed;
    using page::Converted;
    using page::Factor;
    using page::Is;
    using page::Value;
    inline constexpr Style Exchange = Style::Exchange;
} // namespace exchange

} // namespace physics::page

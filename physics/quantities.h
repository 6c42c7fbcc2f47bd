// SPDX-License-Identifier: MIT
#pragma once

// The quantities the program reads, computes and names, one row each: how the windows write
// them, how a screen reader and an error box speak of them, and which values they cannot take.
// Every window, page and verdict takes its words for a quantity from here.

#include "physics/words.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace physics {

// The five quantities of the heating formula Q = c·m·(t₂ − t₁) first, in this order, then those
// the practice tasks add.
enum class Quantity {
    Q, // quantity of heat
    m, // mass
    c, // specific heat capacity
    t1, // initial temperature
    t2, // final temperature
    Dt, // change of temperature t₂ − t₁
    V, // volume
    q, // specific heat of combustion
    eta, // efficiency
    theta, // the common final temperature of bodies that exchange heat
    rho, // density
    n, // a ratio: how many times one value is larger than another
    lambda, // specific heat of fusion
    r, // specific heat of vaporisation
    A, // useful work of an engine
    P, // power
    time, // time
};

// The quantities of the heating formula, the ones a solver finds.
inline constexpr std::array<Quantity, 5> HeatingQuantities {
    Quantity::Q,
    Quantity::m,
    Quantity::c,
    Quantity::t1,
    Quantity::t2,
};

// A term of a calculation: one of the quantities, or a value computed on the way to the sought
// one. A failure names the term that caused it.
enum class Term {
    None, // not known: the failure did not arise in a formula
    Q,
    m,
    c,
    t1,
    t2,
    Dt,
    V,
    q,
    eta,
    theta,
    rho,
    n,
    lambda,
    r,
    A,
    P,
    time,
    Difference, // t₂ − t₁
    CapacityTimesDifference, // c·(t₂ − t₁)
    MassTimesDifference, // m·(t₂ − t₁)
    MassTimesCapacity, // m·c
    HeatPerMassTimesCapacity, // Q / (m·c)
    CapacitySum, // c₁·m₁ + c₂·m₂ (+ c₃·m₃) of bodies that exchange heat
    WeightedSum, // c₁·m₁·t₁ + c₂·m₂·t₂ (+ c₃·m₃·t₃)
    BodyDifference, // θ − tₖ of one of the bodies
    ProductOfGiven, // a product of given values, none of them zero, too small for a double
};

struct Given;

struct QuantityRow {
    Quantity quantity;
    Term term; // the term a failure names
    std::string_view key; // the quantity in a formula's pattern: "{t1}" (see Formula)
    std::string_view symbol; // as the windows write it: "t₁"
    std::string_view unit; // the unit a value is typed and shown in: "°C"
    std::string_view name; // in words, as a sentence goes on: "початкова температура"
    std::string_view accusative; // the same as an object: "початкову температуру"
    Gender gender; // of the name, for the words that agree with it
    // An entry's description, what a screen reader says after its name: "Початкова
    // температура тіла, °C".
    std::string_view description;
    // The unit in the locative plural, as a verdict says a value is written in it: "джоулях";
    // empty where no task asks the quantity so.
    std::string_view units;
    // The values it can have: from `lowest` up (a mass above 0, a temperature not below
    // absolute zero), to `highest` (an efficiency to 100 %); `lowest` itself not where `strict`.
    // `cannot` says why a value outside them cannot be (a clause, as an answer goes on:
    // "маса тіла може бути лише додатною"), `beyond` what a teacher says of such a value in the
    // given ones. No bounds where `cannot` is empty.
    double lowest;
    double highest;
    bool strict;
    std::string_view cannot;
    std::string_view beyond;
};

inline constexpr double Unbounded = 1e308;
inline constexpr double AbsoluteZero = -273.15; // °C

inline constexpr std::array<QuantityRow, 17> Quantities { {
    { Quantity::Q, Term::Q, "Q", "Q", "Дж", "кількість теплоти", "кількість теплоти",
        Gender::Feminine, "Кількість теплоти, Дж", "джоулях", -Unbounded, Unbounded, false, "",
        "" },
    { Quantity::m, Term::m, "m", "m", "кг", "маса", "масу", Gender::Feminine, "Маса тіла, кг",
        "кілограмах", 0, Unbounded, true, "маса тіла може бути лише додатною",
        "Маса тіла може бути лише додатною: перевірте знаки в умові задачі." },
    { Quantity::c, Term::c, "c", "c", "Дж/(кг·°C)", "питома теплоємність", "питому теплоємність",
        Gender::Feminine, "Питома теплоємність речовини, Дж/(кг·°C)", "", 0, Unbounded, true,
        "питома теплоємність може бути лише додатною",
        "Питома теплоємність може бути лише додатною: перевірте знаки в умові задачі." },
    { Quantity::t1, Term::t1, "t1", "t₁", "°C", "початкова температура", "початкову температуру",
        Gender::Feminine, "Початкова температура тіла, °C", "", AbsoluteZero, Unbounded, false,
        "температура не може бути нижчою за абсолютний нуль (−273,15\u00A0°C)",
        "Температура не може бути нижчою за абсолютний нуль (−273,15\u00A0°C): перевірте умову "
        "задачі." },
    { Quantity::t2, Term::t2, "t2", "t₂", "°C", "кінцева температура", "кінцеву температуру",
        Gender::Feminine, "Кінцева температура тіла, °C", "", AbsoluteZero, Unbounded, false,
        "температура не може бути нижчою за абсолютний нуль (−273,15\u00A0°C)",
        "Температура не може бути нижчою за абсолютний нуль (−273,15\u00A0°C): перевірте умову "
        "задачі." },
    { Quantity::Dt, Term::Dt, "Dt", "Δt", "°C", "зміна температури", "зміну температури",
        Gender::Feminine, "Зміна температури тіла, °C", "", -Unbounded, Unbounded, false, "", "" },
    { Quantity::V, Term::V, "V", "V", "м³", "об'єм", "об'єм", Gender::Masculine, "Об'єм рідини, м³",
        "кубічних метрах", 0, Unbounded, true, "об'єм може бути лише додатним",
        "Об'єм може бути лише додатним: перевірте знаки в умові задачі." },
    { Quantity::q, Term::q, "q", "q", "Дж/кг", "питома теплота згоряння", "питому теплоту згоряння",
        Gender::Feminine, "Питома теплота згоряння палива, Дж/кг", "", 0, Unbounded, true,
        "питома теплота згоряння може бути лише додатною",
        "Питома теплота згоряння не може бути від'ємною: перевірте умову задачі." },
    { Quantity::eta, Term::eta, "eta", "η", "%", "коефіцієнт корисної дії",
        "коефіцієнт корисної дії", Gender::Masculine, "Коефіцієнт корисної дії, %", "", 0, 100,
        false, "коефіцієнт корисної дії не може бути від'ємним або більшим за 100\u00A0%",
        "Коефіцієнт корисної дії не може бути від'ємним або більшим за 100\u00A0%: у будь-якому "
        "нагрівнику частина теплоти втрачається." },
    { Quantity::theta, Term::theta, "theta", "θ", "°C", "кінцева температура",
        "кінцеву температуру", Gender::Feminine, "Спільна кінцева температура тіл, °C", "",
        AbsoluteZero, Unbounded, false,
        "температура не може бути нижчою за абсолютний нуль (−273,15\u00A0°C)",
        "Температура не може бути нижчою за абсолютний нуль (−273,15\u00A0°C): перевірте умову "
        "задачі." },
    { Quantity::rho, Term::rho, "rho", "ρ", "кг/м³", "густина", "густину", Gender::Feminine,
        "Густина речовини, кг/м³", "", 0, Unbounded, true, "густина може бути лише додатною",
        "Густина може бути лише додатною: перевірте умову задачі." },
    { Quantity::n, Term::n, "n", "n", "", "відношення", "відношення", Gender::Neuter,
        "У скільки разів одне значення більше за інше", "", -Unbounded, Unbounded, false, "", "" },
    { Quantity::lambda, Term::lambda, "lambda", "λ", "Дж/кг", "питома теплота плавлення",
        "питому теплоту плавлення", Gender::Feminine, "Питома теплота плавлення речовини, Дж/кг",
        "", 0, Unbounded, true, "питома теплота плавлення може бути лише додатною",
        "Питома теплота плавлення може бути лише додатною: перевірте умову задачі." },
    { Quantity::r, Term::r, "r", "r", "Дж/кг", "питома теплота пароутворення",
        "питому теплоту пароутворення", Gender::Feminine,
        "Питома теплота пароутворення речовини, Дж/кг", "", 0, Unbounded, true,
        "питома теплота пароутворення може бути лише додатною",
        "Питома теплота пароутворення може бути лише додатною: перевірте умову задачі." },
    { Quantity::A, Term::A, "A", "A", "Дж", "корисна робота", "корисну роботу", Gender::Feminine,
        "Корисна робота двигуна, Дж", "джоулях", 0, Unbounded, false,
        "корисна робота не може бути від'ємною",
        "Корисна робота не може бути від'ємною: перевірте умову задачі." },
    { Quantity::P, Term::P, "P", "P", "Вт", "потужність", "потужність", Gender::Feminine,
        "Потужність двигуна, Вт", "ватах", 0, Unbounded, true, "потужність може бути лише додатною",
        "Потужність може бути лише додатною: перевірте умову задачі." },
    { Quantity::time, Term::time, "time", "t", "с", "час", "час", Gender::Masculine,
        "Час роботи, с", "секундах", 0, Unbounded, true, "час може бути лише додатним",
        "Час може бути лише додатним: перевірте умову задачі." },
} };

// Whether a value is one the quantity can have.
constexpr bool CanBe(const QuantityRow& row, double value)
{
    return row.cannot.empty()
        || (value <= row.highest && (row.strict ? value > row.lowest : value >= row.lowest));
}

// Whether a value is above what the program calculates with (10³⁰⁸) for a quantity bounded by
// nothing else above: a value it cannot have for being too large, not for its lower bound.
constexpr bool TooLarge(const QuantityRow& row, double value)
{
    return !row.cannot.empty() && row.highest == Unbounded && value > row.highest;
}

// Why a value the quantity cannot have cannot be, as a clause that an answer goes on with: its
// row's `cannot`, or, where it is TooLarge, that it is too large for the program ("маса
// завелика: програма обчислює лише зі значеннями до 10³⁰⁸ кг").
std::string Cannot(const QuantityRow& row, double value);
// The same as a teacher says it of a given value: the row's `beyond`, or the too large clause
// as a sentence.
std::string Beyond(const QuantityRow& row, double value);

// A unit a task may write a quantity in besides its own: a value in it is the value in the
// quantity's unit times 10 to `power` ("200 г" is 0,2 кг).
struct UnitRow {
    Quantity quantity;
    std::string_view unit;
    int power;
    std::string_view units; // "грамах", as a verdict says a value is written in it
};

inline constexpr std::array<UnitRow, 6> OtherUnits { {
    { Quantity::Q, "кДж", 3, "кілоджоулях" },
    { Quantity::Q, "МДж", 6, "мегаджоулях" },
    { Quantity::A, "МДж", 6, "мегаджоулях" },
    { Quantity::m, "г", -3, "грамах" },
    { Quantity::V, "л", -3, "літрах" },
    { Quantity::V, "мл", -6, "мілілітрах" },
} };

// The unit the school tables give a heat of combustion in (q in it is q in Дж/кг times 10⁻⁶):
// pages write q so beside the formula's unit, and a pupil may type it so.
inline constexpr UnitRow TableHeatOfCombustion { Quantity::q, "МДж/кг", 6,
    "мегаджоулях на кілограм" };
// The unit the reference tables give the specific heats of fusion and of vaporisation in, as
// the school tables print them.
inline constexpr UnitRow TableHeatOfFusion { Quantity::lambda, "кДж/кг", 3,
    "кілоджоулях на кілограм" };
inline constexpr UnitRow TableHeatOfVaporisation { Quantity::r, "кДж/кг", 3,
    "кілоджоулях на кілограм" };

// The row of OtherUnits with that unit; null for none.
constexpr const UnitRow* FindUnit(std::string_view unit)
{
    for (const UnitRow& row : OtherUnits)
        if (row.unit == unit)
            return &row;
    return nullptr;
}

// The row of a quantity.
constexpr const QuantityRow& Describe(Quantity quantity)
{
    return Quantities[std::size_t(quantity)];
}

// The quantity a term stands for; none for a value computed on the way.
constexpr const QuantityRow* Describe(Term term)
{
    for (const QuantityRow& row : Quantities)
        if (row.term == term)
            return &row;
    return nullptr;
}

// Where Given holds a quantity of the heating formula; null for the others.
double Given::*Member(Quantity quantity);

// The symbol with an index as a subscript: "m₁", "c₂" (index 1 to 9).
std::string Indexed(std::string_view symbol, int index);

// A formula or a phrase with its quantities written by key in braces, "{Q} = {c}·{m}·({t2} −
// {t1})", an index after the key for one of two bodies ("{c1}"), as the windows write them:
// "Q = c·m·(t₂ − t₁)"; its spaces no-break ones, so that a page's line breaks only where the
// text asks (after "=", after a comma). A key no row has is a fault of the text:
// std::logic_error.
std::string Formula(std::string_view pattern);
// The same in a sentence: its spaces are no-break ones only next to a sign of an operation
// ("{t2} − {t1}" stays whole), so that the sentence wraps as text does.
std::string Phrase(std::string_view pattern);

} // namespace physics

// SPDX-License-Identifier: MIT
#pragma once

// The quantities the program reads, computes and names, one row each: how the windows write
// them, how a screen reader and an error box speak of them, and which values they cannot take.
// Every window, page and verdict takes its words for a quantity from here.

#include "physics/words.h"

#include <array>
#include <cstddef>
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
    std::string_view symbol; // as the windows write it: "t₁"
    std::string_view unit; // the unit a value is typed and shown in: "°C"
    std::string_view name; // in words, as a sentence goes on: "початкова температура"
    Gender gender; // of the name, for the words that agree with it
    // An entry's description, what a screen reader says after its name: "Початкова
    // температура тіла, °C".
    std::string_view description;
    // The values it can have: from `lowest` up (a mass not below 0, a temperature not below
    // absolute zero), to `highest` (an efficiency to 100 %); `beyond` is what a teacher says of
    // a value outside them. No bounds where `beyond` is empty.
    double lowest;
    double highest;
    std::string_view beyond;
};

inline constexpr double Unbounded = 1e308;
inline constexpr double AbsoluteZero = -273.15; // °C

inline constexpr std::array<QuantityRow, 10> Quantities { {
    { Quantity::Q, Term::Q, "Q", "Дж", "кількість теплоти", Gender::Feminine,
        "Кількість теплоти, Дж", -Unbounded, Unbounded, "" },
    { Quantity::m, Term::m, "m", "кг", "маса", Gender::Feminine, "Маса тіла, кг", 0, Unbounded,
        "Маса не може бути від'ємною: перевірте знаки в умові задачі." },
    { Quantity::c, Term::c, "c", "Дж/(кг·°C)", "питома теплоємність", Gender::Feminine,
        "Питома теплоємність речовини, Дж/(кг·°C)", 0, Unbounded,
        "Питома теплоємність не може бути від'ємною: перевірте знаки в умові задачі." },
    { Quantity::t1, Term::t1, "t₁", "°C", "початкова температура", Gender::Feminine,
        "Початкова температура тіла, °C", AbsoluteZero, Unbounded,
        "Температура не може бути нижчою за абсолютний нуль (−273,15 °C): перевірте умову "
        "задачі." },
    { Quantity::t2, Term::t2, "t₂", "°C", "кінцева температура", Gender::Feminine,
        "Кінцева температура тіла, °C", AbsoluteZero, Unbounded,
        "Температура не може бути нижчою за абсолютний нуль (−273,15 °C): перевірте умову "
        "задачі." },
    { Quantity::Dt, Term::Dt, "Δt", "°C", "зміна температури", Gender::Feminine,
        "Зміна температури тіла, °C", -Unbounded, Unbounded, "" },
    { Quantity::V, Term::V, "V", "м³", "об'єм", Gender::Masculine, "Об'єм рідини, м³", 0, Unbounded,
        "Об'єм не може бути від'ємним: перевірте знаки в умові задачі." },
    { Quantity::q, Term::q, "q", "Дж/кг", "питома теплота згоряння", Gender::Feminine,
        "Питома теплота згоряння палива, Дж/кг", 0, Unbounded,
        "Питома теплота згоряння не може бути від'ємною: перевірте умову задачі." },
    { Quantity::eta, Term::eta, "η", "%", "коефіцієнт корисної дії", Gender::Masculine,
        "Коефіцієнт корисної дії, %", 0, 100,
        "Коефіцієнт корисної дії не може бути від'ємним або більшим за 100 %: у будь-якому "
        "нагрівнику частина теплоти втрачається." },
    { Quantity::theta, Term::theta, "θ", "°C", "кінцева температура", Gender::Feminine,
        "Спільна кінцева температура тіл, °C", AbsoluteZero, Unbounded,
        "Температура не може бути нижчою за абсолютний нуль (−273,15 °C): перевірте умову "
        "задачі." },
} };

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

} // namespace physics

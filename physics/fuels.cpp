// SPDX-License-Identifier: MIT
#include "physics/fuels.h"

#include <algorithm>
#include <stdexcept>

namespace physics {

// The values of the table of specific heats of combustion that school physics prints (the
// 8th-grade textbooks and problem books, in МДж/кг, rounded to two significant digits): the
// lower heats of combustion, the water formed leaving as vapour. For fuels of natural origin
// (wood, peat, coal, natural gas) handbooks give a range; a school table gives these.
// The amounts a task burns are the problem books' (g): grams of spirit or gunpowder, kilograms
// of wood, coal and petrol.
const std::array<Fuel, 13> FuelTable { {
    { "Антрацит", "антрациту", 30e6, 1000, 100'000, 1 },
    { "Бензин", "бензину", 46e6, 100, 50'000, 3 },
    { "Водень", "водню", 120e6, 10, 2000, 1 },
    { "Гас", "гасу", 46e6, 50, 20'000, 2 },
    { "Деревне вугілля", "деревного вугілля", 34e6, 500, 20'000, 1 },
    { "Дизельне пальне", "дизельного пального", 42e6, 1000, 100'000, 2 },
    { "Дрова сухі", "сухих дров", 10e6, 1000, 100'000, 3 },
    { "Кам'яне вугілля", "кам'яного вугілля", 27e6, 1000, 200'000, 3 },
    { "Нафта", "нафти", 44e6, 1000, 100'000, 1 },
    { "Порох", "пороху", 3.8e6, 1, 100, 1 },
    { "Природний газ", "природного газу", 44e6, 100, 50'000, 3 },
    { "Спирт", "спирту", 27e6, 5, 1000, 3 },
    { "Торф", "торфу", 14e6, 1000, 100'000, 2 },
} };

const Fuel* FindFuel(std::string_view name)
{
    const auto row = std::find_if(
        FuelTable.begin(), FuelTable.end(), [name](const Fuel& fuel) { return fuel.name == name; });
    return row == FuelTable.end() ? nullptr : &*row;
}

std::size_t RowOf(const Fuel& fuel) { return std::size_t(&fuel - FuelTable.data()); }

// The efficiencies are those the problem books set for such heaters (a spirit lamp about a
// quarter, a gas stove about a half, a coal-fired boiler up to four fifths).
const std::array<Heater, 6> HeaterTable { {
    { "спиртівка", "спиртівки", "на спиртівці", Gender::Feminine, "Спирт", 20, 35, 100, 500 },
    { "газова плита", "газової плити", "на газовій плиті", Gender::Feminine, "Природний газ", 40,
        60, 1000, 5000 },
    { "газовий пальник", "газового пальника", "на газовому пальнику", Gender::Masculine,
        "Природний газ", 30, 50, 500, 3000 },
    { "примус", "примуса", "на примусі", Gender::Masculine, "Гас", 30, 45, 500, 3000 },
    { "піч", "печі", "на печі", Gender::Feminine, "Дрова сухі", 20, 40, 5000, 30'000 },
    { "котел", "котла", "у котлі", Gender::Masculine, "Кам'яне вугілля", 60, 80, 50'000, 500'000 },
} };

const Fuel& FuelOf(const Heater& heater)
{
    const Fuel* fuel = FindFuel(heater.fuel);
    if (!fuel)
        throw std::logic_error("a heater burns a fuel the table does not list");
    return *fuel;
}

} // namespace physics

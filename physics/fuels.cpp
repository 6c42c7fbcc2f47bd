// SPDX-License-Identifier: MIT
#include "physics/fuels.h"

#include <algorithm>

namespace physics {

// The values of the table of specific heats of combustion that school physics prints (the
// 8th-grade textbooks and problem books, in МДж/кг, rounded to two significant digits): the
// lower heats of combustion, the water formed leaving as vapour. For fuels of natural origin
// (wood, peat, coal, natural gas) handbooks give a range; a school table gives these.
const std::array<Fuel, 13> FuelTable { {
    { "Антрацит", "антрациту", 30e6 },
    { "Бензин", "бензину", 46e6 },
    { "Водень", "водню", 120e6 },
    { "Гас", "гасу", 46e6 },
    { "Деревне вугілля", "деревного вугілля", 34e6 },
    { "Дизельне пальне", "дизельного пального", 42e6 },
    { "Дрова сухі", "сухих дров", 10e6 },
    { "Кам'яне вугілля", "кам'яного вугілля", 27e6 },
    { "Нафта", "нафти", 44e6 },
    { "Порох", "пороху", 3.8e6 },
    { "Природний газ", "природного газу", 44e6 },
    { "Спирт", "спирту", 27e6 },
    { "Торф", "торфу", 14e6 },
} };

const Fuel* FindFuel(std::string_view name)
{
    const auto row = std::find_if(
        FuelTable.begin(), FuelTable.end(), [name](const Fuel& fuel) { return fuel.name == name; });
    return row == FuelTable.end() ? nullptr : &*row;
}

std::size_t RowOf(const Fuel& fuel) { return std::size_t(&fuel - FuelTable.data()); }

} // namespace physics

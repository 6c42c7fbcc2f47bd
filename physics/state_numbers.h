// SPDX-License-Identifier: MIT
#pragma once

// How the core's texts of the changes of state write a number (a result line, a check, a
// reason, a graph's table): by the exchange pages' rule, ExchangeFigure, joined to its unit by a
// no-break space.

#include "physics/textbook.h"

#include <string>
#include <string_view>

namespace physics::state_numbers {

// "20 °C", "0,0005 кг": a mass is written out down to a milligram.
inline std::string Amount(const Decimal& number, std::string_view unit)
{
    return TextbookNumber(number, unit == "кг" ? -6 : -3) + "\u00A0" + std::string(unit);
}

inline std::string Degrees(double t) { return Amount(ExchangeFigure(t, true).number, "°C"); }
inline std::string Joules(double heat) { return Amount(ExchangeFigure(heat, false).number, "Дж"); }
inline std::string Kilojoules(double heat)
{
    return Amount(ExchangeFigure(heat / 1000, false).number, "кДж");
}

} // namespace physics::state_numbers

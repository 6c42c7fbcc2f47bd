// SPDX-License-Identifier: MIT
#pragma once

// How the core's texts of the changes of state write a number (a result line, a check, a
// reason, a graph's table): as the exchange pages do, exact up to five significant digits, else
// three, a temperature from 100 °C on to tenths; joined to its unit by a no-break space. The
// pages themselves write theirs with pages/page.h, whose rule this is.

#include "physics/textbook.h"

#include <string>
#include <string_view>

namespace physics::state_numbers {

struct Figure {
    Decimal number;
    bool rounded = false;
};

inline Figure Computed(double value, bool temperature = false)
{
    const Decimal exact = Decimal::Of(value).roundedToDigits(10); // the double's noise off
    if (exact.digits().size() <= 5)
        return { exact, false };
    if (temperature && exact.power() >= 2)
        return { exact.roundedToPlaces(1), true };
    return { exact.roundedToDigits(3), true };
}

// "20 °C", "0,0005 кг": a mass is written out down to a milligram.
inline std::string Amount(const Decimal& number, std::string_view unit)
{
    return TextbookNumber(number, unit == "кг" ? -6 : -3) + "\u00A0" + std::string(unit);
}

inline std::string Degrees(double t) { return Amount(Computed(t, true).number, "°C"); }
inline std::string Joules(double heat) { return Amount(Computed(heat).number, "Дж"); }
inline std::string Kilojoules(double heat) { return Amount(Computed(heat / 1000).number, "кДж"); }

} // namespace physics::state_numbers

// SPDX-License-Identifier: MIT
#pragma once

// Numbers as a Ukrainian physics textbook prints them: "672 000", "0,5", "−80", "6,72·10⁹".

#include <string>

namespace physics {

// A decimal number held as its digits, so that it can be rounded and scaled the way one
// does it on paper, without the binary noise of a double.
class Decimal {
public:
    // Zero.
    Decimal() = default;
    // The shortest decimal that reads back as the same double (what the pupil typed, for a
    // value read from an entry). Minus zero is zero. The value must be finite.
    static Decimal Of(double value);

    bool isZero() const { return digits_.empty(); }
    bool negative() const { return negative_; }
    // The number of digits after the decimal point; 0 for an integer.
    int places() const;

    // Rounded half away from zero to that many significant digits (at least 1), or to that
    // many places after the point (a negative count rounds to tens, hundreds …).
    Decimal roundedToDigits(int count) const;
    Decimal roundedToPlaces(int places) const;
    // Multiplied by 10 to the power given.
    Decimal scaled(int power) const;
    // The nearest double.
    double value() const;

    // The digits and the power of ten of the first: 672000 is "672" and 5, 0,05 is "5" and −2.
    const std::string& digits() const { return digits_; }
    int power() const { return power_; }

    friend bool operator==(const Decimal&, const Decimal&) = default;

private:
    bool negative_ = false;
    std::string digits_; // no leading or trailing zeros; empty for zero
    int power_ = 0;
};

// The number as printed (UTF-8): a decimal comma; an integer part of five digits or more in
// groups of three split by a no-break space ("4200", "672 000"); no trailing zeros; a minus
// sign (U+2212) for a negative number. A magnitude of 10⁹ or more, or a non-zero one below
// 0,001, is written "6,72·10⁹", "2,5·10⁻⁴", with at most six significant digits. A small number
// may be written out to a smaller power of ten, `smallest`: a mass of 0,0005 кг, not 5·10⁻⁴ кг.
std::string TextbookNumber(const Decimal& number, int smallest = -3);
std::string TextbookNumber(double value);

// The number that TextbookNumber writes: the exponent form keeps only six significant digits.
Decimal AsPrinted(const Decimal& number, int smallest = -3);

// A computed value without the double's residue: its first ten significant digits, and no
// digit beyond the ninth place (a value within 1e-9 of a round one is that value).
Decimal Meaningful(double value);

// A number as it is written and whether it is rounded.
struct Figure {
    Decimal number;
    bool rounded = false;
};

// A value computed on the way as the pages of an exchange of heat write it (the heat balance,
// burning fuel, a heater, the changes of state) and the core's texts of those changes with
// them: exact up to five significant digits, else three, a temperature from 100 °C on to
// tenths of a degree (20,834 °C, 89 400 Дж, 321,4 °C); the double's noise is no digit.
Figure ExchangeFigure(double value, bool temperature);

} // namespace physics

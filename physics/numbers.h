// SPDX-License-Identifier: MIT
#pragma once

// Reading numbers typed by the pupil, writing results, and arithmetic that refuses to produce
// infinities or NaNs.

#include "physics/errors.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace physics {

// Reads an entry field (UTF-8). Accepted: optional spaces, an optional sign, digits with an
// optional decimal separator "." or ",", an optional exponent "e"/"E" with an optional sign and
// at least one digit, optional spaces. Only the space character counts as a space. A text with
// no mantissa digits ("", "-", ".", "e5") reads as 0. The result is the correctly rounded double
// of the decimal written and is always finite.
// Throws EntryError for anything else and CalculationError(Overflow) beyond the double range;
// a value too small for a double reads as zero of the same sign.
// A text of more than MaxEntryCharacters characters is not read: EntryError (TooLong).
double ReadNumber(std::string_view text);

// ReadNumber for the entry of one quantity of the formula: a value beyond the double range
// names that quantity as the cause of the overflow.
double ReadQuantity(std::string_view text, Term quantity);

// Writes value right-aligned in width characters. Below 2^120 in fixed notation with `decimals`
// places (rounded half away from zero); above, or when the sign and the integer digits alone do
// not fit, in exponent notation " d.ddddE+dddd" with width - 9 mantissa places (1 to 17), which
// may be wider than width. A fixed text that is too wide loses fraction digits from the right.
std::string FormatResult(double value, int width, int decimals);

// A heat capacity as plain decimal digits, "-" in front when negative.
std::string FormatCapacity(std::int32_t c);

// Checked arithmetic. Throw CalculationError: DivisionByZero for a non-zero value divided by
// zero, InvalidOperation for 0/0 and any other operation without a numeric result (inf - inf,
// 0 * inf, a NaN operand), Overflow when finite operands give a result beyond the double range.
// Underflow is not an error.
double Subtract(double a, double b);
double Add(double a, double b);
double Multiply(double a, double b);
double Divide(double a, double b);

} // namespace physics

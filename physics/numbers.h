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
// at least one digit, optional spaces. A sign is "+", "-" or the minus sign U+2212 that the
// program itself writes ("−2,5", "1e−3"), so that a number copied from its pages reads back. Only
// the space character counts as a space around the number; the integer part may be written in
// groups of three digits split by a space, a no-break space or a narrow no-break space ("672 000").
// The result is the correctly rounded double of the decimal written and is always finite. Throws
// EntryError with Reason::Missing for a text of spaces only (or none), EntryError with
// Reason::NotANumber for anything else that is not such a number (a sign, a separator or an
// exponent with no digit before it, "-", ".", "e5", is not a number), and
// CalculationError(Overflow) beyond the double range; a value too small for a double reads as
// zero of the same sign.
// A text of more than MaxEntryCharacters characters is not read: EntryError (TooLong).
double ReadNumber(std::string_view text);

// ReadNumber for the entry of one quantity: an error names that quantity (a value beyond the
// double range as the cause of the overflow, an empty or wrong entry as the field it was typed in).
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

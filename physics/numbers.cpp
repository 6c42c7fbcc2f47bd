// SPDX-License-Identifier: MIT
#include "physics/numbers.h"

#include "physics/errors.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <system_error>
#include <utility>

namespace physics {

namespace {

    bool isDigit(char c) { return c >= '0' && c <= '9'; }

    // Beyond this the exponent is only counted as "huge": the value is then out of the double
    // range either way, and the count cannot overflow.
    constexpr std::int64_t ExponentCeiling = 1'000'000'000'000;

    // A decimal whose first significant digit stands further than this from the point is
    // certainly beyond the double range (largest ~1.8e308, smallest ~4.9e-324).
    constexpr std::int64_t MagnitudeLimit = 400;

    [[noreturn]] void raise(CalculationErrorKind kind) { throw CalculationError(kind); }

    double signedZero(bool negative) { return negative ? -0.0 : 0.0; }

} // namespace

namespace {

    // The length of a space that may stand between groups of three digits at pos: a space, a
    // no-break space (U+00A0) or a narrow no-break space (U+202F), in UTF-8; 0 for anything else.
    std::size_t groupSpace(std::string_view s, std::size_t pos)
    {
        const std::string_view rest = s.substr(pos);
        if (rest.starts_with(' '))
            return 1;
        if (rest.starts_with("\u00A0"))
            return 2;
        if (rest.starts_with("\u202F"))
            return 3;
        return 0;
    }

    // The length of a sign at pos: "+" or "-", or the minus sign U+2212 that the program writes
    // (in UTF-8); 0 for none. `negative` tells which.
    std::size_t signAt(std::string_view s, std::size_t pos, bool& negative)
    {
        const std::string_view rest = s.substr(pos);
        negative = rest.starts_with('-') || rest.starts_with("\u2212");
        if (rest.starts_with('-') || rest.starts_with('+'))
            return 1;
        return negative ? 3 : 0;
    }

    std::size_t skipDigits(std::string_view s, std::size_t pos)
    {
        while (pos < s.size() && isDigit(s[pos]))
            ++pos;
        return pos;
    }

} // namespace

double ReadNumber(std::string_view text)
{
    if (text.size() > MaxEntryCharacters && CharacterCount(text) > MaxEntryCharacters)
        throw EntryError(text, EntryError::Reason::TooLong);
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && text[first] == ' ')
        ++first;
    while (last > first && text[last - 1] == ' ')
        --last;
    const std::string_view s = text.substr(first, last - first);
    if (s.empty())
        throw EntryError(text, EntryError::Reason::Missing);

    bool negative = false;
    std::size_t pos = signAt(s, 0, negative);
    // The integer part: digits, or groups of three digits after a first group of one to three
    // ("672 000", "1 000 000").
    const std::size_t intStart = pos;
    pos = skipDigits(s, pos);
    std::string grouped;
    if (const std::size_t space = groupSpace(s, pos);
        space > 0 && pos - intStart >= 1 && pos - intStart <= 3) {
        std::size_t at = pos;
        grouped.assign(s.substr(intStart, pos - intStart));
        for (std::size_t gap = space; gap > 0; gap = groupSpace(s, at)) {
            const std::size_t groupStart = at + gap;
            const std::size_t groupEnd = skipDigits(s, groupStart);
            if (groupEnd - groupStart != 3)
                throw EntryError(text);
            grouped.append(s.substr(groupStart, 3));
            at = groupEnd;
        }
        pos = at;
    }
    const std::string_view intDigits
        = grouped.empty() ? s.substr(intStart, pos - intStart) : std::string_view(grouped);
    std::string_view fracDigits;
    if (pos < s.size() && (s[pos] == '.' || s[pos] == ',')) {
        const std::size_t fracStart = ++pos;
        pos = skipDigits(s, pos);
        fracDigits = s.substr(fracStart, pos - fracStart);
    }
    std::int64_t exponent = 0;
    if (pos < s.size() && (s[pos] == 'e' || s[pos] == 'E')) {
        ++pos;
        bool exponentNegative = false;
        pos += signAt(s, pos, exponentNegative);
        const std::size_t expStart = pos;
        while (pos < s.size() && isDigit(s[pos])) {
            if (exponent < ExponentCeiling)
                exponent = exponent * 10 + (s[pos] - '0');
            ++pos;
        }
        if (pos == expStart)
            throw EntryError(text);
        if (exponentNegative)
            exponent = -exponent;
    }
    if (pos != s.size())
        throw EntryError(text);

    // No digit before the exponent ("-", ",", "e5"): no number was written.
    if (intDigits.empty() && fracDigits.empty())
        throw EntryError(text);

    // Significant digits: everything from the first non-zero digit on, across the separator.
    std::string digits;
    std::int64_t magnitude = 0; // power of ten of the first significant digit
    const auto firstInInt = intDigits.find_first_not_of('0');
    if (firstInInt != std::string_view::npos) {
        digits.reserve(intDigits.size() - firstInInt + fracDigits.size());
        digits.append(intDigits.substr(firstInInt));
        digits.append(fracDigits);
        magnitude = static_cast<std::int64_t>(intDigits.size() - firstInInt) - 1;
    } else {
        const auto firstInFrac = fracDigits.find_first_not_of('0');
        if (firstInFrac == std::string_view::npos)
            return signedZero(negative); // zero, whatever the exponent
        digits.append(fracDigits.substr(firstInFrac));
        magnitude = -static_cast<std::int64_t>(firstInFrac) - 1;
    }
    const auto lastNonZero = digits.find_last_not_of('0');
    digits.resize(lastNonZero + 1);

    magnitude += exponent;
    if (magnitude > MagnitudeLimit)
        raise(CalculationErrorKind::Overflow);
    if (magnitude < -MagnitudeLimit)
        return signedZero(negative);

    // Normalized form "-d.ddde<magnitude>", converted with correct rounding.
    std::string normal;
    normal.reserve(digits.size() + 8);
    if (negative)
        normal.push_back('-');
    normal.push_back(digits[0]);
    if (digits.size() > 1) {
        normal.push_back('.');
        normal.append(digits, 1);
    }
    normal.push_back('e');
    normal.append(std::to_string(magnitude));

    double value = 0.0;
    const auto [end, ec] = std::from_chars(
        normal.data(), normal.data() + normal.size(), value, std::chars_format::scientific);
    if (ec == std::errc::result_out_of_range) {
        if (magnitude > 0)
            raise(CalculationErrorKind::Overflow);
        return signedZero(negative);
    }
    if (ec != std::errc {} || end != normal.data() + normal.size())
        throw EntryError(text); // cannot happen: the text was checked above
    if (!std::isfinite(value))
        raise(CalculationErrorKind::Overflow);
    return value;
}

double ReadQuantity(std::string_view text, Term quantity)
{
    try {
        return ReadNumber(text);
    } catch (const CalculationError& failure) {
        throw CalculationError(failure.kind(), quantity);
    } catch (const EntryError& failure) {
        throw EntryError(text, failure.reason(), quantity);
    }
}

namespace {

    // The digits of a non-negative number: integer part (at least one digit) and fraction.
    struct Decimal {
        std::string integer;
        std::string fraction;
    };

    // 18 significant digits of the magnitude m: "d" followed by 17 digits, and the power of ten
    // of the first. Exact decimal expansion of the double, rounded once.
    std::string significantDigits(double m, int& power)
    {
        char buffer[64];
        const auto result
            = std::to_chars(buffer, buffer + sizeof buffer, m, std::chars_format::scientific, 17);
        const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
        // "d.ddddddddddddddddde+XX"
        std::string digits;
        digits.push_back(text[0]);
        const auto e = text.find('e');
        digits.append(text.substr(2, e - 2));
        power = 0;
        std::string_view exponent = text.substr(e + 1);
        const bool negative = exponent.front() == '-';
        exponent.remove_prefix(1);
        for (char c : exponent)
            power = power * 10 + (c - '0');
        if (negative)
            power = -power;
        return digits;
    }

    // The value as written before rounding to the requested places: 17 decimals below 10,
    // otherwise 18 significant digits.
    Decimal expansion(double m)
    {
        Decimal d;
        if (m < 10.0) {
            char buffer[64];
            const auto result
                = std::to_chars(buffer, buffer + sizeof buffer, m, std::chars_format::fixed, 17);
            const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
            const auto point = text.find('.');
            d.integer = text.substr(0, point);
            d.fraction = text.substr(point + 1);
            return d;
        }
        int power = 0;
        const std::string digits = significantDigits(m, power);
        const auto integerLength = static_cast<std::size_t>(power) + 1; // m >= 10: power >= 1
        if (integerLength >= digits.size()) {
            d.integer = digits;
            d.integer.append(integerLength - digits.size(), '0');
        } else {
            d.integer = digits.substr(0, integerLength);
            d.fraction = digits.substr(integerLength);
        }
        return d;
    }

    // Adds one to the decimal digit string; returns true when it carried out of the first digit.
    bool increment(std::string& digits)
    {
        for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
            if (*it != '9') {
                ++*it;
                return false;
            }
            *it = '0';
        }
        return true;
    }

    // Rounds to `places` fraction digits, half away from zero (the digits are of a magnitude).
    void roundTo(Decimal& d, std::size_t places)
    {
        if (d.fraction.size() <= places) {
            d.fraction.append(places - d.fraction.size(), '0');
            return;
        }
        const bool up = d.fraction[places] >= '5';
        d.fraction.resize(places);
        if (up && increment(d.fraction) && increment(d.integer))
            d.integer.insert(d.integer.begin(), '1');
    }

    std::string exponentNotation(double m, bool negative, int width)
    {
        const int places = std::clamp(width - 9, 1, 17);
        int power = 0;
        std::string digits = significantDigits(m, power);
        const auto kept = static_cast<std::size_t>(places) + 1;
        const bool up = digits[kept] >= '5';
        digits.resize(kept);
        if (up && increment(digits)) {
            digits.front() = '1';
            ++power;
        }
        std::string text;
        text.push_back(negative ? '-' : ' ');
        text.push_back(digits.front());
        text.push_back('.');
        text.append(digits, 1);
        text.push_back('E');
        text.push_back(power < 0 ? '-' : '+');
        const std::string exponent = std::to_string(power < 0 ? -power : power);
        text.append(exponent.size() < 4 ? 4 - exponent.size() : 0, '0');
        text.append(exponent);
        return text;
    }

    std::string padded(std::string text, std::size_t width)
    {
        if (text.size() < width)
            text.insert(0, width - text.size(), ' ');
        return text;
    }

} // namespace

std::string FormatResult(double value, int width, int decimals)
{
    const std::size_t fieldWidth = width > 0 ? static_cast<std::size_t>(width) : 0;
    const bool negative = std::signbit(value);
    const double m = std::fabs(value);

    // The checked arithmetic never lets these through; show something readable anyway.
    if (std::isnan(m))
        return padded("NAN", fieldWidth);
    if (std::isinf(m))
        return padded(negative ? "-INF" : "INF", fieldWidth);

    constexpr double FixedLimit = 1329227995784915872903807060280344576.0; // 2^120
    if (m >= FixedLimit)
        return padded(exponentNotation(m, negative, width), fieldWidth);

    Decimal d = expansion(m);
    const std::size_t places = decimals > 0 ? static_cast<std::size_t>(decimals) : 0;
    roundTo(d, places);

    std::string text;
    if (negative)
        text.push_back('-');
    text.append(d.integer);
    if (text.size() > fieldWidth) // the integer digits must not be cut
        return padded(exponentNotation(m, negative, width), fieldWidth);
    if (places > 0) {
        text.push_back('.');
        text.append(d.fraction);
    }
    if (text.size() > fieldWidth)
        text.resize(fieldWidth); // lose fraction digits (and the point) from the right
    return padded(std::move(text), fieldWidth);
}

std::string FormatCapacity(std::int32_t c) { return std::to_string(c); }

namespace {

    double checked(double a, double b, double result)
    {
        if (std::isnan(result))
            raise(CalculationErrorKind::InvalidOperation);
        if (std::isinf(result) && std::isfinite(a) && std::isfinite(b))
            raise(CalculationErrorKind::Overflow);
        return result;
    }

} // namespace

double Subtract(double a, double b) { return checked(a, b, a - b); }

double Add(double a, double b) { return checked(a, b, a + b); }

double Multiply(double a, double b) { return checked(a, b, a * b); }

double Divide(double a, double b)
{
    if (std::isnan(a) || std::isnan(b))
        raise(CalculationErrorKind::InvalidOperation);
    if (b == 0.0)
        raise(a == 0.0 ? CalculationErrorKind::InvalidOperation
                       : CalculationErrorKind::DivisionByZero);
    return checked(a, b, a / b);
}

} // namespace physics

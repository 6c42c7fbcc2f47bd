// SPDX-License-Identifier: MIT
// libFuzzer target for the numbers core. Checks properties of the results, not only that nothing
// crashes: any broken property stops the run with __builtin_trap().

#include "physics/physics.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

namespace {

void check(bool ok)
{
    if (!ok)
        __builtin_trap();
}

bool sameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

std::string_view trimSpaces(std::string_view s)
{
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);
    return s;
}

// The C library's reading of the same text (the fuzzer runs in the "C" locale), with a comma
// taken as the decimal point. `whole` tells whether it used up the text.
double referenceRead(std::string_view text, bool& whole)
{
    std::string copy(trimSpaces(text));
    std::replace(copy.begin(), copy.end(), ',', '.');
    char* end = nullptr;
    const double value = std::strtod(copy.c_str(), &end);
    whole = !copy.empty() && end == copy.c_str() + copy.size();
    return value;
}

// The text as plain ASCII: without the spaces that may stand between groups of three digits (a
// space, a no-break space, a narrow no-break space) inside it, and with "-" for each minus sign
// U+2212.
std::string withoutGroupSpaces(std::string_view text)
{
    const std::string_view inner = trimSpaces(text);
    std::string joined;
    for (std::size_t at = 0; at < inner.size(); ++at) {
        if (inner[at] == ' ')
            continue;
        if (inner.substr(at).starts_with("\u00A0")) {
            at += 1;
            continue;
        }
        if (inner.substr(at).starts_with("\u202F")) {
            at += 2;
            continue;
        }
        if (inner.substr(at).starts_with("\u2212")) {
            joined.push_back('-');
            at += 2;
            continue;
        }
        joined.push_back(inner[at]);
    }
    return joined;
}

// The text with "-" for each minus sign U+2212.
std::string withHyphens(std::string_view text)
{
    std::string plain;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text.substr(at).starts_with("\u2212")) {
            plain.push_back('-');
            at += 2;
        } else {
            plain.push_back(text[at]);
        }
    }
    return plain;
}

// The minus sign U+2212 reads as "-" does, wherever it stands.
void checkMinusSign(std::string_view text)
{
    const std::string plain = withHyphens(text);
    if (plain == text)
        return;
    const auto outcome = [](std::string_view entry, double& value) {
        try {
            value = physics::ReadNumber(entry);
            return 0;
        } catch (const physics::EntryError& error) {
            return error.reason() == physics::EntryError::Reason::Missing ? 1 : 2;
        } catch (const physics::CalculationError&) {
            return 3;
        }
    };
    double value = 0;
    double plainValue = 0;
    check(outcome(text, value) == outcome(plain, plainValue) && sameBits(value, plainValue));
}

void checkRead(std::string_view text)
{
    bool strtodWhole = false;
    referenceRead(text, strtodWhole);
    const bool plainCharacters
        = text.find_first_not_of("0123456789+-.,eE ") == std::string_view::npos;
    try {
        const double value = physics::ReadNumber(text);
        const std::string joined = withoutGroupSpaces(text);
        check(std::isfinite(value)
            && joined.find_first_not_of("0123456789+-.,eE") == std::string::npos);
        // Correct rounding, the same as the C library's reading of the digits.
        bool whole = false;
        check(sameBits(value, referenceRead(joined, whole)) && whole);
    } catch (const physics::EntryError& error) {
        check(error.text() == text);
        // Too long is refused for its length alone; whatever else the C library reads completely
        // from digits, signs, separators and exponents is a number for us too.
        const bool tooLong = physics::CharacterCount(text) > physics::MaxEntryCharacters;
        check((error.reason() == physics::EntryError::Reason::TooLong) == tooLong);
        check(tooLong || !(plainCharacters && strtodWhole));
    } catch (const physics::CalculationError& error) {
        check(error.kind() == physics::CalculationErrorKind::Overflow);
        bool whole = false;
        check(std::isinf(referenceRead(withoutGroupSpaces(text), whole)));
    } catch (...) {
        check(false);
    }
}

double powerOfTen(int n) { return std::pow(10.0, n); }

bool allDigits(std::string_view s)
{
    return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

double parseDigits(std::string_view s)
{
    double v = 0;
    std::from_chars(s.data(), s.data() + s.size(), v);
    return v;
}

// A shown value read back lies within `allowed` of the value: one unit of the last shown digit
// when digits were cut off, half a unit when the text was rounded. The slack covers the 17-place
// or 18-digit step before rounding and the reading back into a double.
void checkReadBack(const std::string& text, double value, double allowed, bool mayOverflow)
{
    try {
        const double back = physics::ReadNumber(text);
        const double slack = 1e-17 + 8 * DBL_EPSILON * std::max(std::fabs(back), std::fabs(value));
        check(std::fabs(back - value) <= allowed * (1 + 1e-9) + slack);
    } catch (const physics::CalculationError& error) {
        check(mayOverflow && error.kind() == physics::CalculationErrorKind::Overflow);
    } catch (...) {
        check(false);
    }
}

void checkFormat(double value, int width, int decimals)
{
    const std::string text = physics::FormatResult(value, width, decimals);
    const bool negative = std::signbit(value);
    const double m = std::fabs(value);
    const double fixedLimit = std::ldexp(1.0, 120);
    const auto w = static_cast<std::size_t>(width);

    if (text.find('E') != std::string::npos) {
        // Exponent notation: [spaces] sign-or-space d "." places "E" sign dddd
        const int places = std::clamp(width - 9, 1, 17);
        const std::size_t length = static_cast<std::size_t>(places) + 9;
        check(text.size() == std::max(w, length));
        const std::string_view body = std::string_view(text).substr(text.size() - length);
        check(std::all_of(text.begin(), text.end() - static_cast<std::ptrdiff_t>(length),
            [](char c) { return c == ' '; }));
        check(body[0] == (negative ? '-' : ' '));
        check(allDigits(body.substr(1, 1)) && body[2] == '.');
        check(allDigits(body.substr(3, static_cast<std::size_t>(places))));
        const std::string_view tail = body.substr(3 + static_cast<std::size_t>(places));
        check(tail[0] == 'E' && (tail[1] == '+' || tail[1] == '-') && allDigits(tail.substr(2)));
        // Only for huge values, or when the integer digits and the sign do not fit the width.
        const int room = width - (negative ? 1 : 0);
        check(m >= fixedLimit || m >= powerOfTen(room) * (1 - 1e-12) - 1);
        const int exponent
            = (tail[1] == '-' ? -1 : 1) * static_cast<int>(parseDigits(tail.substr(2)));
        checkReadBack(text, value, 0.5 * powerOfTen(exponent - places), exponent == 308);
        return;
    }

    // Fixed notation: exactly the width, the sign, integer digits, maybe a point and decimals.
    check(m < fixedLimit);
    check(text.size() == w);
    std::string_view body = text;
    while (!body.empty() && body.front() == ' ')
        body.remove_prefix(1);
    check(!body.empty());
    if (negative) {
        check(body.front() == '-');
        body.remove_prefix(1);
    }
    const auto point = body.find('.');
    const std::string_view integer = body.substr(0, point);
    const std::string_view fraction
        = point == std::string_view::npos ? std::string_view() : body.substr(point + 1);
    check(!integer.empty() && allDigits(integer) && allDigits(fraction));
    check(fraction.size() <= static_cast<std::size_t>(decimals));
    check(decimals > 0 || point == std::string_view::npos);
    if (fraction.size() < static_cast<std::size_t>(decimals) || point == std::string_view::npos)
        check(decimals == 0 || text.front() != ' '); // shortened only when the field is full

    // The integer digits are those of the value rounded to `decimals` places.
    const double shownInteger = parseDigits(integer);
    const double whole = std::trunc(m);
    if (m < 9007199254740992.0) {
        // The value is rounded to 18 significant digits before it is rounded to its places, so a
        // fraction just below the half may carry: by half a unit of the 18th digit at most.
        const double first = m >= 1 ? std::floor(std::log10(m)) : 0;
        const double slack = std::max(1e-9, 0.5 * powerOfTen(static_cast<int>(first) - 17));
        const bool carried
            = shownInteger == whole + 1 && m - whole >= 1 - 0.5 * powerOfTen(-decimals) - slack;
        check(shownInteger == whole || carried);
    } else {
        check(shownInteger == m);
    }
    const bool cut = fraction.size() < static_cast<std::size_t>(decimals);
    const double unit = powerOfTen(-static_cast<int>(fraction.size()));
    checkReadBack(text, value, cut ? unit : 0.5 * unit, false);
}

void checkGuess(double c)
{
    const auto row = physics::GuessSubstance(c);
    if (!std::isfinite(c) || std::fabs(c) > 4e9) {
        check(!row);
        return;
    }
    const auto r = static_cast<std::int64_t>(std::nearbyint(c));
    const auto distance = [r](std::size_t i) {
        return std::abs(r - std::int64_t { physics::SubstanceTable[i].C });
    };
    if (!row) {
        for (std::size_t i = 0; i < physics::SubstanceTable.size(); ++i)
            check(distance(i) >= 10000 || r > INT32_MAX || r < INT32_MIN);
        return;
    }
    check(*row < physics::SubstanceTable.size() && distance(*row) < 10000);
    for (std::size_t i = 0; i < physics::SubstanceTable.size(); ++i)
        check(i < *row ? distance(i) > distance(*row) : distance(i) >= distance(*row));
}

enum class Op { Add, Subtract, Multiply, Divide };

void checkArithmetic(Op op, double a, double b)
{
    double native = 0;
    switch (op) {
    case Op::Add:
        native = a + b;
        break;
    case Op::Subtract:
        native = a - b;
        break;
    case Op::Multiply:
        native = a * b;
        break;
    case Op::Divide:
        native = b == 0 ? std::numeric_limits<double>::quiet_NaN() : a / b;
        break;
    }
    const bool finiteOperands = std::isfinite(a) && std::isfinite(b);
    try {
        double result = 0;
        switch (op) {
        case Op::Add:
            result = physics::Add(a, b);
            break;
        case Op::Subtract:
            result = physics::Subtract(a, b);
            break;
        case Op::Multiply:
            result = physics::Multiply(a, b);
            break;
        case Op::Divide:
            result = physics::Divide(a, b);
            break;
        }
        check(!std::isnan(result) && sameBits(result, native));
        check(std::isfinite(result) || !finiteOperands);
    } catch (const physics::CalculationError& error) {
        switch (error.kind()) {
        case physics::CalculationErrorKind::DivisionByZero:
            check(op == Op::Divide && b == 0 && a != 0 && !std::isnan(a));
            break;
        case physics::CalculationErrorKind::InvalidOperation:
            check(std::isnan(native) && !(op == Op::Divide && b == 0 && a != 0 && !std::isnan(a)));
            break;
        case physics::CalculationErrorKind::Overflow:
            check(finiteOperands && std::isinf(native));
            break;
        case physics::CalculationErrorKind::Impossible:
        case physics::CalculationErrorKind::TooLarge:
            // Arithmetic knows no bodies: only the formulas judge a value impossible.
            check(false);
            break;
        }
    } catch (...) {
        check(false);
    }
}

constexpr std::array<std::array<int, 2>, 3> Fields { { { 17, 6 }, { 17, 2 }, { 9, 2 } } };

void checkValue(double value)
{
    checkGuess(value);
    for (const auto& field : Fields) {
        if (std::isfinite(value))
            checkFormat(value, field[0], field[1]);
        else
            check(!physics::FormatResult(value, field[0], field[1]).empty());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    checkRead(text);
    checkMinusSign(text);
    try {
        checkValue(physics::ReadNumber(text));
    } catch (const physics::Error&) {
    }

    if (size >= 8) {
        double a = 0;
        std::memcpy(&a, data, sizeof a);
        checkValue(a);
        double b = 0;
        if (size >= 16)
            std::memcpy(&b, data + 8, sizeof b);
        for (Op op : { Op::Add, Op::Subtract, Op::Multiply, Op::Divide })
            checkArithmetic(op, a, b);
    }
    return 0;
}

// SPDX-License-Identifier: MIT
#include "physics/textbook.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>

namespace physics {

namespace {

    constexpr const char* Minus = "\u2212";
    constexpr const char* NoBreakSpace = "\u00A0";
    constexpr const char* Times = "\u00B7";

    // From this power of ten up a number is written with an exponent (and below the smallest
    // one asked for, 0,001 unless said otherwise).
    constexpr int LargePower = 9; // 10⁹
    constexpr int ExponentDigits = 6;
    // The double's own noise: digits from the eleventh on.
    constexpr int MeaningfulDigits = 10;
    // Significant digits an exchange page keeps exact, and those a rounded value keeps.
    constexpr int ExchangeExactDigits = 5;
    constexpr int ExchangeRoundedDigits = 3;

    bool exponentForm(const Decimal& number, int smallest)
    {
        return !number.isZero() && (number.power() < smallest || number.power() >= LargePower);
    }

    std::string superscript(int power)
    {
        static constexpr const char* figures[]
            = { "⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹" };
        std::string text = power < 0 ? "⁻" : "";
        for (const char figure : std::to_string(power < 0 ? -power : power))
            text += figures[figure - '0'];
        return text;
    }

    // The integer part in groups of three where it has five digits or more.
    std::string grouped(const std::string& integer)
    {
        if (integer.size() < 5)
            return integer;
        std::string text;
        for (std::size_t at = 0; at < integer.size(); ++at) {
            if (at > 0 && (integer.size() - at) % 3 == 0)
                text += NoBreakSpace;
            text += integer[at];
        }
        return text;
    }

} // namespace

Decimal Decimal::Of(double value)
{
    Decimal number;
    if (value == 0.0 || !std::isfinite(value))
        return number;
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
        std::chars_format::scientific); // "-d.ddde+XX", shortest
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    std::size_t at = 0;
    if (text[at] == '-') {
        number.negative_ = true;
        ++at;
    }
    const auto e = text.find('e');
    for (; at < e; ++at) {
        if (text[at] != '.')
            number.digits_ += text[at];
    }
    std::from_chars(
        text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(), number.power_);
    number.digits_.erase(number.digits_.find_last_not_of('0') + 1);
    return number;
}

int Decimal::places() const
{
    const int last = power_ - (int(digits_.size()) - 1); // the power of the last digit
    return isZero() || last >= 0 ? 0 : -last;
}

Decimal Decimal::roundedToDigits(int count) const
{
    count = std::max(count, 1);
    if (int(digits_.size()) <= count)
        return *this;
    Decimal rounded = *this;
    const bool up = digits_[std::size_t(count)] >= '5';
    rounded.digits_.resize(std::size_t(count));
    if (up) {
        auto digit = rounded.digits_.rbegin();
        while (digit != rounded.digits_.rend() && *digit == '9')
            *digit++ = '0';
        if (digit == rounded.digits_.rend()) {
            std::string carried = "1"; // the carry out of the first digit
            carried += rounded.digits_;
            rounded.digits_ = std::move(carried);
            ++rounded.power_;
        } else {
            ++*digit;
        }
    }
    rounded.digits_.erase(rounded.digits_.find_last_not_of('0') + 1);
    return rounded;
}

Decimal Decimal::roundedToPlaces(int places) const
{
    const int kept = power_ + 1 + places; // the digits down to the last place kept
    if (isZero() || kept >= int(digits_.size()))
        return *this;
    if (kept < 0 || (kept == 0 && digits_.front() < '5'))
        return {};
    if (kept == 0) {
        Decimal unit = *this;
        unit.digits_ = std::string(1, '1'); // not = "1": GCC 12 at -O3 warns of an overlap
        unit.power_ = -places;
        return unit;
    }
    return roundedToDigits(kept);
}

Decimal Decimal::scaled(int power) const
{
    Decimal number = *this;
    if (!isZero())
        number.power_ += power;
    return number;
}

double Decimal::value() const
{
    if (isZero())
        return 0.0;
    std::string text = negative_ ? "-" : "";
    text += digits_.front();
    if (digits_.size() > 1) {
        text += '.';
        text.append(digits_, 1);
    }
    text += 'e';
    text += std::to_string(power_);
    double value = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

Decimal AsPrinted(const Decimal& number, int smallest)
{
    return exponentForm(number, smallest) ? number.roundedToDigits(ExponentDigits) : number;
}

std::string TextbookNumber(const Decimal& unrounded, int smallest)
{
    const Decimal number = AsPrinted(unrounded, smallest);
    if (number.isZero())
        return "0";
    const std::string& digits = number.digits();
    std::string text = number.negative() ? Minus : "";
    if (exponentForm(number, smallest)) {
        text += digits.front();
        if (digits.size() > 1)
            text += ',' + digits.substr(1);
        return text + Times + "10" + superscript(number.power());
    }
    std::string integer = "0";
    std::string fraction;
    if (number.power() >= 0) {
        const auto length = std::size_t(number.power()) + 1;
        integer = digits.substr(0, length);
        integer.resize(length, '0');
        if (digits.size() > length)
            fraction = digits.substr(length);
    } else {
        fraction = std::string(std::size_t(-number.power() - 1), '0') + digits;
    }
    text += grouped(integer);
    if (!fraction.empty())
        text += ',' + fraction;
    return text;
}

std::string TextbookNumber(double value) { return TextbookNumber(Decimal::Of(value)); }

// The value as a teacher reads it: the double's noise from the eleventh digit on is no digit,
// and a value within 1e-9 of a round one is that value (0, not −7,11·10⁻¹⁵).
Decimal Meaningful(double value)
{
    return Decimal::Of(value).roundedToPlaces(9).roundedToDigits(MeaningfulDigits);
}

Figure ExchangeFigure(double value, bool temperature)
{
    const Decimal exact = Meaningful(value);
    if (int(exact.digits().size()) <= ExchangeExactDigits)
        return { exact, false };
    // A temperature of three digits or more keeps its tenths.
    if (temperature && exact.power() >= ExchangeRoundedDigits - 1)
        return { exact.roundedToPlaces(1), true };
    return { exact.roundedToDigits(ExchangeRoundedDigits), true };
}

} // namespace physics

// SPDX-License-Identifier: MIT
#include "physics/errors.h"

#include "physics/bodies.h"

#include <algorithm>

namespace physics {

namespace {

    const char* calculationMessage(CalculationErrorKind kind)
    {
        switch (kind) {
        case CalculationErrorKind::DivisionByZero:
            return "Floating point division by zero";
        case CalculationErrorKind::InvalidOperation:
            return "Invalid floating point operation";
        case CalculationErrorKind::Overflow:
            return "Floating point overflow";
        case CalculationErrorKind::Impossible:
            return "За таких даних задача не має розв'язку";
        }
        return "Invalid floating point operation";
    }

    std::string entryMessage(
        std::string_view text, EntryError::Reason reason, Term quantity, int body)
    {
        if (reason == EntryError::Reason::WithUnit)
            return "Введіть лише число: одиниця вже стоїть праворуч";
        if (reason == EntryError::Reason::Missing) {
            std::string message = "Не введено значення";
            if (const std::string symbol = IndexedSymbol(quantity, body); !symbol.empty())
                message.append(" ").append(symbol);
            return message;
        }
        if (reason == EntryError::Reason::TooLong) {
            // "40 005 символів", the digits grouped by a no-break space as a textbook groups
            // them, the word in the form its number asks for.
            const std::size_t count = CharacterCount(text);
            const std::string digits = std::to_string(count);
            std::string grouped;
            for (std::size_t index = 0; index < digits.size(); ++index) {
                if (index > 0 && digits.size() > 4 && (digits.size() - index) % 3 == 0)
                    grouped += "\u00A0";
                grouped += digits[index];
            }
            const std::size_t last = count % 10, lastTwo = count % 100;
            const char* word = last == 1 && lastTwo != 11                  ? "символ"
                : last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14) ? "символи"
                                                                           : "символів";
            return "Введене значення задовге: " + grouped + " " + word;
        }
        // The field is named as the box for an empty one names it: "Введене значення m «2кг»".
        std::string message = "Введене значення ";
        if (const std::string symbol = IndexedSymbol(quantity, body); !symbol.empty())
            message.append(symbol).append(" ");
        message.append("«").append(QuoteEntry(text));
        message.append("» не є числом");
        return message;
    }

    // Decodes the UTF-8 character at pos; a byte that starts no valid character is read alone
    // as U+FFFD.
    char32_t decode(std::string_view s, std::size_t& pos)
    {
        const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(s[at]); };
        const unsigned char lead = byte(pos);
        int length = lead < 0x80          ? 1
            : lead >= 0xC2 && lead < 0xE0 ? 2
            : lead >= 0xE0 && lead < 0xF0 ? 3
            : lead >= 0xF0 && lead < 0xF5 ? 4
                                          : 0;
        const unsigned char payload[] = { 0, 0x7F, 0x1F, 0x0F, 0x07 }; // bits of the first byte
        char32_t value = lead & payload[length];
        for (int i = 1; i < length; ++i) {
            if (pos + i >= s.size() || (byte(pos + i) & 0xC0) != 0x80) {
                length = 0;
                break;
            }
            value = (value << 6) | (byte(pos + i) & 0x3F);
        }
        const char32_t least[] = { 0, 0, 0x80, 0x800, 0x10000 };
        if (length == 0 || value < least[length] || value > 0x10FFFF
            || (value >= 0xD800 && value <= 0xDFFF)) {
            ++pos;
            return 0xFFFD;
        }
        pos += std::size_t(length);
        return value;
    }

    void encode(char32_t c, std::string& out)
    {
        if (c < 0x80) {
            out.push_back(char(c));
        } else if (c < 0x800) {
            out.push_back(char(0xC0 | (c >> 6)));
            out.push_back(char(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            out.push_back(char(0xE0 | (c >> 12)));
            out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(char(0x80 | (c & 0x3F)));
        } else {
            out.push_back(char(0xF0 | (c >> 18)));
            out.push_back(char(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(char(0x80 | (c & 0x3F)));
        }
    }

    // Characters that would cut the message short, break its lines or turn its direction.
    bool unsafe(char32_t c)
    {
        return c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0x061C || c == 0x200E || c == 0x200F
            || (c >= 0x2028 && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069) || c == 0xFEFF;
    }

} // namespace

CalculationError::CalculationError(CalculationErrorKind kind, Term cause, int body)
    : Error(calculationMessage(kind))
    , m_kind(kind)
    , m_cause(cause)
    , m_body(body)
{
}

EntryError::EntryError(std::string_view text, Reason reason, Term quantity, int body)
    : Error(entryMessage(text, reason, quantity, body))
    , m_text(text)
    , m_reason(reason)
    , m_quantity(quantity)
    , m_body(body)
{
}

std::string_view Symbol(Term quantity)
{
    const QuantityRow* row = Describe(quantity);
    return row ? row->symbol : std::string_view();
}

std::size_t CharacterCount(std::string_view text)
{
    return std::size_t(std::count_if(text.begin(), text.end(),
        [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }));
}

std::string QuoteEntry(std::string_view text)
{
    constexpr int shown = 40;
    std::string quoted;
    std::size_t pos = 0;
    for (int count = 0; pos < text.size(); ++count) {
        if (count == shown) {
            quoted.append("…");
            break;
        }
        const char32_t c = decode(text, pos);
        encode(unsafe(c) ? 0xFFFD : c, quoted);
    }
    return quoted;
}

} // namespace physics

// SPDX-License-Identifier: MIT
#include "physics/errors.h"

#include "physics/bodies.h"
#include "physics/words.h"

#include <algorithm>
#include <optional>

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
        case CalculationErrorKind::TooLarge:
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
        // A byte that starts no character, and a control, stand as U+FFFD.
        const std::optional<char32_t> c = ReadCharacter(text, pos);
        encode(c && !IsControl(*c) ? *c : 0xFFFD, quoted);
    }
    return quoted;
}

} // namespace physics

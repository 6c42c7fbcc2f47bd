// SPDX-License-Identifier: MIT
#include "physics/quantities.h"

#include "physics/words.h"

#include <stdexcept>

namespace physics {

std::string Indexed(std::string_view symbol, int index)
{
    static constexpr const char* subscripts[]
        = { "₀", "₁", "₂", "₃", "₄", "₅", "₆", "₇", "₈", "₉" };
    if (index < 0 || index > 9)
        throw std::logic_error("an index beyond one digit");
    return std::string(symbol) + subscripts[index];
}

namespace {

    constexpr std::string_view operators[] = { "=", "≈", "−", "+", "·", "/" };

    bool endsWithOperator(std::string_view text)
    {
        for (const std::string_view sign : operators)
            if (text.ends_with(sign))
                return true;
        return false;
    }

    bool startsWithOperator(std::string_view text)
    {
        for (const std::string_view sign : operators)
            if (text.starts_with(sign))
                return true;
        return false;
    }

    // The pattern with its keys written as symbols. In a formula, a space is a no-break one but
    // after "=", "≈", a comma or a semicolon; in a phrase, only next to a sign of an operation.
    std::string withSymbols(std::string_view pattern, bool formula)
    {
        std::string text;
        for (std::size_t at = 0; at < pattern.size(); ++at) {
            const char letter = pattern[at];
            if (letter == ' ') {
                bool breaks = text.ends_with('=') || text.ends_with(',') || text.ends_with(';')
                    || text.ends_with("≈");
                if (!formula)
                    breaks = !endsWithOperator(text) && !startsWithOperator(pattern.substr(at + 1));
                text += breaks ? " " : "\u00A0";
                continue;
            }
            if (letter != '{') {
                text += letter;
                continue;
            }
            const std::size_t end = pattern.find('}', at);
            if (end == std::string_view::npos)
                throw std::logic_error("a formula's key without its closing brace");
            const std::string_view key = pattern.substr(at + 1, end - at - 1);
            // A key, or a key and the index of a body: "t1" is t₁, "Dt1" is Δt₁, "m2" is m₂.
            const auto row = [](std::string_view name) -> const QuantityRow* {
                for (const QuantityRow& quantity : Quantities)
                    if (quantity.key == name)
                        return &quantity;
                return nullptr;
            };
            if (const QuantityRow* whole = row(key)) {
                text += whole->symbol;
            } else if (const QuantityRow* indexed
                       = key.empty() ? nullptr : row(key.substr(0, key.size() - 1));
                       indexed && key.back() >= '1' && key.back() <= '9') {
                text += Indexed(indexed->symbol, key.back() - '0');
            } else {
                throw std::logic_error(
                    "a formula names a quantity no row has: " + std::string(key));
            }
            at = end;
        }
        return text;
    }

} // namespace

std::string Formula(std::string_view pattern) { return withSymbols(pattern, true); }

std::string Phrase(std::string_view pattern) { return withSymbols(pattern, false); }

namespace {

    std::string tooLarge(const QuantityRow& row)
    {
        return std::string(row.name) + " "
            + std::string(Agreeing(row.gender, "завеликий", "завелика", "завелике"))
            + ": програма обчислює лише зі значеннями до 10³⁰⁸\u00A0" + std::string(row.unit);
    }

} // namespace

std::string Cannot(const QuantityRow& row, double value)
{
    return TooLarge(row, value) ? tooLarge(row) : std::string(row.cannot);
}

std::string Beyond(const QuantityRow& row, double value)
{
    return TooLarge(row, value) ? Capitalised(tooLarge(row)) + ". Перевірте умову задачі."
                                : std::string(row.beyond);
}

} // namespace physics

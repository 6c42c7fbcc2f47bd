// SPDX-License-Identifier: MIT
#include "physics/bodies.h"

#include "physics/words.h"

#include <array>
#include <stdexcept>

namespace physics {

namespace {

    // The subscript digits ₀ … ₉ are U+2080 … U+2089: three bytes each, E2 82 80 … E2 82 89.
    constexpr std::string_view SubscriptLead = "\xE2\x82";

    bool endsInSubscript(std::string_view symbol)
    {
        return symbol.size() >= 3 && symbol.substr(symbol.size() - 3, 2) == SubscriptLead
            && static_cast<unsigned char>(symbol.back()) >= 0x80
            && static_cast<unsigned char>(symbol.back()) <= 0x89;
    }

} // namespace

std::string IndexedSymbol(Quantity quantity, int body)
{
    std::string_view symbol = Describe(quantity).symbol;
    if (body == 0)
        return std::string(symbol);
    if (body < 0 || body > 9)
        throw std::invalid_argument("a body is numbered 1 to 9");
    if (endsInSubscript(symbol))
        symbol.remove_suffix(3);
    std::string indexed(symbol);
    indexed += SubscriptLead;
    indexed += char(0x80 + body);
    return indexed;
}

std::string IndexedSymbol(Term term, int body)
{
    const QuantityRow* row = Describe(term);
    return row ? IndexedSymbol(row->quantity, body) : std::string();
}

std::string_view OfBody(int body)
{
    static constexpr std::array<std::string_view, MostBodies + 1> ordinals {
        "тіла",
        "першого тіла",
        "другого тіла",
        "третього тіла",
    };
    if (body < 0 || body > MostBodies)
        throw std::invalid_argument("no words for that body");
    return ordinals[std::size_t(body)];
}

std::string NameOf(Quantity quantity, std::string_view whose)
{
    std::string name(Describe(quantity).name);
    name += ' ';
    name += whose;
    return name;
}

std::string DescriptionOf(Quantity quantity, std::string_view whose)
{
    std::string description = Capitalised(NameOf(quantity, whose));
    description += ", ";
    description += Describe(quantity).unit;
    return description;
}

} // namespace physics

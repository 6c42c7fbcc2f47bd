// SPDX-License-Identifier: MIT
#include "physics/words.h"

#include <cstdio>

namespace physics {

namespace {

    // The first letter of the text changed by `change` (a code point to a code point), where it
    // is a Latin letter or a two-byte one (Cyrillic among them).
    template <class Change> std::string withFirstLetter(std::string_view text, Change change)
    {
        std::string result(text);
        if (result.empty())
            return result;
        const auto byte
            = [&result](std::size_t at) { return static_cast<unsigned char>(result[at]); };
        if (byte(0) < 0x80) {
            result[0] = char(change(byte(0)));
            return result;
        }
        if (result.size() < 2 || (byte(0) & 0xE0) != 0xC0 || (byte(1) & 0xC0) != 0x80)
            return result;
        const unsigned code = ((byte(0) & 0x1Fu) << 6) | (byte(1) & 0x3Fu);
        const unsigned changed = change(code);
        if (changed >= 0x800)
            return result;
        result[0] = char(0xC0 | (changed >> 6));
        result[1] = char(0x80 | (changed & 0x3F));
        return result;
    }

    unsigned capital(unsigned code)
    {
        if (code >= 'a' && code <= 'z')
            return code - 'a' + 'A';
        if (code >= 0x430 && code <= 0x44F) // а … я
            return code - 0x20;
        if (code >= 0x450 && code <= 0x45F) // ѐ … џ: є, і, ї among them
            return code - 0x50;
        if (code == 0x491) // ґ
            return 0x490;
        return code;
    }

    unsigned small(unsigned code)
    {
        if (code >= 'A' && code <= 'Z')
            return code - 'A' + 'a';
        if (code >= 0x410 && code <= 0x42F) // А … Я
            return code + 0x20;
        if (code >= 0x400 && code <= 0x40F) // Ѐ … Џ: Є, І, Ї among them
            return code + 0x50;
        if (code == 0x490) // Ґ
            return 0x491;
        return code;
    }

} // namespace

std::string Capitalised(std::string_view text) { return withFirstLetter(text, capital); }

std::string InLowerCase(std::string_view text) { return withFirstLetter(text, small); }

std::string In(std::string_view before, std::string_view word)
{
    bool vowel = false;
    for (const std::string_view letter : { "а", "е", "є", "и", "і", "ї", "о", "у", "ю", "я" })
        vowel = vowel || before.ends_with(letter);
    return std::string(vowel ? "в " : "у ") + std::string(word);
}

std::optional<char32_t> ReadCharacter(std::string_view text, std::size_t& at)
{
    const auto byte = [&](std::size_t index) { return static_cast<unsigned char>(text[index]); };
    const unsigned char lead = byte(at);
    std::size_t length = lead < 0x80  ? 1
        : lead >= 0xC2 && lead < 0xE0 ? 2
        : lead >= 0xE0 && lead < 0xF0 ? 3
        : lead >= 0xF0 && lead < 0xF5 ? 4
                                      : 0;
    const unsigned char payload[] = { 0, 0x7F, 0x1F, 0x0F, 0x07 }; // bits of the first byte
    char32_t value = lead & payload[length];
    for (std::size_t next = 1; next < length; ++next) {
        if (at + next >= text.size() || (byte(at + next) & 0xC0) != 0x80) {
            length = 0;
            break;
        }
        value = (value << 6) | (byte(at + next) & 0x3F);
    }
    const char32_t least[] = { 0, 0, 0x80, 0x800, 0x10000 };
    if (length == 0 || value < least[length] || value > 0x10FFFF
        || (value >= 0xD800 && value <= 0xDFFF)) {
        ++at;
        return std::nullopt;
    }
    at += length;
    return value;
}

bool IsControl(char32_t c)
{
    return c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0x061C || c == 0x200E || c == 0x200F
        || (c >= 0x2028 && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069) || c == 0xFEFF;
}

std::string_view Agreeing(
    Gender gender, std::string_view masculine, std::string_view feminine, std::string_view neuter)
{
    switch (gender) {
    case Gender::Masculine:
        break;
    case Gender::Feminine:
        return feminine;
    case Gender::Neuter:
        return neuter;
    }
    return masculine;
}

namespace {

    // A character as an escape; none, a byte that starts no character, as its byte.
    std::string escaped(std::optional<char32_t> c, unsigned char byte)
    {
        char text[16];
        if (!c) {
            std::snprintf(text, sizeof text, "\\x%02X", byte);
            return text;
        }
        switch (*c) {
        case '\n':
            return "\\n";
        case '\t':
            return "\\t";
        case '\r':
            return "\\r";
        case 0x1B:
            return "\\e";
        default:
            if (*c < 0x100)
                std::snprintf(text, sizeof text, "\\x%02X", unsigned(*c));
            else
                std::snprintf(text, sizeof text, "\\u%04X", unsigned(*c));
            return text;
        }
    }

} // namespace

std::string Quoted(std::string_view text)
{
    constexpr int most = 60;
    // The characters as shown, each an escape or the character itself.
    std::string shown;
    int count = 0;
    bool cut = false;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t next = at;
        const std::optional<char32_t> c = ReadCharacter(text, next);
        const std::size_t length = next - at;
        std::string piece;
        int characters = 1;
        if (!c || IsControl(*c)) {
            piece = escaped(c, static_cast<unsigned char>(text[at]));
            characters = int(piece.size());
        } else {
            piece.assign(text.substr(at, length));
        }
        // Room is kept for the "…" of a text that goes on.
        if (count + characters > most - 1 && at + length < text.size()) {
            cut = true;
            break;
        }
        if (count + characters > most) {
            cut = true;
            break;
        }
        shown += piece;
        count += characters;
        at += length;
    }
    return "«" + shown + (cut ? "…" : "") + "»";
}

} // namespace physics

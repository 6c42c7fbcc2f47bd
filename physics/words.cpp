// SPDX-License-Identifier: MIT
#include "physics/words.h"

namespace physics {

std::string Capitalised(std::string_view text)
{
    std::string result(text);
    if (result.empty())
        return result;
    const auto byte = [&result](std::size_t at) { return static_cast<unsigned char>(result[at]); };
    if (byte(0) >= 'a' && byte(0) <= 'z') {
        result[0] = char(byte(0) - 'a' + 'A');
        return result;
    }
    // The Cyrillic letters are the two-byte characters from U+0400 to U+04FF.
    if (result.size() < 2 || (byte(0) & 0xE0) != 0xC0 || (byte(1) & 0xC0) != 0x80)
        return result;
    const unsigned code = ((byte(0) & 0x1Fu) << 6) | (byte(1) & 0x3Fu);
    unsigned capital = code;
    if (code >= 0x430 && code <= 0x44F) // а … я
        capital = code - 0x20;
    else if (code >= 0x450 && code <= 0x45F) // ѐ … џ: є, і, ї among them
        capital = code - 0x50;
    else if (code == 0x491) // ґ
        capital = 0x490;
    result[0] = char(0xC0 | (capital >> 6));
    result[1] = char(0x80 | (capital & 0x3F));
    return result;
}

} // namespace physics

// SPDX-License-Identifier: MIT
#include "export/markup.h"

namespace physics {

std::string Escaped(std::string_view text)
{
    std::string out;
    for (const char letter : text) {
        switch (letter) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += letter;
            break;
        }
    }
    return out;
}

} // namespace physics

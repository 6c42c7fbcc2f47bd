// SPDX-License-Identifier: MIT
#include "app/console.h"

// A program started from a terminal has it as its standard streams already.
void useParentConsole() { }

bool writeText(std::FILE* stream, std::string_view text)
{
    return std::fwrite(text.data(), 1, text.size(), stream) == text.size();
}

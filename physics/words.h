// SPDX-License-Identifier: MIT
#pragma once

// Small helpers for the Ukrainian texts the core writes.

#include <string>
#include <string_view>

namespace physics {

// The grammatical gender of a noun, for the words that agree with it.
enum class Gender { Masculine, Feminine };

// The text (UTF-8) with its first letter as a capital, for the start of a sentence: Latin and
// Cyrillic letters, Ukrainian ones (є, і, ї, ґ) included; a text that starts with anything else
// is returned as it is.
std::string Capitalised(std::string_view text);

} // namespace physics

// SPDX-License-Identifier: MIT
#pragma once

// Small helpers for the Ukrainian texts the core writes.

#include <string>
#include <string_view>

namespace physics {

// The grammatical gender of a noun, for the words that agree with it.
enum class Gender { Masculine, Feminine, Neuter };

// The text (UTF-8) with its first letter as a capital, for the start of a sentence: Latin and
// Cyrillic letters, Ukrainian ones (є, і, ї, ґ) included; a text that starts with anything else
// is returned as it is.
std::string Capitalised(std::string_view text);
// The text with its first letter in lower case, for a name in the middle of a sentence ("вода"
// of "Вода"); the same letters as Capitalised.
std::string InLowerCase(std::string_view text);

// "у" or "в" before the word, as the sound of the text before it asks: "в" after a vowel
// ("маса в грамах"), "у" after a consonant ("об'єм у літрах").
std::string In(std::string_view before, std::string_view word);

// The word that agrees with a gender: Agreeing(gender, "завеликий", "завелика", "завелике").
std::string_view Agreeing(
    Gender gender, std::string_view masculine, std::string_view feminine, std::string_view neuter);

} // namespace physics

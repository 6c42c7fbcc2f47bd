// SPDX-License-Identifier: MIT
#pragma once

// Small helpers for the Ukrainian texts the core writes, and for reading the UTF-8 it is given.

#include <cstddef>
#include <optional>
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

// Reads the UTF-8 character that starts at `at` and moves `at` past it. A byte that starts no
// valid character (a continuation byte, an overlong form, a surrogate, a code beyond U+10FFFF, a
// character cut short) is passed over alone and read as none.
std::optional<char32_t> ReadCharacter(std::string_view text, std::size_t& at);

// Whether a character would cut a message short, break its lines or turn the direction of what
// follows: a C0 or C1 control, a directional mark, embedding, override or isolate, a line or
// paragraph separator, the byte order mark.
bool IsControl(char32_t c);

// Text given to the program (an argument, a variable's value, a file's name) as a message
// quotes it: between « and », control characters, direction marks and bytes that are not UTF-8
// written as escapes (\n, \t, \e, \xHH, \u202E), at most 60 characters, the last of them "…"
// where it goes on.
std::string Quoted(std::string_view text);

} // namespace physics

// SPDX-License-Identifier: MIT
#pragma once

// Errors raised by the numbers core. Every message is UTF-8 text, shown to the pupil as it is.

#include "physics/quantities.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace physics {

// Common base: what() is the message.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class CalculationErrorKind {
    DivisionByZero,
    InvalidOperation,
    Overflow,
    Impossible, // values no body can have: a negative mass, an efficiency above 100 %
    TooLarge, // a given value above 10³⁰⁸, the largest the program calculates with
};

// A calculation whose result cannot be shown as a finite number, or that no real bodies can
// have. Its cause is the term that was zero where it divides (division by zero; zero by zero,
// the heat being zero too), the term that came out too large for a double (overflow), or the
// value that cannot be (impossible). Where a task has several bodies, `body` says whose
// quantity the cause is (1, 2, 3: m₂ is Term::m of body 2); 0 where it is no one body's.
class CalculationError : public Error {
public:
    explicit CalculationError(CalculationErrorKind kind, Term cause = Term::None, int body = 0);
    CalculationErrorKind kind() const noexcept { return m_kind; }
    Term cause() const noexcept { return m_cause; }
    int body() const noexcept { return m_body; }

private:
    CalculationErrorKind m_kind;
    Term m_cause;
    int m_body;
};

// An entry field that holds no number: nothing typed in it, text that is not a number, a
// number with a unit typed after it where the unit already stands beside the field, or more
// text than an entry holds (MaxEntryCharacters). text() is the entry exactly as typed;
// quantity() the one it is for, where known, and body() whose it is where a window has several
// bodies (as CalculationError::body()).
class EntryError : public Error {
public:
    enum class Reason { NotANumber, Missing, WithUnit, TooLong };
    explicit EntryError(std::string_view text, Reason reason = Reason::NotANumber,
        Term quantity = Term::None, int body = 0);
    const std::string& text() const noexcept { return m_text; }
    Reason reason() const noexcept { return m_reason; }
    Term quantity() const noexcept { return m_quantity; }
    int body() const noexcept { return m_body; }

private:
    std::string m_text;
    Reason m_reason;
    Term m_quantity;
    int m_body;
};

// The most characters an entry holds, as many as a line edit holds by default. A longer entry
// is refused, not read: cut to this length, it could read as another number.
inline constexpr std::size_t MaxEntryCharacters = 32767;

// The characters of a UTF-8 text: its bytes less the continuation bytes.
std::size_t CharacterCount(std::string_view text);

// The symbol of a quantity as the windows write it (Q, m, c, t₁, t₂), UTF-8; empty for others.
std::string_view Symbol(Term quantity);

// An entry as the error box quotes it: its first 40 characters, then "…"; control characters,
// direction marks and bytes that are not UTF-8 each shown as "�".
std::string QuoteEntry(std::string_view text);

} // namespace physics

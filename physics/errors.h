// SPDX-License-Identifier: MIT
#pragma once

// Errors raised by the numbers core. Every message is UTF-8 text, shown to the pupil as it is.

#include <stdexcept>
#include <string>
#include <string_view>

namespace physics {

// Common base: what() is the message.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class CalculationErrorKind { DivisionByZero, InvalidOperation, Overflow };

// A term of the heating formula Q = c·m·(t₂ − t₁): one of its five quantities, or a value
// computed on the way to the sought one.
enum class Term {
    None, // not known: the failure did not arise in a formula
    Q,
    m,
    c,
    t1,
    t2,
    Difference, // t₂ − t₁
    CapacityTimesDifference, // c·(t₂ − t₁)
    MassTimesDifference, // m·(t₂ − t₁)
    MassTimesCapacity, // m·c
    HeatPerMassTimesCapacity, // Q / (m·c)
};

// A calculation whose result cannot be shown as a finite number. Its cause is the term that
// was zero where it divides (division by zero; zero by zero, the heat being zero too), or the
// term that came out too large for a double (overflow).
class CalculationError : public Error {
public:
    explicit CalculationError(CalculationErrorKind kind, Term cause = Term::None);
    CalculationErrorKind kind() const noexcept { return m_kind; }
    Term cause() const noexcept { return m_cause; }

private:
    CalculationErrorKind m_kind;
    Term m_cause;
};

// Text in an entry field that is not a number. text() is the entry exactly as typed.
class EntryError : public Error {
public:
    explicit EntryError(std::string_view text);
    const std::string& text() const noexcept { return m_text; }

private:
    std::string m_text;
};

} // namespace physics

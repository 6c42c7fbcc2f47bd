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

// A calculation whose result cannot be shown as a finite number.
class CalculationError : public Error {
public:
    explicit CalculationError(CalculationErrorKind kind);
    CalculationErrorKind kind() const noexcept { return m_kind; }

private:
    CalculationErrorKind m_kind;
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

// SPDX-License-Identifier: MIT
#include "physics/errors.h"

namespace physics {

namespace {

    const char* calculationMessage(CalculationErrorKind kind)
    {
        switch (kind) {
        case CalculationErrorKind::DivisionByZero:
            return "Floating point division by zero";
        case CalculationErrorKind::InvalidOperation:
            return "Invalid floating point operation";
        case CalculationErrorKind::Overflow:
            return "Floating point overflow";
        }
        return "Invalid floating point operation";
    }

    std::string entryMessage(std::string_view text)
    {
        std::string message = "Введене значення «";
        message.append(text);
        message.append("» не є числом");
        return message;
    }

} // namespace

CalculationError::CalculationError(CalculationErrorKind kind, Term cause)
    : Error(calculationMessage(kind))
    , m_kind(kind)
    , m_cause(cause)
{
}

EntryError::EntryError(std::string_view text)
    : Error(entryMessage(text))
    , m_text(text)
{
}

} // namespace physics

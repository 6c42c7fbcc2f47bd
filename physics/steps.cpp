// SPDX-License-Identifier: MIT
#include "physics/steps.h"

#include "physics/numbers.h"

namespace physics::steps {

namespace {
    [[noreturn]] void rename(const CalculationError& failure, Term cause, int body)
    {
        throw CalculationError(failure.kind(), cause, body);
    }
} // namespace

double Times(double a, double b, Term result, int body)
{
    try {
        return Multiply(a, b);
    } catch (const CalculationError& failure) {
        rename(failure, result, body);
    }
}

double Plus(double a, double b, Term result, int body)
{
    try {
        return Add(a, b);
    } catch (const CalculationError& failure) {
        rename(failure, result, body);
    }
}

double Minus(double a, double b, Term result, int body)
{
    try {
        return Subtract(a, b);
    } catch (const CalculationError& failure) {
        rename(failure, result, body);
    }
}

double Over(double dividend, double divisor, Named first, Named second, Term result, int body)
{
    if (divisor == 0.0) {
        const Named& zero = first.value == 0.0 ? first : second;
        if (zero.value == 0.0)
            throw CalculationError(CalculationErrorKind::DivisionByZero, zero.term, zero.body);
        throw CalculationError(CalculationErrorKind::DivisionByZero, Term::ProductOfGiven);
    }
    try {
        return Divide(dividend, divisor);
    } catch (const CalculationError& failure) {
        rename(failure, result, body);
    }
}

void Check(double value, Quantity quantity, int body)
{
    const QuantityRow& row = Describe(quantity);
    if (TooLarge(row, value))
        throw CalculationError(CalculationErrorKind::TooLarge, row.term, body);
    if (value < row.lowest || value > row.highest)
        throw CalculationError(CalculationErrorKind::Impossible, row.term, body);
}

} // namespace physics::steps

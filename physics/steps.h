// SPDX-License-Identifier: MIT
#pragma once

// The steps of the balance and heater formulas on the checked arithmetic: each names what
// fails in the terms its page writes.

#include "physics/errors.h"

namespace physics {

// What a solver checks besides its arithmetic (a zero divisor, a result too large): the given and
// found values against what their quantities can be, as the windows and the pages want; or
// nothing more, as the checking of a pupil's working wants, whose slips give values no body has.
enum class Limits { Checked, Unchecked };

} // namespace physics

namespace physics::steps {

// A value with the term it stands for, and whose it is (see CalculationError::body()).
struct Named {
    double value;
    Term term;
    int body = 0;
};

// a·b, a + b, a − b; a result too large for a double is named `result`.
double Times(double a, double b, Term result, int body = 0);
double Plus(double a, double b, Term result, int body = 0);
double Minus(double a, double b, Term result, int body = 0);

// A value divided by the product of two factors, the product computed already: a zero divisor is
// named by its first zero factor, or is a product of given values too small for a double; a
// quotient too large is named `result`.
double Over(double dividend, double divisor, Named first, Named second, Term result, int body = 0);

// A given or found value outside what its quantity can be: CalculationErrorKind::Impossible;
// above 10³⁰⁸ where nothing else bounds it above, CalculationErrorKind::TooLarge.
void Check(double value, Quantity quantity, int body = 0);

// Check, where the solver's limits ask for it.
struct Checker {
    Limits limits;
    bool checked() const { return limits == Limits::Checked; }
    void operator()(double value, Quantity quantity, int body = 0) const
    {
        if (checked())
            steps::Check(value, quantity, body);
    }
};

} // namespace physics::steps

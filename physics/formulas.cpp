// SPDX-License-Identifier: MIT
#include "physics/formulas.h"

#include "physics/errors.h"
#include "physics/guess.h"
#include "physics/numbers.h"

#include <stdexcept>

namespace physics {

namespace {

    // A value with the term it stands for.
    struct Named {
        double value;
        Term term;
    };

    [[noreturn]] void rename(const CalculationError& failure, Term cause)
    {
        throw CalculationError(failure.kind(), cause);
    }

    // Each step names what it computes when that comes out too large. Finite operands give
    // no other failure than an overflow in these three.
    double difference(double a, double b, Term result)
    {
        try {
            return Subtract(a, b);
        } catch (const CalculationError& failure) {
            rename(failure, result);
        }
    }

    double sum(double a, double b, Term result)
    {
        try {
            return Add(a, b);
        } catch (const CalculationError& failure) {
            rename(failure, result);
        }
    }

    double product(Named a, Named b, Term result)
    {
        try {
            return Multiply(a.value, b.value);
        } catch (const CalculationError& failure) {
            rename(failure, result);
        }
    }

    // Q divided by the product of two factors: a zero divisor is named by its first zero
    // factor, or by the product when it vanished though neither factor is zero.
    double ratio(double Q, Named divisor, Named first, Named second, Term result)
    {
        try {
            return Divide(Q, divisor.value);
        } catch (const CalculationError& failure) {
            if (divisor.value != 0.0)
                rename(failure, result);
            rename(failure,
                first.value == 0.0        ? first.term
                    : second.value == 0.0 ? second.term
                                          : divisor.term);
        }
    }

} // namespace

Solution Solve(Quantity sought, const Given& given)
{
    const Named c { given.c, Term::c };
    const Named m { given.m, Term::m };
    Solution solution { sought, 0.0, {}, {}, {}, {} };
    switch (sought) {
    case Quantity::Q: {
        const Named d { difference(given.t2, given.t1, Term::Difference), Term::Difference };
        const Named cd { product(c, d, Term::CapacityTimesDifference),
            Term::CapacityTimesDifference };
        solution.difference = d.value;
        solution.value = product(cd, m, Term::Q);
        break;
    }
    case Quantity::m: {
        const Named t { difference(given.t2, given.t1, Term::Difference), Term::Difference };
        const Named d { product(t, c, Term::CapacityTimesDifference),
            Term::CapacityTimesDifference };
        solution.difference = t.value;
        solution.divisor = d.value;
        solution.value = ratio(given.Q, d, c, t, Term::m);
        break;
    }
    case Quantity::t1:
    case Quantity::t2:
    case Quantity::Dt: {
        const Named k { product(c, m, Term::MassTimesCapacity), Term::MassTimesCapacity };
        const double q = ratio(given.Q, k, m, c, Term::HeatPerMassTimesCapacity);
        solution.divisor = k.value;
        solution.quotient = q;
        if (sought == Quantity::t1)
            solution.value = difference(given.t2, q, Term::t1);
        else if (sought == Quantity::t2)
            solution.value = sum(q, given.t1, Term::t2);
        else
            solution.value = q;
        break;
    }
    case Quantity::c: {
        const Named t { difference(given.t2, given.t1, Term::Difference), Term::Difference };
        const Named d { product(t, m, Term::MassTimesDifference), Term::MassTimesDifference };
        solution.difference = t.value;
        solution.divisor = d.value;
        solution.value = ratio(given.Q, d, m, t, Term::c);
        solution.substance = GuessSubstance(solution.value);
        break;
    }
    default: // the quantities of other formulas
        throw std::invalid_argument("not a quantity of the heating formula");
    }
    return solution;
}

double Given::*Member(Quantity quantity)
{
    switch (quantity) {
    case Quantity::Q:
        return &Given::Q;
    case Quantity::m:
        return &Given::m;
    case Quantity::c:
        return &Given::c;
    case Quantity::t1:
        return &Given::t1;
    case Quantity::t2:
        return &Given::t2;
    default: // Δt is no entry, and the other quantities belong to other formulas
        return nullptr;
    }
}

} // namespace physics

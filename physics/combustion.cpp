// SPDX-License-Identifier: MIT
#include "physics/combustion.h"

#include "physics/bodies.h"
#include "physics/fuels.h"
#include "physics/steps.h"
#include "physics/substances.h"
#include "physics/words.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace physics {

using namespace steps;

BurningSolution SolveBurning(Quantity sought, const BurningGiven& given, Limits limits)
{
    // The values checked against what their quantities can be, unless only the arithmetic is.
    const steps::Checker Check { limits };
    BurningSolution solution { sought, 0.0, given };
    BurningGiven& all = solution.all;
    const Named q { all.q, Term::q };
    const Named m { all.m, Term::m };
    if (sought != Quantity::q)
        Check(all.q, Quantity::q);
    if (sought != Quantity::m)
        Check(all.m, Quantity::m);
    switch (sought) {
    case Quantity::Q:
        all.Q = solution.value = Times(all.q, all.m, Term::Q);
        break;
    case Quantity::m:
        all.m = solution.value = Over(all.Q, all.q, q, q, Term::m);
        Check(solution.value, Quantity::m);
        break;
    case Quantity::q:
        all.q = solution.value = Over(all.Q, all.m, m, m, Term::q);
        Check(solution.value, Quantity::q);
        break;
    default:
        throw std::invalid_argument("not a quantity of Q = q·m");
    }
    return solution;
}

HeaterSolution SolveHeater(Sought sought, const HeaterGiven& given, Limits limits)
{
    // The values checked against what their quantities can be, unless only the arithmetic is.
    const steps::Checker Check { limits };
    const bool checked = Check.checked();
    const bool known = sought == Sought { Quantity::eta } || sought == Sought { Quantity::q }
        || sought == Sought { Quantity::m, 1 } || sought == Sought { Quantity::m, 2 }
        || sought == Sought { Quantity::Dt };
    if (!known)
        throw std::invalid_argument("not a quantity of the heater");
    HeaterSolution solution { sought, 0.0, given, 0.0, 0.0 };
    HeaterGiven& all = solution.all;
    const auto isSought = [&sought](Quantity quantity, int body) {
        return sought == Sought { quantity, body };
    };
    if (!isSought(Quantity::m, 1))
        Check(all.m, Quantity::m, 1);
    if (!isSought(Quantity::m, 2))
        Check(all.fuel, Quantity::m, 2);
    if (!isSought(Quantity::q, 0))
        Check(all.q, Quantity::q);
    if (!isSought(Quantity::eta, 0))
        Check(all.eta, Quantity::eta);
    Check(all.c, Quantity::c);
    // Burning fuel heats the body: it does not cool it.
    if (checked && !isSought(Quantity::Dt, 0) && all.Dt < 0)
        throw CalculationError(CalculationErrorKind::Impossible, Term::Dt);

    const Named c { all.c, Term::c };
    const Named m1 { all.m, Term::m, 1 };
    const Named m2 { all.fuel, Term::m, 2 };
    const Named q { all.q, Term::q };
    const Named eta { all.eta, Term::eta };
    const Named Dt { all.Dt, Term::Dt };
    // Q₁ = c·m₁·Δt, Q₂ = q·m₂, Q₁ = η·Q₂ / 100 %.
    const auto useful = [&] { return Times(Times(all.c, all.m, Term::Q, 1), all.Dt, Term::Q, 1); };
    const auto total = [&] { return Times(all.q, all.fuel, Term::Q, 2); };
    switch (sought.quantity) {
    case Quantity::eta:
        solution.useful = useful();
        solution.total = total();
        all.eta = solution.value
            = Times(Over(solution.useful, solution.total, q, m2, Term::eta), 100, Term::eta);
        Check(solution.value, Quantity::eta);
        break;
    case Quantity::q:
    case Quantity::m:
        if (sought.quantity == Quantity::q || sought.body == 2) {
            solution.useful = useful();
            solution.total
                = Over(Times(solution.useful, 100, Term::Q, 2), all.eta, eta, eta, Term::Q, 2);
            if (sought.quantity == Quantity::q)
                all.q = solution.value = Over(solution.total, all.fuel, m2, m2, Term::q);
            else
                all.fuel = solution.value = Over(solution.total, all.q, q, q, Term::m, 2);
        } else {
            solution.total = total();
            solution.useful = Times(all.eta, solution.total, Term::Q, 1) / 100;
            all.m = solution.value = Over(
                solution.useful, Times(all.c, all.Dt, Term::ProductOfGiven), c, Dt, Term::m, 1);
        }
        break;
    default: // Δt
        solution.total = total();
        solution.useful = Times(all.eta, solution.total, Term::Q, 1) / 100;
        all.Dt = solution.value
            = Over(solution.useful, Times(all.c, all.m, Term::ProductOfGiven), c, m1, Term::Dt);
        break;
    }
    return solution;
}

} // namespace physics

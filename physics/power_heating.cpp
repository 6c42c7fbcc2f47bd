// SPDX-License-Identifier: MIT
#include "physics/power_heating.h"

#include "physics/errors.h"

#include <stdexcept>

namespace physics {

using namespace steps;

PowerHeatingSolution SolvePowerHeating(
    Quantity sought, const PowerHeatingGiven& given, Limits limits)
{
    if (sought != Quantity::Q && sought != Quantity::time && sought != Quantity::Dt
        && sought != Quantity::m)
        throw std::invalid_argument("not a quantity of Q = P·t = c·m·Δt");
    PowerHeatingSolution solution { sought, 0.0, given, 0.0 };
    PowerHeatingGiven& all = solution.all;
    const Checker check { limits };
    if (sought != Quantity::time)
        check(all.time, Quantity::time);
    check(all.P, Quantity::P);
    if (sought != Quantity::Q) {
        check(all.c, Quantity::c);
        if (sought != Quantity::m)
            check(all.m, Quantity::m);
        // A heater heats the body: it does not cool it.
        if (check.checked() && sought != Quantity::Dt && all.Dt < 0)
            throw CalculationError(CalculationErrorKind::Impossible, Term::Dt);
    }
    const Named P { all.P, Term::P };
    const Named c { all.c, Term::c };
    switch (sought) {
    case Quantity::Q:
        solution.Q = solution.value = Times(all.P, all.time, Term::Q);
        break;
    case Quantity::time:
        // t = c·m·Δt / P.
        solution.Q = Times(Times(all.c, all.m, Term::Q), all.Dt, Term::Q);
        all.time = solution.value = Over(solution.Q, all.P, P, P, Term::time);
        break;
    case Quantity::Dt:
        // Δt = P·t / (c·m).
        solution.Q = Times(all.P, all.time, Term::Q);
        all.Dt = solution.value = Over(
            solution.Q, Times(all.c, all.m, Term::ProductOfGiven), c, { all.m, Term::m }, Term::Dt);
        break;
    default:
        // m = P·t / (c·Δt).
        solution.Q = Times(all.P, all.time, Term::Q);
        all.m = solution.value = Over(solution.Q, Times(all.c, all.Dt, Term::ProductOfGiven), c,
            { all.Dt, Term::Dt }, Term::m);
        check(solution.value, Quantity::m);
        break;
    }
    return solution;
}

} // namespace physics

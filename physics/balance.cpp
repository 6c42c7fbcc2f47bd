// SPDX-License-Identifier: MIT
#include "physics/balance.h"

#include "physics/bodies.h"
#include "physics/errors.h"
#include "physics/steps.h"
#include "physics/substances.h"
#include "physics/words.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace physics {

namespace {

    using namespace steps;

    bool ofOneBody(Quantity quantity)
    {
        // These three belong to one body, so a sought one needs a body number from 1. θ is common
        // to the whole exchange and goes with body 0.
        return quantity == Quantity::m || quantity == Quantity::c || quantity == Quantity::t1;
    }

    // The heat a body takes in as it goes from its temperature to θ.
    double heatOf(const BalanceBody& body, double theta, int number)
    {
        // The sign carries the direction: positive for a body colder than θ, negative for a hotter
        // one. With c = 4200, m = 2, t = 20 and θ = 40 it gives 8400 · 20 = 168000. Over all the
        // bodies of a balance these heats add up to zero, apart from rounding, and SolveBalance
        // builds on that.
        return Times(Times(body.c, body.m, Term::Q, number), Minus(theta, body.t, Term::Q, number),
            Term::Q, number);
    }

} // namespace

BalanceSolution SolveBalance(Sought sought, const BalanceGiven& given, Limits limits)
{
    // The values checked against what their quantities can be, unless only the arithmetic is.
    const steps::Checker Check { limits };
    const bool checked = Check.checked();
    const int count = int(given.bodies.size());
    if (count < 2 || count > MostBodies)
        throw std::invalid_argument("a heat balance of two or three bodies");
    if (sought.quantity == Quantity::theta
            ? sought.body != 0
            : !ofOneBody(sought.quantity) || sought.body < 1 || sought.body > count)
        throw std::invalid_argument("not a quantity of the heat balance");

    BalanceSolution solution { sought, 0.0, given, {} };
    BalanceGiven& all = solution.all;
    for (int number = 1; number <= count; ++number) {
        const BalanceBody& body = all.bodies[std::size_t(number - 1)];
        const auto given = [&](Quantity quantity, double value) {
            if (sought.quantity == quantity && sought.body == number)
                return;
            Check(value, quantity, number);
            // A body of no mass takes no part in the exchange: a mass is above zero, as the
            // table has it, and large enough for c·m to be counted beside the others' (no less
            // than the smallest double of full precision).
            if (checked && quantity == Quantity::m
                && !(value >= std::numeric_limits<double>::min()))
                throw CalculationError(CalculationErrorKind::Impossible, Term::m, number);
        };
        given(Quantity::m, body.m);
        given(Quantity::c, body.c);
        given(Quantity::t1, body.t);
    }
    if (sought.quantity != Quantity::theta)
        Check(all.theta, Quantity::theta, 0);

    if (sought.quantity == Quantity::theta) {
        // θ = (c₁·m₁·t₁ + c₂·m₂·t₂) / (c₁·m₁ + c₂·m₂): the mean of the temperatures, each weighed
        // by the heat its body takes per degree.
        double capacities = 0;
        double weighted = 0;
        double lowest = all.bodies.front().t;
        double highest = lowest;
        for (const BalanceBody& body : all.bodies) {
            const double perDegree = Times(body.c, body.m, Term::CapacitySum);
            capacities = Plus(capacities, perDegree, Term::CapacitySum);
            weighted
                = Plus(weighted, Times(perDegree, body.t, Term::WeightedSum), Term::WeightedSum);
            lowest = std::min(lowest, body.t);
            highest = std::max(highest, body.t);
        }
        if (capacities == 0.0)
            throw CalculationError(CalculationErrorKind::DivisionByZero, Term::CapacitySum);
        // The rounding of the sums may take the mean a last digit beyond the temperatures.
        solution.value
            = std::clamp(Over(weighted, capacities, {}, {}, Term::theta, 0), lowest, highest);
        all.theta = solution.value;
    } else {
        const int number = sought.body;
        BalanceBody& body = all.bodies[std::size_t(number - 1)];
        // The heat the other bodies take in; the sought body gives off as much.
        double others = 0;
        for (int other = 1; other <= count; ++other)
            if (other != number)
                others = Plus(others, heatOf(all.bodies[std::size_t(other - 1)], all.theta, other),
                    Term::WeightedSum);
        const Named c { body.c, Term::c, number };
        const Named m { body.m, Term::m, number };
        switch (sought.quantity) {
        case Quantity::m:
        case Quantity::c: {
            // mₖ = Q / (cₖ·(tₖ − θ)), cₖ = Q / (mₖ·(tₖ − θ)).
            const Named d { Minus(body.t, all.theta, Term::BodyDifference, number),
                Term::BodyDifference, number };
            const Named& factor = sought.quantity == Quantity::m ? c : m;
            const Term result = sought.quantity == Quantity::m ? Term::m : Term::c;
            solution.value = Over(others, Times(factor.value, d.value, Term::ProductOfGiven),
                factor, d, result, number);
            // A mass or a capacity that is not positive: no exchange without losses ends at θ.
            if (checked && !(solution.value > 0.0))
                throw CalculationError(CalculationErrorKind::Impossible, Term::theta);
            (sought.quantity == Quantity::m ? body.m : body.c) = solution.value;
            break;
        }
        case Quantity::t1:
        default: {
            // tₖ = θ + Q / (cₖ·mₖ).
            const double shift = Over(
                others, Times(c.value, m.value, Term::ProductOfGiven), c, m, Term::t1, number);
            solution.value = Plus(all.theta, shift, Term::t1, number);
            Check(solution.value, Quantity::t1, number);
            body.t = solution.value;
            break;
        }
        }
    }
    for (int number = 1; number <= count; ++number)
        solution.heats.push_back(heatOf(all.bodies[std::size_t(number - 1)], all.theta, number));
    return solution;
}

} // namespace physics

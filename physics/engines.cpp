// SPDX-License-Identifier: MIT
#include "physics/engines.h"

#include "physics/steps.h"

#include <stdexcept>

namespace physics {

// The engines of the 8th-grade textbook's section on heat engines, with the efficiencies its
// table gives them (В. Г. Бар'яхтар та ін., «Фізика. 8 клас»: a steam engine up to 15 %, a
// petrol engine 20–30 %, a diesel 30–40 %, a steam turbine 20–40 %, a jet engine about 20–30 %).
const std::array<Engine, 5> Engines { {
    { "парова машина", "парової машини", 8, 15 },
    { "двигун внутрішнього згоряння", "двигуна внутрішнього згоряння", 20, 30 },
    { "дизельний двигун", "дизельного двигуна", 30, 40 },
    { "парова турбіна", "парової турбіни", 20, 40 },
    { "реактивний двигун", "реактивного двигуна", 20, 30 },
} };

namespace {
    using steps::Named;
    constexpr double Percent = 100;
} // namespace

double EngineEfficiency(double A, double Q)
{
    steps::Check(A, Quantity::A);
    steps::Check(Q, Quantity::Q);
    const double eta = steps::Over(
        steps::Times(A, Percent, Term::A), Q, { Q, Term::Q }, { 1, Term::None }, Term::eta);
    steps::Check(eta, Quantity::eta);
    return eta;
}

double UsefulWork(double eta, double Q)
{
    steps::Check(eta, Quantity::eta);
    steps::Check(Q, Quantity::Q);
    return steps::Times(eta, Q, Term::A) / Percent;
}

double FuelHeatFor(double A, double eta)
{
    steps::Check(A, Quantity::A);
    steps::Check(eta, Quantity::eta);
    return steps::Over(
        steps::Times(A, Percent, Term::A), eta, { eta, Term::eta }, { 1, Term::None }, Term::Q);
}

double Power(double A, double time)
{
    steps::Check(A, Quantity::A);
    steps::Check(time, Quantity::time);
    return steps::Over(A, time, { time, Term::time }, { 1, Term::None }, Term::P);
}

double WorkOf(double P, double time)
{
    steps::Check(P, Quantity::P);
    steps::Check(time, Quantity::time);
    return steps::Times(P, time, Term::A);
}

double FuelBurnt(double P, double time, double eta, double q)
{
    steps::Check(q, Quantity::q);
    const double heat = FuelHeatFor(WorkOf(P, time), eta);
    return steps::Over(heat, q, { q, Term::q }, { 1, Term::None }, Term::m);
}

double FuelBurntOver(double P, double s, double v, double eta, double q)
{
    if (!(s > 0) || !(v > 0))
        throw CalculationError(CalculationErrorKind::Impossible, Term::time);
    return FuelBurnt(P, s / v, eta, q);
}

EngineSolution SolveEngine(Quantity sought, const EngineGiven& given)
{
    EngineSolution solution { sought, 0, given, 0 };
    EngineGiven& all = solution.all;
    switch (sought) {
    case Quantity::eta:
        solution.Q = steps::Times(all.q, all.m, Term::Q);
        steps::Check(all.q, Quantity::q);
        steps::Check(all.m, Quantity::m);
        all.eta = EngineEfficiency(all.A, solution.Q);
        solution.value = all.eta;
        break;
    case Quantity::A:
        steps::Check(all.q, Quantity::q);
        steps::Check(all.m, Quantity::m);
        solution.Q = steps::Times(all.q, all.m, Term::Q);
        all.A = UsefulWork(all.eta, solution.Q);
        solution.value = all.A;
        break;
    case Quantity::Q:
        solution.Q = FuelHeatFor(all.A, all.eta);
        solution.value = solution.Q;
        break;
    case Quantity::m:
        steps::Check(all.q, Quantity::q);
        solution.Q = FuelHeatFor(all.A, all.eta);
        all.m = steps::Over(solution.Q, all.q, { all.q, Term::q }, { 1, Term::None }, Term::m);
        solution.value = all.m;
        break;
    case Quantity::q:
        steps::Check(all.m, Quantity::m);
        solution.Q = FuelHeatFor(all.A, all.eta);
        all.q = steps::Over(solution.Q, all.m, { all.m, Term::m }, { 1, Term::None }, Term::q);
        solution.value = all.q;
        break;
    case Quantity::P:
        all.P = Power(all.A, all.time);
        solution.value = all.P;
        break;
    case Quantity::time:
        steps::Check(all.P, Quantity::P);
        steps::Check(all.A, Quantity::A);
        all.time = steps::Over(all.A, all.P, { all.P, Term::P }, { 1, Term::None }, Term::time);
        solution.value = all.time;
        break;
    default:
        throw std::invalid_argument("a quantity an engine's task does not seek");
    }
    if (solution.Q == 0 && all.q > 0 && all.m > 0)
        solution.Q = all.q * all.m;
    return solution;
}

} // namespace physics

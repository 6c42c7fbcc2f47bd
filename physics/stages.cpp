// SPDX-License-Identifier: MIT
#include "physics/stages.h"

#include "physics/state_numbers.h"
#include "physics/steps.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace physics {

namespace {

    // A genitive of a state of its own name, not "рідкого свинцю" made from the solid's.
    bool plain(std::string_view genitive)
    {
        return !genitive.starts_with("рідк") && !genitive.starts_with("тверд");
    }

    std::string degrees(double t) { return state_numbers::Degrees(t); }

    double finite(double value)
    {
        if (!std::isfinite(value))
            throw CalculationError(CalculationErrorKind::Overflow, Term::Q);
        return value;
    }

    std::string noCapacity(const Matter& matter, State state)
    {
        return "У таблицях немає питомої теплоємності " + std::string(Genitive(matter, state))
            + ", тож цей етап програма не обчислить.";
    }

    std::string noHeat(const Matter& matter, StageKind change)
    {
        const bool melting = change == StageKind::Melting || change == StageKind::Solidifying;
        return std::string("У таблицях немає питомої теплоти ")
            + (melting ? "плавлення " : "пароутворення ")
            + std::string(Genitive(matter, melting ? State::Solid : State::Liquid))
            + ", тож цей етап програма не обчислить.";
    }

    Stage temperatureStage(const Matter& matter, State state, double m, double from, double to)
    {
        const double c = matter.form(state).c;
        if (c <= 0)
            throw StateError(noCapacity(matter, state));
        const StageKind kind = to >= from ? StageKind::Heating : StageKind::Cooling;
        return { kind, state, from, to, m, c, finite(c * m * (to - from)),
            StageLabel(matter, kind, state) };
    }

    // The change from `state` up (melting, boiling) or down (solidifying, condensing) of mass m.
    Stage changeStage(const Matter& matter, State state, bool up, double m)
    {
        const bool melting = up ? state == State::Solid : state == State::Liquid;
        const Point point = *(melting ? matter.melting : matter.boiling);
        const StageKind kind = up ? (melting ? StageKind::Melting : StageKind::Boiling)
                                  : (melting ? StageKind::Solidifying : StageKind::Condensing);
        if (point.heat <= 0)
            throw StateError(noHeat(matter, kind));
        const double heat = ChangeHeat(Quantity::Q, 0, double(point.heat), m);
        return { kind, state, point.at, point.at, m, double(point.heat), up ? heat : -heat,
            StageLabel(matter, kind, state) };
    }

    // The point above a state, or below it.
    std::optional<Point> above(const Matter& matter, State state)
    {
        if (state == State::Solid)
            return matter.melting;
        if (state == State::Liquid)
            return matter.boiling;
        return std::nullopt;
    }
    std::optional<Point> below(const Matter& matter, State state)
    {
        if (state == State::Vapour)
            return matter.boiling;
        if (state == State::Liquid)
            return matter.melting;
        return std::nullopt;
    }
    State next(State state, bool up) { return State(int(state) + (up ? 1 : -1)); }

    // The relative difference in a double's last digits that sums of the same heats in another
    // order may show.
    constexpr double Noise = 1e-12;

} // namespace

void CheckMass(double m, int body)
{
    steps::Check(m, Quantity::m, body);
    // A body of no mass takes no part: a mass is above zero, and one too small to count (below
    // the smallest normal double) is none.
    if (!(m >= std::numeric_limits<double>::min()))
        throw CalculationError(CalculationErrorKind::Impossible, Term::m, body);
}

Stage ChangeOf(const Matter& matter, State state, bool up, double m)
{
    return changeStage(matter, state, up, m);
}

// The stages from (t₁, s₁) to (t₂, s₂), none where they are the same.
std::vector<Stage> Walk(const Matter& matter, double m, double t1, State s1, double t2, State s2)
{
    std::vector<Stage> stages;
    const bool up = t2 > t1 || (t2 == t1 && s2 > s1);
    double t = t1;
    State s = s1;
    for (;;) {
        const std::optional<Point> point = up ? above(matter, s) : below(matter, s);
        const bool crosses = point
            && (up ? (t2 > point->at || (t2 == point->at && s2 > s))
                   : (t2 < point->at || (t2 == point->at && s2 < s)));
        const double until = crosses ? point->at : t2;
        if (until != t)
            stages.push_back(temperatureStage(matter, s, m, t, until));
        if (!crosses)
            break;
        stages.push_back(changeStage(matter, s, up, m));
        s = next(s, up);
        t = point->at;
    }
    return stages;
}

StagePath Stages(const StageGiven& given)
{
    if (!given.matter)
        throw std::invalid_argument("a stage path with no matter");
    CheckMass(given.m);
    steps::Check(given.t1, Quantity::t1);
    steps::Check(given.t2, Quantity::t2);
    const Matter& matter = *given.matter;
    StagePath path { given, StateAt(matter, given.t1, given.start),
        StateAt(matter, given.t2, given.end), {}, 0 };
    if (given.t1 == given.t2 && path.startState == path.endState)
        throw StateError("Тіло не змінює ні температури, ні агрегатного стану: t₁ = t₂ = "
                + degrees(given.t1) + ". Перевірте t₁ і t₂.",
            Term::t2);
    path.stages = Walk(matter, given.m, given.t1, path.startState, given.t2, path.endState);
    for (const Stage& stage : path.stages)
        path.total = finite(path.total + stage.heat);
    return path;
}

std::vector<Stage> ChangesBetween(const Matter& matter, double t1, double t2)
{
    steps::Check(t1, Quantity::t1);
    steps::Check(t2, Quantity::t2);
    const bool up = t2 >= t1;
    // At a point the range takes in the change there: from the lower state up, or down from the
    // upper one.
    const auto upper = [&](double t) {
        const State s = StateAt(matter, t);
        const std::optional<Point> point = above(matter, s);
        return point && point->at == t && !matter.form(next(s, true)).nominative.empty()
            ? next(s, true)
            : s;
    };
    const State s1 = up ? StateAt(matter, t1) : upper(t1);
    const State s2 = up ? upper(t2) : StateAt(matter, t2);
    std::vector<Stage> changes;
    double t = t1;
    State s = s1;
    for (;;) {
        const std::optional<Point> point = up ? above(matter, s) : below(matter, s);
        const bool crosses = point
            && (up ? (t2 > point->at || (t2 == point->at && s2 > s))
                   : (t2 < point->at || (t2 == point->at && s2 < s)));
        if (!crosses || matter.form(next(s, up)).nominative.empty())
            break;
        changes.push_back(changeStage(matter, s, up, 1));
        s = next(s, up);
        t = point->at;
    }
    (void)t;
    if (changes.empty()) {
        std::string reason = "Між " + degrees(std::min(t1, t2)) + " і " + degrees(std::max(t1, t2))
            + " " + std::string(matter.form(s1).nominative) + " не змінює агрегатного стану";
        if (matter.melting)
            reason += ": " + std::string(Genitive(matter, State::Solid)).insert(0, "плавлення ")
                + " — за " + degrees(matter.melting->at);
        if (matter.boiling)
            reason += std::string(matter.melting ? ", " : ": ") + "кипіння "
                + std::string(Genitive(matter, State::Liquid)) + " — за "
                + degrees(matter.boiling->at);
        throw StateError(reason + ". Перевірте t₁ і t₂.", Term::t2);
    }
    return changes;
}

double ChangeHeat(Quantity sought, double Q, double L, double m)
{
    if (sought == Quantity::Q)
        return finite(L * m);
    if (sought == Quantity::m)
        return finite(Q / L);
    return finite(Q / m);
}

double MassChanged(const Matter& matter, StageKind change, double Q)
{
    if (!(Q > 0))
        throw StateError("Кількість теплоти Q має бути більшою за нуль: це теплота, яку речовина "
                         "отримує або віддає. Перевірте Q.",
            Term::Q);
    const bool melting = change == StageKind::Melting || change == StageKind::Solidifying;
    const std::optional<Point>& point = melting ? matter.melting : matter.boiling;
    if (!point || point->heat <= 0)
        throw StateError(noHeat(matter, change));
    return ChangeHeat(Quantity::m, Q, double(point->heat), 0);
}

double HeatPerKilogram(double Q, double m)
{
    CheckMass(m);
    if (!(Q > 0))
        throw StateError("Кількість теплоти Q має бути більшою за нуль: це теплота, яку речовина "
                         "отримує або віддає. Перевірте Q.",
            Term::Q);
    return ChangeHeat(Quantity::lambda, Q, 0, m);
}

AfterHeat HeatGiven(const Matter& matter, double m, double t1, std::optional<State> start, double Q)
{
    CheckMass(m);
    steps::Check(t1, Quantity::t1);
    if (!std::isfinite(Q))
        throw CalculationError(CalculationErrorKind::Overflow, Term::Q);
    AfterHeat after { t1, {}, {}, 0 };
    State s = StateAt(matter, t1, start);
    double t = t1;
    const bool up = Q >= 0;
    double rest = std::abs(Q);
    // A difference in the last digits of the heat is none.
    const double tolerance = rest * Noise;
    for (;;) {
        if (rest <= tolerance)
            break;
        const std::optional<Point> point = up ? above(matter, s) : below(matter, s);
        const bool changes = point && !matter.form(next(s, up)).nominative.empty();
        const double c = matter.form(s).c;
        // To the point, or as far as the heat goes.
        if (!changes || point->at != t) {
            if (c <= 0)
                throw StateError(noCapacity(matter, s));
            // The same product as the stage's, so that a heat worked out from the stages reaches
            // the point exactly; a difference in the last digits is no heat left over.
            const double reach = changes ? c * m * std::abs(point->at - t) : HUGE_VAL;
            if (rest <= reach + tolerance) {
                double end = t + (up ? rest : -rest) / (c * m);
                if (changes && rest >= reach - tolerance)
                    end = point->at;
                if (end < AbsoluteZero)
                    throw StateError("Стільки теплоти тіло віддати не може: воно охололо б нижче "
                                     "за абсолютний нуль (−273,15\u00A0°C). Перевірте Q.",
                        Term::Q);
                after.stages.push_back(temperatureStage(matter, s, m, t, end));
                t = end;
                break;
            }
            after.stages.push_back(temperatureStage(matter, s, m, t, point->at));
            rest -= reach;
            t = point->at;
        }
        Stage whole = changeStage(matter, s, up, m);
        if (rest < std::abs(whole.heat) - tolerance) {
            const double share = rest / std::abs(whole.heat);
            Stage part = changeStage(matter, s, up, m * share);
            after.stages.push_back(part);
            after.masses[std::size_t(s)] = m - part.m;
            after.masses[std::size_t(next(s, up))] = part.m;
            after.changedShare = share;
            after.t = t;
            return after;
        }
        rest = std::max(0.0, rest - std::abs(whole.heat));
        after.stages.push_back(whole);
        s = next(s, up);
        after.changedShare = 1;
    }
    after.t = t;
    after.masses[std::size_t(s)] = m;
    return after;
}

double MassChangedBy(
    const Matter& matter, double m, double t1, std::optional<State> start, double Q)
{
    const AfterHeat after = HeatGiven(matter, m, t1, start, Q);
    for (const Stage& stage : after.stages)
        if (stage.kind != StageKind::Heating && stage.kind != StageKind::Cooling)
            return stage.m;
    const State s = StateAt(matter, t1, start);
    const std::optional<Point> point = Q >= 0 ? above(matter, s) : below(matter, s);
    if (!point)
        throw StateError("Ця теплота не доводить " + std::string(matter.form(s).accusative)
                + " до зміни агрегатного стану: у таблицях немає такої точки.",
            Term::Q);
    const double needed = std::abs(point->at - t1) * matter.form(s).c * m;
    throw StateError("Теплоти " + state_numbers::Joules(std::abs(Q)) + " не вистачить навіть на "
            + StageLabel(matter, Q >= 0 ? StageKind::Heating : StageKind::Cooling, s) + " до "
            + degrees(point->at) + ": для цього потрібно " + state_numbers::Joules(needed)
            + ". Перевірте Q.",
        Term::Q);
}

std::string StageLabel(const Matter& matter, StageKind kind, State state)
{
    switch (kind) {
    case StageKind::Heating:
        return "нагрівання " + std::string(Genitive(matter, state));
    case StageKind::Cooling:
        return "охолодження " + std::string(Genitive(matter, state));
    case StageKind::Melting: {
        const std::string_view solid = Genitive(matter, State::Solid);
        return "плавлення " + std::string(plain(solid) ? solid : Genitive(matter, State::Liquid));
    }
    case StageKind::Solidifying: {
        const std::string_view liquid = Genitive(matter, State::Liquid);
        return "кристалізація "
            + std::string(plain(liquid) ? liquid : Genitive(matter, State::Solid));
    }
    case StageKind::Boiling:
        return "кипіння " + std::string(Genitive(matter, State::Liquid));
    case StageKind::Condensing:
        return "конденсація " + std::string(Genitive(matter, State::Vapour));
    }
    return {};
}

std::string StageFormula(StageKind kind)
{
    switch (kind) {
    case StageKind::Heating:
    case StageKind::Cooling:
        return Formula("{Q} = {c}·{m}·({t2} − {t1})");
    case StageKind::Melting:
        return Formula("{Q} = {lambda}·{m}");
    case StageKind::Solidifying:
        return Formula("{Q} = −{lambda}·{m}");
    case StageKind::Boiling:
        return Formula("{Q} = {r}·{m}");
    case StageKind::Condensing:
        return Formula("{Q} = −{r}·{m}");
    }
    return {};
}

} // namespace physics

// SPDX-License-Identifier: MIT
#include "physics/phase_balance.h"

#include "physics/state_numbers.h"
#include "physics/steps.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace physics {

namespace {

    // The state at T, the upper one where T is a point between two of them.
    State stateAt(const Matter& matter, double T, bool upper)
    {
        const State s = StateAt(matter, T);
        if (!upper)
            return s;
        if (matter.melting && T == matter.melting->at && s == State::Solid
            && !matter.form(State::Liquid).nominative.empty())
            return State::Liquid;
        if (matter.boiling && T == matter.boiling->at && s == State::Liquid
            && !matter.form(State::Vapour).nominative.empty())
            return State::Vapour;
        return s;
    }

    // Whether the matter changes its state at T.
    bool changesAt(const Matter& matter, double T)
    {
        return stateAt(matter, T, false) != stateAt(matter, T, true);
    }

    double total(const std::vector<Stage>& stages)
    {
        double sum = 0;
        for (const Stage& stage : stages)
            sum += stage.heat;
        return sum;
    }

    // Whether a body starts above the point T (or at it, in the upper state).
    bool startsAbove(const PhaseBody& body, double T)
    {
        return body.t > T || (body.t == T && *body.state == stateAt(*body.matter, T, true));
    }

    std::string kilojoules(double heat) { return state_numbers::Kilojoules(heat); }

    std::string degrees(double t) { return state_numbers::Degrees(t); }

    // "весь лід", "всю воду", "все олово".
    std::string whole(const Form& form, bool subject)
    {
        return std::string(subject ? Agreeing(form.gender, "увесь ", "уся ", "усе ")
                                   : Agreeing(form.gender, "весь ", "всю ", "все "))
            + std::string(subject ? form.nominative : form.accusative);
    }

    // What happens to a state at a point, in the future: "розплавиться", "замерзне".
    std::string verb(const Matter& matter, StageKind kind)
    {
        switch (kind) {
        case StageKind::Melting:
            return "розплавиться";
        case StageKind::Solidifying:
            return matter.name == "Вода" ? "замерзне" : "затвердне";
        case StageKind::Boiling:
            return "перетвориться на пару";
        case StageKind::Condensing:
            return "сконденсується";
        default:
            break;
        }
        return {};
    }

    std::string massText(double m)
    {
        return state_numbers::Amount(Decimal::Of(m).roundedToDigits(3), "кг");
    }

} // namespace

PhaseBalance SolvePhaseBalance(const std::vector<PhaseBody>& given)
{
    if (given.size() != 2 && given.size() != 3)
        throw std::invalid_argument("a heat balance of two or three bodies");
    PhaseBalance balance {};
    balance.bodies = given;
    double coldest = HUGE_VAL;
    double hottest = -HUGE_VAL;
    std::vector<double> keys;
    for (std::size_t at = 0; at < given.size(); ++at) {
        PhaseBody& body = balance.bodies[at];
        if (!body.matter)
            throw std::invalid_argument("a body of no matter");
        CheckMass(body.m, int(at + 1));
        steps::Check(body.t, Quantity::t1, int(at + 1));
        body.state = StateAt(*body.matter, body.t, body.state);
        coldest = std::min(coldest, body.t);
        hottest = std::max(hottest, body.t);
    }
    keys.push_back(coldest);
    keys.push_back(hottest);
    for (const PhaseBody& body : balance.bodies)
        for (const std::optional<Point>& point : { body.matter->melting, body.matter->boiling })
            if (point && point->at >= coldest && point->at <= hottest)
                keys.push_back(point->at);
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());

    // The heat all the bodies take in on their way to T (the upper states at a point, or the
    // lower): it grows with T, and the balance is where it is zero.
    const auto stagesTo = [&](std::size_t at, double T, State state) {
        const PhaseBody& body = balance.bodies[at];
        try {
            return Walk(*body.matter, body.m, body.t, *body.state, T, state);
        } catch (const StateError& failure) {
            throw StateError(failure.reason(), failure.cause(), int(at + 1));
        }
    };
    const auto heatTo = [&](double T, bool upper) {
        double sum = 0;
        for (std::size_t at = 0; at < balance.bodies.size(); ++at)
            sum += total(stagesTo(at, T, stateAt(*balance.bodies[at].matter, T, upper)));
        if (!std::isfinite(sum))
            throw CalculationError(CalculationErrorKind::Overflow, Term::Q);
        return sum;
    };

    std::optional<double> mixed;
    double theta = coldest;
    double previousT = coldest;
    double previousHeat = -HUGE_VAL;
    bool found = false;
    // A heat in the last digits of the heats exchanged is none: a balance that ends exactly at a
    // point of change leaves no crumb of ice melted.
    const double tolerance = 1e-12 * (heatTo(hottest, true) - heatTo(coldest, false));
    for (const double T : keys) {
        double lower = heatTo(T, false);
        if (std::abs(lower) <= tolerance)
            lower = 0;
        if (lower >= 0) {
            if (lower == 0 || previousHeat == -HUGE_VAL) {
                theta = T;
            } else {
                // Between two keys every body keeps its state: the heat grows as Σ c·m·T.
                double slope = 0;
                for (const PhaseBody& body : balance.bodies)
                    slope += body.matter->form(stateAt(*body.matter, previousT, true)).c * body.m;
                theta = previousT + (-previousHeat) / slope;
                theta = std::clamp(theta, previousT, T);
            }
            found = true;
            break;
        }
        double upper = heatTo(T, true);
        if (std::abs(upper) <= tolerance)
            upper = 0;
        if (upper >= 0) {
            // Between the lower states and the upper ones: the energy left over says how much
            // ends in each (all of it in the upper where the heat is just enough).
            theta = T;
            mixed = T;
            found = true;
            break;
        }
        previousT = T;
        previousHeat = upper;
    }
    if (!found)
        theta = hottest;
    balance.theta = theta;

    // Each body's way to θ; at a point, the energy left over says how much ends in each state.
    std::vector<double> upperMass(balance.bodies.size(), 0);
    if (mixed) {
        double rest = -heatTo(theta, false);
        for (const bool above : { true, false })
            for (std::size_t at = 0; at < balance.bodies.size(); ++at) {
                const PhaseBody& body = balance.bodies[at];
                if (!changesAt(*body.matter, theta) || startsAbove(body, theta) != above)
                    continue;
                const State lowerState = stateAt(*body.matter, theta, false);
                const Stage change = ChangeOf(*body.matter, lowerState, true, body.m);
                double x = std::min(body.m, std::max(0.0, rest) / change.specific);
                if (x >= body.m * (1 - 1e-9))
                    x = body.m; // the last digits of the heats
                if (x <= body.m * 1e-9)
                    x = 0;
                upperMass[at] = x;
                rest -= x * change.specific;
            }
        // Mixed only where some body ends in two states.
        for (std::size_t at = 0; at < balance.bodies.size(); ++at)
            if (upperMass[at] > 0 && upperMass[at] < balance.bodies[at].m)
                balance.mixedAt = theta;
    }
    for (std::size_t at = 0; at < balance.bodies.size(); ++at) {
        const PhaseBody& body = balance.bodies[at];
        PhaseEnd end { *body.state, {}, {}, 0 };
        if (mixed && changesAt(*body.matter, theta)) {
            const State lowerState = stateAt(*body.matter, theta, false);
            const State upperState = stateAt(*body.matter, theta, true);
            const bool above = startsAbove(body, theta);
            end.stages = stagesTo(at, theta, above ? upperState : lowerState);
            const double changing = above ? body.m - upperMass[at] : upperMass[at];
            if (changing > 0)
                end.stages.push_back(
                    ChangeOf(*body.matter, above ? upperState : lowerState, !above, changing));
            end.masses[std::size_t(lowerState)] = body.m - upperMass[at];
            end.masses[std::size_t(upperState)] = upperMass[at];
        } else {
            const State state = stateAt(*body.matter, theta, startsAbove(body, theta));
            end.stages = stagesTo(at, theta, state);
            end.masses[std::size_t(state)] = body.m;
        }
        end.heat = total(end.stages);
        if (end.heat > 0)
            balance.exchanged += end.heat;
        balance.ends.push_back(end);
    }

    // The checks a page makes first, at each point where a body changes its state.
    std::vector<double> points;
    for (std::size_t at = 0; at < balance.ends.size(); ++at)
        for (const Stage& stage : balance.ends[at].stages)
            if (stage.kind != StageKind::Heating && stage.kind != StageKind::Cooling)
                points.push_back(stage.from);
    std::sort(points.begin(), points.end());
    points.erase(std::unique(points.begin(), points.end()), points.end());
    for (const double p : points) {
        double available = 0; // given off by the bodies above p cooling to it
        double reach = 0; // taken in by those below p warming to it
        double coldChange = 0;
        double hotChange = 0;
        const Form* coldForm = nullptr;
        const Form* hotForm = nullptr;
        StageKind coldKind = StageKind::Melting;
        StageKind hotKind = StageKind::Solidifying;
        const Matter* coldMatter = nullptr;
        const Matter* hotMatter = nullptr;
        for (std::size_t at = 0; at < balance.bodies.size(); ++at) {
            const PhaseBody& body = balance.bodies[at];
            const bool above = startsAbove(body, p);
            const State state = stateAt(*body.matter, p, above);
            const double heat = total(stagesTo(at, p, state));
            if (above)
                available -= heat;
            else
                reach += heat;
            if (!changesAt(*body.matter, p))
                continue;
            const Stage change = ChangeOf(*body.matter, state, !above, body.m);
            if (above) {
                hotChange -= change.heat;
                if (!hotForm) {
                    hotForm = &body.matter->form(state);
                    hotKind = change.kind;
                    hotMatter = body.matter;
                }
            } else {
                coldChange += change.heat;
                if (!coldForm) {
                    coldForm = &body.matter->form(state);
                    coldKind = change.kind;
                    coldMatter = body.matter;
                }
            }
        }
        const auto compare = [](double a, double b) {
            const std::string first = kilojoules(a);
            const std::string second = kilojoules(b);
            return first + (first == second ? " = " : a > b ? " > " : " < ") + second;
        };
        // The side that reaches the point with heat to spare is the one whose change is asked
        // of: the colder bodies melt or boil where the hotter ones give more than they need to
        // get there, the hotter ones solidify or condense where they give less.
        if (coldForm && available > reach) {
            const std::string act = coldKind == StageKind::Melting
                ? "розплавити " + whole(*coldForm, false)
                : "перетворити на пару " + whole(*coldForm, false);
            PhaseCheck all { "Чи вистачить теплоти, щоб " + act + "?", p, available,
                reach + coldChange, available >= reach + coldChange, {} };
            // What each number is: the heat the hotter bodies give off down to the point, and
            // the heat the colder ones need to reach it and change whole.
            const std::string it(Agreeing(coldForm->gender, "його", "її", "його"));
            const std::string need = reach > 0
                ? "нагріти " + std::string(coldForm->accusative) + " до " + degrees(p) + " і "
                    + (coldKind == StageKind::Melting ? "розплавити " + it
                                                      : "перетворити " + it + " на пару")
                : act;
            const std::string numbers = "гарячіші тіла, охолоджуючись до " + degrees(p)
                + ", віддають " + kilojoules(available) + ", а щоб " + need + ", потрібно "
                + kilojoules(all.needed) + "; " + compare(available, all.needed) + ", тож ";
            all.answer = all.enough ? "Так: " + numbers + whole(*coldForm, true) + " "
                    + verb(*coldMatter, coldKind) + "."
                                    : "Ні: " + numbers + whole(*coldForm, true) + " не "
                    + verb(*coldMatter, coldKind) + ".";
            balance.checks.push_back(all);
            if (all.enough || reach <= 0)
                continue;
            PhaseCheck warm { "Чи вистачить теплоти, щоб нагріти "
                    + std::string(coldForm->accusative) + " до " + degrees(p) + "?",
                p, available, reach, true, {} };
            warm.answer = "Так: " + compare(available, reach) + ", тож θ = " + degrees(p) + ", і "
                + verb(*coldMatter, coldKind) + " лише частина " + std::string(coldForm->genitive)
                + ".";
            balance.checks.push_back(warm);
        } else if (hotForm && reach > available) {
            const double needed = available + hotChange;
            PhaseCheck all { "Чи " + verb(*hotMatter, hotKind) + " " + whole(*hotForm, true) + "?",
                p, reach, needed, reach >= needed, {} };
            // The subjunctive of the change: "щоб уся вода замерзла".
            const bool water = hotMatter->name == "Вода";
            const std::string happened(hotKind == StageKind::Condensing ? Agreeing(hotForm->gender,
                                           "сконденсувався", "сконденсувалася", "сконденсувалося")
                    : water ? Agreeing(hotForm->gender, "замерз", "замерзла", "замерзло")
                            : Agreeing(hotForm->gender, "затвердів", "затвердла", "затвердло"));
            const std::string numbers = "холодніші тіла, нагріваючись до " + degrees(p)
                + ", можуть отримати " + kilojoules(reach) + ", а щоб " + whole(*hotForm, true)
                + " " + happened + ", гарячіші тіла мають віддати " + kilojoules(needed) + "; "
                + compare(reach, needed) + ", тож ";
            all.answer = all.enough
                ? "Так: " + numbers + whole(*hotForm, true) + " " + verb(*hotMatter, hotKind) + "."
                : "Ні: " + numbers + verb(*hotMatter, hotKind) + " лише частина "
                    + std::string(hotForm->genitive) + ", і θ = " + degrees(p) + ".";
            balance.checks.push_back(all);
        }
    }

    // What the equation assumes that a classroom sees otherwise.
    for (std::size_t at = 0; at < balance.ends.size(); ++at) {
        const PhaseBody& body = balance.bodies[at];
        const PhaseEnd& end = balance.ends[at];
        for (const Stage& stage : end.stages)
            if (stage.kind == StageKind::Boiling) {
                const Form& vapour = body.matter->form(State::Vapour);
                balance.remarks.push_back(
                    Capitalised(whole(body.matter->form(State::Liquid), true)).substr(0)
                    + (stage.m < body.m
                            ? " не википить, але " + massText(stage.m) + " перетвориться на пару"
                            : " перетвориться на пару")
                    + ". Рівняння теплового балансу вважає, що " + std::string(vapour.nominative)
                    + " лишається разом з іншими тілами (у закритій посудині) і має з ними "
                      "спільну температуру; у відкритій посудині вона виходить у повітря, і "
                      "решта тіл лишається гарячішою.");
                break;
            }
    }
    return balance;
}

std::string ResultLine(const PhaseBalance& balance)
{
    std::string line = std::string(Describe(Quantity::theta).symbol);
    if (balance.mixedAt) {
        line += " = " + degrees(balance.theta);
    } else {
        const Figure value = ExchangeFigure(balance.theta, true);
        line += (value.rounded ? " ≈ " : " = ") + state_numbers::Amount(value.number, "°C");
    }
    for (std::size_t at = 0; at < balance.ends.size(); ++at) {
        const PhaseBody& body = balance.bodies[at];
        const Matter& matter = *body.matter;
        for (const Stage& stage : balance.ends[at].stages) {
            if (stage.kind == StageKind::Heating || stage.kind == StageKind::Cooling)
                continue;
            const Form& form = matter.form(stage.state);
            if (stage.m < body.m)
                line += ", " + verb(matter, stage.kind) + " " + massText(stage.m) + " "
                    + std::string(form.genitive);
            else
                line += ", " + whole(form, true) + " " + verb(matter, stage.kind);
        }
    }
    return line;
}

} // namespace physics

// SPDX-License-Identifier: MIT
#include "tasks/kinds/heating.h"

#include "physics/formulas.h"
#include "physics/substances.h"
#include "tasks/checking.h"
#include "tasks/heating_tasks.h"
#include "tasks/task_pages.h"
#include "tasks/wordings.h"

namespace physics {

namespace {

    constexpr Quantity heatingSought[]
        = { Quantity::Q, Quantity::m, Quantity::c, Quantity::t1, Quantity::t2 };
    constexpr Quantity changeSought[] = { Quantity::Dt };

    bool draft(drafting::Choices& pick, drafting::Draft& draft, const drafting::Avoid& avoid)
    {
        return drafting::oneBody(pick, draft, avoid.capacities);
    }

    // «На скільки градусів нагріється вода…» with no starting temperature: the reader takes a
    // room's, and the liquid stays liquid from it (no water heated by 90 degrees).
    bool draftChange(drafting::Choices& pick, drafting::Draft& draft, const drafting::Avoid& avoid)
    {
        if (!drafting::oneBody(pick, draft, avoid.capacities))
            return false;
        const TaskBody& body = draft.task.bodies[0];
        const tdani& substance = SubstanceTable[body.substance];
        constexpr int Room = 20;
        if (wording::Names(draft.wording->text, "t1") || !IsLiquid(substance)
            || substance.lowest > Room || substance.highest < Room)
            return true;
        const double reached = Room + body.t2 - body.t1;
        return reached >= substance.lowest && reached <= substance.highest;
    }

    Given givenOf(const TaskInputs& in) { return { in.Q, in.m[0], in.c[0], in.t1[0], in.t2[0] }; }

    // The heating formula solved; a heat given off is asked for as a positive amount. The heat
    // is the body's heat per degree, c·m, times its change of temperature, as the page writes it.
    double solveHeating(const PracticeTask& task, const TaskInputs& in)
    {
        if (task.sought == Quantity::Q) {
            const Given perDegree { 0, 1, in.c[0] * in.m[0], in.t1[0], in.t2[0] };
            const double heat = Found([&] { return Solve(Quantity::Q, perDegree).value; });
            return Cools(task) ? -heat : heat;
        }
        return Found([&] { return Solve(task.sought, givenOf(in)).value; });
    }

    // Δt = Q / (c·m), how many degrees as a positive amount.
    double solveChange(const PracticeTask& task, const TaskInputs& in)
    {
        const double degrees = Found([&] { return Solve(Quantity::Dt, givenOf(in)).value; });
        return Cools(task) ? -degrees : degrees;
    }

} // namespace

const KindRow HeatingKind { TaskKind::Heating, "Нагрівання", "heating", "heating", heatingSought, 4,
    false, false, draft, solveHeating, nullptr, kind_pages::OneBody };
const KindRow CoolingKind { TaskKind::Cooling, "Охолодження", "cooling", "cooling", heatingSought,
    3, false, false, draft, solveHeating, nullptr, kind_pages::OneBody };
const KindRow ChangeKind { TaskKind::Change, "На скільки градусів", "change", "change",
    changeSought, 2, false, false, draftChange, solveChange, nullptr, kind_pages::OneBody };

} // namespace physics

// SPDX-License-Identifier: MIT
// The practice tasks of the heating paragraph, drafted from the numbers up: one body heated or
// cooled, a liquid given by its volume, a vessel heated with its liquid, comparisons.
#include "tasks/heating_tasks.h"

#include "physics/substances.h"

#include <cmath>

namespace physics::drafting {

// One body heated or cooled: the heating, cooling and change-of-temperature tasks.
bool oneBody(Choices& pick, Draft& draft, const std::set<std::int32_t>& avoid)
{
    PracticeTask& task = draft.task;
    const Wording& wording = *draft.wording;
    const auto substance = substanceFor(
        pick, avoid, [&](const tdani& row) { return fitsMatter(row, wording.matter); });
    if (!substance)
        return false;
    const tdani& row = SubstanceTable[*substance];
    const std::size_t body = pick.below(row.bodies.size());
    const auto temperature = temperatures(pick, rangeOf(row, row.bodies[body]), wording.motion);
    if (!temperature)
        return false;
    const std::vector<Decimal> masses
        = roundAmounts(row.bodies[body].lightest, row.bodies[body].heaviest);
    if (masses.empty())
        return false;
    const Decimal grams = masses[pick.below(masses.size())];
    const int change = temperature->t2 - temperature->t1;
    task.bodies = { { *substance, body, grams.scaled(-3).value(), 0, double(temperature->t1),
        double(temperature->t2) } };
    draft.genders[0] = row.bodies[body].gender;
    if (!writeHeat(pick, draft, heatOf(TaskCapacity(row) * tenths(grams), change)))
        return false;
    const std::string mass = amountOf(pick, draft, grams, 0, task.sought != Quantity::m);
    writeTemperatures(draft, "", 0);
    bodyGaps(draft.gaps, "", task.bodies[0], mass, {});

    const double heat = std::fabs(task.Q);
    switch (task.sought) {
    case Quantity::Q:
        task.answer = heat;
        break;
    case Quantity::m:
        task.answer = task.bodies[0].m;
        break;
    case Quantity::c:
        task.answer = TaskCapacity(row);
        break;
    case Quantity::t1:
        task.answer = task.bodies[0].t1;
        break;
    case Quantity::t2:
        task.answer = task.bodies[0].t2;
        break;
    default: // the change of temperature
        task.answer = std::abs(change);
        break;
    }
    return true;
}

// A liquid given by its volume.
bool volume(Choices& pick, Draft& draft, const std::set<std::int32_t>& avoid)
{
    PracticeTask& task = draft.task;
    const auto substance
        = substanceFor(pick, avoid, [](const tdani& row) { return IsLiquid(row); });
    if (!substance)
        return false;
    const tdani& row = SubstanceTable[*substance];
    const std::size_t body = pick.below(row.bodies.size());
    const Body& words = row.bodies[body];
    const auto temperature = temperatures(pick, rangeOf(row, words), Motion::Heating);
    if (!temperature)
        return false;
    // Volumes in whole tens of millilitres, whose mass is as heavy as the body may be.
    std::vector<Decimal> volumes;
    for (const Decimal& millilitres :
        roundAmounts(words.lightest * 1000.0 / row.density, words.heaviest * 1000.0 / row.density))
        if (millilitres.value() >= 10 && millilitres.places() == 0
            && std::llround(millilitres.value()) % 10 == 0)
            volumes.push_back(millilitres);
    if (volumes.empty())
        return false;
    const Decimal millilitres = volumes[pick.below(volumes.size())];
    // ρ·V in tenths of a gram: ρ (kg/m³ = g/l) times V in ml, over 100.
    const std::int64_t tenthGrams = row.density * std::llround(millilitres.value()) / 100;
    const Decimal grams = Decimal::Of(double(tenthGrams)).scaled(-1);
    const int change = temperature->t2 - temperature->t1;
    task.bodies = { { *substance, body, grams.scaled(-3).value(), millilitres.scaled(-6).value(),
        double(temperature->t1), double(temperature->t2) } };
    draft.genders[0] = words.gender;
    if (!writeHeat(pick, draft, heatOf(TaskCapacity(row) * tenthGrams, change)))
        return false;
    std::string shown;
    if (task.sought != Quantity::V) {
        const Stated written = volumeAsWritten(pick, millilitres);
        task.written.push_back(written);
        shown = text(written);
    }
    writeTemperatures(draft, "", 0);
    bodyGaps(draft.gaps, "", task.bodies[0], {}, shown);
    task.answer = task.sought == Quantity::Q ? task.Q
        : task.sought == Quantity::V         ? millilitres.scaled(-3).value()
                                             : task.bodies[0].t2;
    return true;
}

// A vessel heated with the liquid in it.
bool twoBodies(Choices& pick, Draft& draft, const std::set<std::int32_t>& avoid)
{
    PracticeTask& task = draft.task;
    const auto isVessel = [](const Body& body) { return !body.inside.empty(); };
    const auto vessel = substanceFor(pick, avoid, [&](const tdani& row) {
        return std::any_of(row.bodies.begin(), row.bodies.end(), isVessel);
    });
    if (!vessel)
        return false;
    const tdani& vesselRow = SubstanceTable[*vessel];
    const auto body = bodyFor(pick, vesselRow, isVessel);
    // Water in a pot or a kettle; any liquid in a calorimeter but mercury, which eats into the
    // metal of its vessel.
    const bool anyLiquid = vesselRow.bodies[*body].anyLiquid;
    const auto liquid = substanceFor(pick, avoid, [&](const tdani& row) {
        return IsLiquid(row) && (anyLiquid ? row.Name != "Ртуть" : row.density == 1000);
    });
    if (!liquid)
        return false;
    const tdani& liquidRow = SubstanceTable[*liquid];
    const Body& vesselBody = vesselRow.bodies[*body];
    const Range outer = rangeOf(vesselRow, vesselBody);
    const Range inner = rangeOf(liquidRow, liquidRow.bodies[0]);
    const auto temperature = temperatures(pick,
        { std::max(outer.lowest, inner.lowest), std::min(outer.highest, inner.highest) },
        Motion::Heating);
    if (!temperature)
        return false;
    const std::vector<Decimal> vesselMasses
        = roundAmounts(vesselBody.lightest, vesselBody.heaviest);
    const std::vector<Decimal> liquidMasses
        = roundAmounts(vesselBody.fillLeast, vesselBody.fillMost);
    if (vesselMasses.empty() || liquidMasses.empty())
        return false;
    const Decimal vesselGrams = vesselMasses[pick.below(vesselMasses.size())];
    const Decimal liquidGrams = liquidMasses[pick.below(liquidMasses.size())];
    const int change = temperature->t2 - temperature->t1;
    task.bodies = {
        { *vessel, *body, vesselGrams.scaled(-3).value(), 0, double(temperature->t1),
            double(temperature->t2) },
        { *liquid, 0, liquidGrams.scaled(-3).value(), 0, double(temperature->t1),
            double(temperature->t2) },
    };
    draft.genders = { vesselBody.gender, liquidRow.bodies[0].gender };
    const std::int64_t capacities = TaskCapacity(vesselRow) * tenths(vesselGrams)
        + TaskCapacity(liquidRow) * tenths(liquidGrams);
    if (!writeHeat(pick, draft, heatOf(capacities, change)))
        return false;
    const std::string vesselMass = amountOf(pick, draft, vesselGrams, 0, true);
    const std::string liquidMass
        = amountOf(pick, draft, liquidGrams, 1, task.sought != Quantity::m);
    writeTemperatures(draft, "", 0);
    bodyGaps(draft.gaps, "", task.bodies[0], vesselMass, {});
    bodyGaps(draft.gaps, "2.", task.bodies[1], liquidMass, {});
    task.answer = task.sought == Quantity::Q ? task.Q
        : task.sought == Quantity::t2        ? task.bodies[0].t2
                                             : task.bodies[1].m;
    return true;
}

// Two bodies, or one body twice, compared.
bool compare(Choices& pick, Draft& draft, const std::set<std::int32_t>& avoid)
{
    PracticeTask& task = draft.task;
    // Bodies of their own, not a calorimeter's vessel.
    const auto plain = [](const Body& body) { return body.place.empty() && !body.anyLiquid; };
    const Comparison comparison = draft.wording->comparison;
    const Matter matter = draft.wording->matter;
    const auto first
        = substanceFor(pick, avoid, [&](const tdani& row) { return fitsMatter(row, matter); });
    if (!first)
        return false;
    const tdani& firstRow = SubstanceTable[*first];
    const auto firstBody = bodyFor(pick, firstRow, plain);
    if (!firstBody)
        return false;
    const Body& words = firstRow.bodies[*firstBody];
    // Unstated masses and changes are equal; any value does for them: a kilogram heated
    // by ten degrees from the lowest temperature of its range.
    TaskBody one { *first, *firstBody, 1, 0, double(firstRow.lowest),
        double(firstRow.lowest + 10) };
    TaskBody two = one;
    if (comparison == Comparison::Capacities || comparison == Comparison::Heating) {
        // Two liquids, or two bodies of the same kind (two spoons, two bars), whose
        // capacities differ by a fifth at least.
        const auto noun = [](const Body& body) {
            const std::string_view name = body.nominative;
            return name.substr(name.rfind(' ') + 1);
        };
        const auto alike = [&](const Body& body) {
            return plain(body) && (IsLiquid(firstRow) || noun(body) == noun(words));
        };
        const auto second = substanceFor(pick, avoid, [&](const tdani& row) {
            const double ratio = double(std::max(TaskCapacity(row), TaskCapacity(firstRow)))
                / std::min(TaskCapacity(row), TaskCapacity(firstRow));
            return ratio >= 1.2 && IsLiquid(row) == IsLiquid(firstRow)
                && std::any_of(row.bodies.begin(), row.bodies.end(), alike);
        });
        if (!second)
            return false;
        const auto secondBody = bodyFor(pick, SubstanceTable[*second], alike);
        if (!secondBody)
            return false;
        two.substance = *second;
        two.body = *secondBody;
        two.t1 = SubstanceTable[*second].lowest;
        two.t2 = two.t1 + 10;
        const std::int32_t c1 = TaskCapacity(firstRow);
        const std::int32_t c2 = TaskCapacity(SubstanceTable[*second]);
        // Heating the same mass by the same degrees, the larger capacity takes more heat;
        // given the same heat, the smaller capacity heats more: the one asked for first.
        if (comparison == Comparison::Capacities && c1 < c2)
            std::swap(one, two);
        task.answer = double(std::max(c1, c2)) / std::min(c1, c2);
    } else if (comparison == Comparison::Masses) {
        const std::vector<Decimal> masses = roundAmounts(words.lightest, words.heaviest);
        if (masses.size() < 2)
            return false;
        const Decimal a = masses[pick.below(masses.size())];
        const Decimal b = masses[pick.below(masses.size())];
        if (a.value() < 1.5 * b.value())
            return false;
        one.m = a.scaled(-3).value();
        two.m = b.scaled(-3).value();
        draft.genders = { words.gender, words.gender };
        bodyGaps(draft.gaps, "", one, amountOf(pick, draft, a, 0, true), {});
        bodyGaps(draft.gaps, "2.", two, amountOf(pick, draft, b, 1, true), {});
        task.answer = a.value() / b.value();
    } else {
        const Range range = rangeOf(firstRow, words);
        const auto a = temperatures(pick, range, Motion::Heating);
        const auto b = temperatures(pick, range, Motion::Heating);
        if (!a || !b)
            return false;
        const int larger = a->t2 - a->t1;
        const int smaller = b->t2 - b->t1;
        if (larger < 1.5 * smaller)
            return false;
        one.t1 = a->t1;
        one.t2 = a->t2;
        two.t1 = b->t1;
        two.t2 = b->t2;
        const std::vector<Decimal> masses = roundAmounts(words.lightest, words.heaviest);
        const Decimal grams = masses[pick.below(masses.size())];
        one.m = two.m = grams.scaled(-3).value();
        task.answer = double(larger) / smaller;
    }
    task.bodies = { one, two };
    for (int at = 0; at < 2; ++at)
        draft.genders[std::size_t(at)] = SubstanceTable[task.bodies[std::size_t(at)].substance]
                                             .bodies[task.bodies[std::size_t(at)].body]
                                             .gender;
    if (comparison == Comparison::Changes) {
        const Decimal grams = Decimal::Of(one.m).scaled(3);
        bodyGaps(draft.gaps, "", task.bodies[0], amountOf(pick, draft, grams, 0, true), {});
        bodyGaps(draft.gaps, "2.", task.bodies[1], {}, {});
        writeTemperatures(draft, "1.", 0);
        writeTemperatures(draft, "2.", 1);
    } else if (comparison != Comparison::Masses) {
        bodyGaps(draft.gaps, "", task.bodies[0], {}, {});
        bodyGaps(draft.gaps, "2.", task.bodies[1], {}, {});
    }
    return true;
}

} // namespace physics::drafting

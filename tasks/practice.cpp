// SPDX-License-Identifier: MIT
#include "tasks/practice.h"

#include "pages/page.h"
#include "physics/bodies.h"
#include "physics/fuels.h"
#include "physics/substances.h"
#include "physics/textbook.h"
#include "tasks/drafting.h"
#include "tasks/exchange_tasks.h"
#include "tasks/task_pages.h"
#include "tasks/wordings.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace physics {

namespace {
    using namespace drafting;
    using wording::Wordings;

    constexpr Quantity heatingSought[]
        = { Quantity::Q, Quantity::m, Quantity::c, Quantity::t1, Quantity::t2 };
    constexpr Quantity changeSought[] = { Quantity::Dt };
    constexpr Quantity volumeSought[] = { Quantity::Q, Quantity::V, Quantity::t2 };
    constexpr Quantity twoBodiesSought[] = { Quantity::Q, Quantity::t2, Quantity::m };
    constexpr Quantity compareSought[] = { Quantity::n };
    // The mixture's θ, the mass or (in litres) the volume of one portion, where one started.
    constexpr Quantity mixingSought[] = { Quantity::theta, Quantity::m, Quantity::V, Quantity::t1 };
    constexpr Quantity calorimeterSought[] = { Quantity::theta, Quantity::c };
    constexpr Quantity burningSought[] = { Quantity::Q, Quantity::m, Quantity::q };
    // The fuel's mass, the water's final temperature, how many litres of water it heats.
    constexpr Quantity fuelHeatingSought[] = { Quantity::m, Quantity::t2, Quantity::V };
    constexpr Quantity efficiencySought[] = { Quantity::eta, Quantity::m, Quantity::t2 };

    constexpr std::string_view balance = "Теплова рівновага";
    constexpr std::string_view fuel = "Згоряння палива";
    constexpr std::string_view efficiency = "ККД нагрівника";
} // namespace

const std::array<KindRow, 11> Kinds { {
    { TaskKind::Heating, "Нагрівання", "heating", heatingSought, 4 },
    { TaskKind::Cooling, "Охолодження", "cooling", heatingSought, 3 },
    { TaskKind::Change, "На скільки градусів", "change", changeSought, 2 },
    { TaskKind::Volume, "Об'єм рідини", "volume", volumeSought, 2 },
    { TaskKind::TwoBodies, "Два тіла", "two-bodies", twoBodiesSought, 2 },
    { TaskKind::Compare, "Порівняння", "compare", compareSought, 2 },
    { TaskKind::Mixing, balance, "mixing", mixingSought, 2 },
    { TaskKind::Calorimeter, balance, "calorimeter", calorimeterSought, 2 },
    { TaskKind::Burning, fuel, "burning", burningSought, 2 },
    { TaskKind::FuelHeating, fuel, "fuel-heating", fuelHeatingSought, 1 },
    { TaskKind::Efficiency, efficiency, "efficiency", efficiencySought, 2 },
} };

const KindRow& Describe(TaskKind kind) { return Kinds[std::size_t(kind)]; }

bool BeyondHeating(TaskKind kind) { return kind >= TaskKind::Mixing; }

namespace {
    constexpr TaskKind heatingKinds[] = { TaskKind::Heating };
    constexpr TaskKind coolingKinds[] = { TaskKind::Cooling };
    constexpr TaskKind changeKinds[] = { TaskKind::Change };
    constexpr TaskKind volumeKinds[] = { TaskKind::Volume };
    constexpr TaskKind twoBodiesKinds[] = { TaskKind::TwoBodies };
    constexpr TaskKind compareKinds[] = { TaskKind::Compare };
    constexpr TaskKind balanceKinds[] = { TaskKind::Mixing, TaskKind::Calorimeter };
    constexpr TaskKind fuelKinds[] = { TaskKind::Burning, TaskKind::FuelHeating };
    constexpr TaskKind efficiencyKinds[] = { TaskKind::Efficiency };
} // namespace

const std::array<Topic, 10> Topics { {
    { Kinds[0].topic, Kinds[0].option, heatingKinds },
    { Kinds[1].topic, Kinds[1].option, coolingKinds },
    { Kinds[2].topic, Kinds[2].option, changeKinds },
    { Kinds[3].topic, Kinds[3].option, volumeKinds },
    { Kinds[4].topic, Kinds[4].option, twoBodiesKinds },
    { Kinds[5].topic, Kinds[5].option, compareKinds },
    { balance, "balance", balanceKinds },
    { fuel, "fuel", fuelKinds },
    { efficiency, "efficiency", efficiencyKinds },
    { "Усе разом", "all", {} },
} };

const Topic* FindTopic(std::string_view option)
{
    for (const Topic& topic : Topics)
        if (topic.option == option)
            return &topic;
    return nullptr;
}

bool Covers(const Topic& topic, TaskKind kind)
{
    return topic.kinds.empty()
        || std::find(topic.kinds.begin(), topic.kinds.end(), kind) != topic.kinds.end();
}

std::vector<TaskKind> KindsOf(const Topic& topic)
{
    std::vector<TaskKind> kinds;
    for (const KindRow& row : Kinds)
        if (Covers(topic, row.kind))
            kinds.push_back(row.kind);
    return kinds;
}

struct TaskGenerator::Request {
    TaskKind kind;
    Quantity sought;
    // What the task must not name, nor have as its answer: the capacities and heats of
    // combustion of a sheet's other tasks.
    Avoid avoid;
};

namespace {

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
        for (const Decimal& millilitres : roundAmounts(
                 words.lightest * 1000.0 / row.density, words.heaviest * 1000.0 / row.density))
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
        task.bodies = { { *substance, body, grams.scaled(-3).value(),
            millilitres.scaled(-6).value(), double(temperature->t1), double(temperature->t2) } };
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
        // Water in a pot or a kettle; any liquid in a calorimeter.
        const bool anyLiquid = vesselRow.bodies[*body].anyLiquid;
        const auto liquid = substanceFor(pick, avoid,
            [&](const tdani& row) { return IsLiquid(row) && (anyLiquid || row.density == 1000); });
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

    std::optional<PracticeTask> attempt(
        Choices& pick, TaskKind kind, Quantity sought, const Avoid& avoid)
    {
        std::vector<std::size_t> fitting;
        for (std::size_t at = 0; at < Wordings.size(); ++at)
            if (Wordings[at].kind == kind && Wordings[at].sought == sought)
                fitting.push_back(at);
        Draft draft;
        const std::size_t row = fitting[pick.below(fitting.size())];
        draft.wording = &Wordings[row];
        draft.task.kind = kind;
        draft.task.sought = sought;
        draft.task.comparison = draft.wording->comparison;
        bool made = false;
        switch (kind) {
        case TaskKind::Heating:
        case TaskKind::Cooling:
        case TaskKind::Change:
            made = oneBody(pick, draft, avoid.capacities);
            break;
        case TaskKind::Volume:
            made = volume(pick, draft, avoid.capacities);
            break;
        case TaskKind::TwoBodies:
            made = twoBodies(pick, draft, avoid.capacities);
            break;
        case TaskKind::Compare:
            made = compare(pick, draft, avoid.capacities);
            break;
        case TaskKind::Mixing:
            made = mixing(pick, draft);
            break;
        case TaskKind::Calorimeter:
            made = calorimeter(pick, draft, avoid);
            break;
        case TaskKind::Burning:
            made = burning(pick, draft, avoid);
            break;
        case TaskKind::FuelHeating:
        case TaskKind::Efficiency:
            made = heater(pick, draft, avoid);
            break;
        }
        if (!made)
            return std::nullopt;
        PracticeTask& task = draft.task;
        // A sought capacity (or heat of combustion) is not one to avoid either.
        if (AnsweredCapacity(task) && avoid.capacities.count(*AnsweredCapacity(task)))
            return std::nullopt;
        if (task.fuel && avoid.fuels.count(std::llround(FuelTable[task.fuel->fuel].q)))
            return std::nullopt;
        task.wording = row;
        task.text = wording::Fill(draft.wording->text, draft.gaps, draft.genders);
        const QuantityRow& quantity = Describe(sought);
        if (task.of > 0)
            task.symbol = IndexedSymbol(sought, task.of);
        else
            task.symbol = kind == TaskKind::TwoBodies && sought == Quantity::m
                ? Indexed(quantity.symbol, 2)
                : std::string(quantity.symbol);
        task.unit = sought == Quantity::V ? FindUnit("л")->unit : quantity.unit;
        return task;
    }

    // The heats of combustion a task names and the one it answers.
    std::optional<std::int64_t> heatOfCombustion(const PracticeTask& task)
    {
        if (!task.fuel)
            return std::nullopt;
        return std::llround(FuelTable[task.fuel->fuel].q);
    }

} // namespace

std::size_t WordingCount() { return Wordings.size(); }

TaskGenerator::TaskGenerator(std::uint64_t seed)
    : random_(seed)
{
}

std::size_t TaskGenerator::below(std::size_t count) { return std::size_t(random_() % count); }

PracticeTask TaskGenerator::make(const Request& request)
{
    const auto& sought = Describe(request.kind).sought;
    if (std::find(sought.begin(), sought.end(), request.sought) == sought.end())
        throw std::invalid_argument("the kind of task does not ask for that quantity");
    for (int count = 0; count < RandomAttempts; ++count) {
        Choices random(&random_);
        if (auto task = attempt(random, request.kind, request.sought, request.avoid))
            return std::move(*task);
    }
    return walk(request);
}

PracticeTask TaskGenerator::walk(const Request& request)
{
    // Every way through the choices in turn: the first task that can be made.
    Choices walk(nullptr);
    long count = 0;
    do {
        if (auto task = attempt(walk, request.kind, request.sought, request.avoid))
            return std::move(*task);
    } while (walk.advance() && ++count < WalkedAttempts);
    throw std::logic_error("no task of this kind can be made");
}

PracticeTask TaskGenerator::FirstTask(TaskKind kind, Quantity sought)
{
    const auto& asked = Describe(kind).sought;
    if (std::find(asked.begin(), asked.end(), sought) == asked.end())
        throw std::invalid_argument("the kind of task does not ask for that quantity");
    return walk(Request { kind, sought, {} });
}

PracticeTask TaskGenerator::make(TaskKind kind, Quantity sought)
{
    return make(Request { kind, sought, {} });
}

PracticeTask TaskGenerator::next(const Topic& topic)
{
    // One of the topic's kinds, as often as its frequency says.
    const std::vector<TaskKind> kinds = KindsOf(topic);
    TaskKind kind = kinds.front();
    if (kinds.size() > 1) {
        int total = 0;
        for (const TaskKind each : kinds)
            total += Describe(each).frequency;
        int left = int(below(std::size_t(total)));
        for (const TaskKind each : kinds) {
            left -= Describe(each).frequency;
            if (left < 0) {
                kind = each;
                break;
            }
        }
    }
    const auto& sought = Describe(kind).sought;
    const Quantity quantity = sought[below(sought.size())];
    PracticeTask task = make(kind, quantity);
    // Never the same text twice in a row; a kind with few tasks may need a few tries.
    for (int tries = 0; tries < 20 && task.text == last_; ++tries)
        task = make(kind, quantity);
    last_ = task.text;
    return task;
}

TaskGenerator::Plan TaskGenerator::plan(const Topic& topic, std::size_t count)
{
    // The topic's kinds in turn, from one drawn at random, each kind's quantities in turn.
    const std::vector<TaskKind> kinds = KindsOf(topic);
    const std::size_t first = kinds.size() > 1 ? below(kinds.size()) : 0;
    Plan plan;
    std::array<std::size_t, Kinds.size()> turn {};
    for (std::size_t at = 0; at < count; ++at) {
        const KindRow& kind = Describe(kinds[(first + at) % kinds.size()]);
        std::size_t& next = turn[std::size_t(kind.kind)];
        plan.push_back({ kind.kind, kind.sought[next++ % kind.sought.size()] });
    }
    for (std::size_t at = plan.size() - 1; at > 0; --at)
        std::swap(plan[at], plan[below(at + 1)]);
    return plan;
}

std::vector<PracticeTask> TaskGenerator::fill(
    const Plan& plan, const std::vector<std::set<std::string>>& taken)
{
    // A capacity (or a heat of combustion) a task names is never the answer of another, nor
    // the other way round.
    Avoid named;
    Avoid answers;
    std::vector<PracticeTask> tasks;
    for (std::size_t place = 0; place < plan.size(); ++place) {
        const auto& [kind, sought] = plan[place];
        const Request request { kind, sought,
            { sought == Quantity::c ? named.capacities : answers.capacities,
                sought == Quantity::q ? named.fuels : answers.fuels } };
        const auto repeated = [&](const PracticeTask& task, bool wordings) {
            return std::any_of(tasks.begin(), tasks.end(), [&](const PracticeTask& earlier) {
                return earlier.text == task.text || (wordings && earlier.wording == task.wording);
            }) || (place < taken.size() && taken[place].count(task.text));
        };
        // A text of its own, and where the kind has enough of them a wording of its own too.
        PracticeTask task = make(request);
        for (int tries = 0; tries < 40 && repeated(task, tries < 20); ++tries)
            task = make(request);
        const std::optional<std::int32_t> answered = AnsweredCapacity(task);
        for (const std::int32_t c : CapacitiesOf(task))
            (answered == c ? answers : named).capacities.insert(c);
        if (const auto q = heatOfCombustion(task))
            (sought == Quantity::q ? answers : named).fuels.insert(*q);
        tasks.push_back(std::move(task));
    }
    return tasks;
}

std::vector<PracticeTask> TaskGenerator::sheet(const Topic& topic)
{
    constexpr std::size_t SheetTasks = 10;
    return fill(plan(topic, SheetTasks));
}

} // namespace physics

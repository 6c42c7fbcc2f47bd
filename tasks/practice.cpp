// SPDX-License-Identifier: MIT
#include "tasks/practice.h"

#include "pages/page.h"
#include "physics/bodies.h"
#include "physics/fuels.h"
#include "physics/substances.h"
#include "physics/textbook.h"
#include "tasks/checking.h"
#include "tasks/drafting.h"
#include "tasks/task_pages.h"
#include "tasks/wordings.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace physics {

namespace {
    using namespace drafting;
    using wording::Wordings;
} // namespace

struct TaskGenerator::Request {
    TaskKind kind;
    Quantity sought;
    // What the task must not name, nor have as its answer: the capacities and heats of
    // combustion of a sheet's other tasks.
    Avoid avoid;
};

namespace {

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
        const bool made = Describe(kind).draft(pick, draft, avoid);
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
        else if (task.symbol.empty())
            task.symbol = std::string(quantity.symbol);
        task.unit = sought == Quantity::V ? FindUnit("л")->unit : quantity.unit;
        // No task whose common wrong method gives its right answer: the pupil would be told
        // «Правильно!» for it.
        if (!WrongMethodsRight(task).empty())
            return std::nullopt;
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

bool Cools(const PracticeTask& task)
{
    return !task.bodies.empty() && task.bodies[0].t2 < task.bodies[0].t1;
}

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
    std::vector<std::size_t> turn(Kinds.size());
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

// SPDX-License-Identifier: MIT
#pragma once

// The registry of the kinds of task: one registered description per kind (KindRow), which the
// generator, the checker, the pages, the topics and the windows find a kind by.
//
// To add a kind of task:
//  1. Name it: an enumerator at the end of TaskKind below.
//  2. Write its unit, tasks/kinds/NAME.cpp (with NAME.h declaring its KindRow): the quantities
//     it asks for, its topic, how it drafts a task for a wording (drafting.h has the choices,
//     amounts and temperatures), how it is solved through the solver of its formula in
//     physics/, its own slips and its worked page. tasks/kinds/power.cpp is a whole example.
//  3. Its wordings: rows of tasks/wordings.cpp with the kind and each quantity it asks for.
//  4. Register it: one line in Registry (tasks/kinds.cpp), in the order of TaskKind, and its
//     unit in tasks/CMakeLists.txt.
//  5. Its tests: tests/core/tst_practice.cpp reads every kind's answer back from its statement
//     (a case for the kind there), a test of its solver in tests/core, and a topic of its own in
//     the list of topics tests/ui/tst_practice.cpp expects.
// A kind whose tasks carry values no other kind has (a power, a time) adds them to PracticeTask
// and TaskInputs, and InputsOf (tasks/checking.cpp) copies them, so that its slips can change
// them; its formula, where physics/ has none yet, is a solver there (physics/power_heating.h).

#include "physics/quantities.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace physics {

// The kinds of task, in the order of the registry.
enum class TaskKind {
    Heating, // Q = c·m·(t₂ − t₁), t₂ above t₁
    Cooling, // the same, the heat given off written as a positive amount
    Change, // «На скільки градусів нагріється (охолоне)…»: Δt = Q / (c·m)
    Volume, // a liquid given by its volume: m = ρ·V
    TwoBodies, // a vessel heated with the liquid in it: Q = (c₁·m₁ + c₂·m₂)·(t₂ − t₁)
    Compare, // «У скільки разів більше…», «Яке з тіл нагріється більше…»
    Mixing, // two portions of water mixed: c·m₁·(θ − t₁) = c·m₂·(t₂ − θ)
    Calorimeter, // a hot body put into water: c₁·m₁·(t₁ − θ) = c₂·m₂·(θ − t₂)
    Burning, // Q = q·m
    FuelHeating, // burning fuel heats water with no losses: c·m₁·(t₂ − t₁) = q·m₂
    Efficiency, // a heater with losses: η = Q₁ / Q₂ · 100 %
    Power, // a heater of known power with no losses: Q = P·t = c·m·(t₂ − t₁)
    Melting, // melting or solidification at the melting point: Q = λ·m
    Boiling, // vaporisation or condensation at the boiling point: Q = r·m
    Stages, // one body across its stages: Q = Q₁ + Q₂ + …
    PhaseBalance, // the heat balance with ice or steam, by energy
};

struct PracticeTask;
struct SolutionLine;
struct TaskInputs;
struct SlipSink;
namespace drafting {
    class Choices;
    struct Draft;
    struct Avoid;
} // namespace drafting

// What a kind of task is.
struct KindRow {
    TaskKind kind;
    std::string_view topic; // as the topic picker lists it: «Нагрівання»
    // As the command line names its topic, "heating"; a kind that shares its topic with others
    // has a name of its own, "mixing", and its topic one too, "balance".
    std::string_view option;
    std::string_view topicOption;
    std::span<const Quantity> sought;
    int frequency; // how often a mixed sitting sets it, against the others
    // Beyond the heating paragraph (the heat balance, fuel, heaters): its answers are written
    // as the exchange pages write them, and the heating paragraph's slips are not its.
    bool exchange;
    // The line under the task gives the liquid's density too.
    bool givesDensity;
    // Drafts a task for the wording in `draft` (its kind and quantity sought set), or fails
    // (false) where the choices give no task a teacher would set.
    bool (*draft)(drafting::Choices& pick, drafting::Draft& draft, const drafting::Avoid& avoid);
    // The answer from the values a pupil puts in, in the answer's unit, through the solver of
    // the kind's formula: the right one from the task's values, a slip's from changed ones.
    double (*solve)(const PracticeTask& task, const TaskInputs& in);
    // The slips of the kind's own, after the values of the statement copied or not converted;
    // none where null.
    void (*slips)(const PracticeTask& task, const TaskInputs& in, const SlipSink& sink);
    // The worked page of a task of the kind.
    std::vector<SolutionLine> (*page)(const PracticeTask& task);
    // What a task of the kind earns on a class's test: 1, or 2 where it takes two formulas
    // (a vessel with its liquid, a balance, a heater of fuel).
    int points = 1;
};

// The registry's rows, each kind's at its TaskKind's place.
class KindList {
public:
    class Iterator {
    public:
        explicit Iterator(const KindRow* const* at)
            : at_(at)
        {
        }
        const KindRow& operator*() const { return **at_; }
        Iterator& operator++()
        {
            ++at_;
            return *this;
        }
        bool operator==(const Iterator&) const = default;

    private:
        const KindRow* const* at_;
    };

    constexpr explicit KindList(std::span<const KindRow* const> rows)
        : rows_(rows)
    {
    }
    std::size_t size() const { return rows_.size(); }
    const KindRow& operator[](std::size_t at) const { return *rows_[at]; }
    Iterator begin() const { return Iterator(rows_.data()); }
    Iterator end() const { return Iterator(rows_.data() + rows_.size()); }

private:
    std::span<const KindRow* const> rows_;
};

extern const KindList Kinds;
const KindRow& Describe(TaskKind kind);
// Whether the kind is beyond the heating paragraph: the heat balance, fuel, heaters.
bool BeyondHeating(TaskKind kind);

// A topic of the practice: one kind or a few, or all of them mixed (no kind named).
struct Topic {
    std::string_view name; // «Усе разом»
    std::string_view option; // "all"
    std::span<const TaskKind> kinds; // empty: every kind
};
// The topics of the registry's kinds in its order, each kind with those after it that share its
// topic; then all of them together.
extern const std::vector<Topic> Topics;
// The topic the command line names; null for none.
const Topic* FindTopic(std::string_view option);
// Whether the topic sets tasks of that kind.
bool Covers(const Topic& topic, TaskKind kind);
// The kinds the topic sets, in the order of Kinds.
std::vector<TaskKind> KindsOf(const Topic& topic);

} // namespace physics

// SPDX-License-Identifier: MIT
#pragma once

// Practice tasks of the heating chapter, written as a Ukrainian problem book writes them:
// heating and cooling a body, the change of temperature, a liquid given by its volume, a vessel
// heated with the liquid in it, comparisons; the heat balance of water mixed and of a hot body
// put into water; burning fuel, fuel heating water, and a heater's efficiency. Each task is made
// from the numbers up (everyday bodies, numbers a textbook would print, temperatures where the
// substance keeps its state and a school would set it), and carries what its checking and its
// worked page need: the answer, the tolerance, the slips a pupil commonly makes with the wrong
// answers they give.

#include "pages/solution.h"
#include "physics/formulas.h"
#include "tasks/kinds.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <random>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace physics {

// What a comparison compares.
enum class Comparison {
    None, // not a comparison
    Capacities, // equal masses heated by equal degrees: Q₁ / Q₂ = c₁ / c₂
    Heating, // equal masses given equal heat, which heats more: Δt₁ / Δt₂ = c₂ / c₁
    Masses, // one substance, two masses, equal degrees: Q₁ / Q₂ = m₁ / m₂
    Changes, // one body heated twice: Q₁ / Q₂ = Δt₁ / Δt₂
};

// A body of a task, its values in kg, m³ and °C. Of bodies that exchange heat, t1 is where
// each starts and t2 the common final temperature θ.
struct TaskBody {
    std::size_t substance; // row of SubstanceTable
    std::size_t body; // of the substance's bodies
    double m = 0;
    double V = 0; // given for a liquid by its volume; 0 otherwise
    double t1 = 0;
    double t2 = 0;
    // What the task calls it where the statement names it in words of its own ("холодна
    // вода", "чай", "металевий циліндр"): nominative and genitive; empty: the body's own.
    std::string_view nominative = {};
    std::string_view genitive = {};
};

// The fuel of a task: its row of FuelTable, the heater it burns in (a row of HeaterTable, where
// the task heats water with it), and the mass burnt, kg.
struct TaskFuel {
    std::size_t fuel;
    std::optional<std::size_t> heater;
    double m = 0;
};

// The body a fuel's stated values belong to (Stated::body): after the two a task may have.
inline constexpr int FuelBody = 2;

struct PracticeTask {
    TaskKind kind = TaskKind::Heating;
    Quantity sought = Quantity::Q;
    Comparison comparison = Comparison::None;
    // One body; for two bodies the vessel then its liquid; for a comparison the one with the
    // larger value first, as the answer is how many times larger it is.
    std::vector<TaskBody> bodies;
    // The heat in J as the formula has it: negative where it is given off; the sum of both
    // bodies' for a vessel with its liquid; unused in a comparison.
    double Q = 0;
    std::string text; // the statement (UTF-8); a no-break space between a number and its unit
    // The numbers the statement writes, each in the unit it writes it in.
    std::vector<Stated> written;
    // The answer in the unit of the answer's field, the field's symbol and unit.
    double answer = 0;
    std::string symbol; // "Q", "m₂", "n"
    std::string_view unit; // "Дж", "л", "" for a ratio
    std::size_t wording = 0; // the statement's row in the table of wordings
    // Whose quantity is sought where the task has two bodies: 1 or 2 (the fuel's mass is 2, the
    // water it heats 1); 0 where it is no one body's (θ, η, q, a ratio).
    int of = 0;
    std::optional<TaskFuel> fuel; // the fuel burnt, in the tasks of fuel and heaters
    double eta = 100; // the heater's efficiency, %; 100 where no heat is lost
    double P = 0; // a heater's power, W, in the tasks of a heater of known power
    double time = 0; // how long it heats, s
    // The heat per kilogram of the task's change of state, λ or r, J/kg, as the tables give it;
    // 0 where the task has no change of state.
    double L = 0;
    // The line under the task where its kind writes it itself (the constants of a body's
    // stages, some of which no row of the substance table has); empty: made from its bodies.
    std::string hint;
};

// Whether the task's (first) body cools.
bool Cools(const PracticeTask& task);

// How many wordings the tasks have (the rows PracticeTask::wording counts).
std::size_t WordingCount();

// Sets tasks from a seed: the same seed gives the same tasks with any standard library (the
// numbers come from std::mt19937_64 and the remainder of a division only).
class TaskGenerator {
public:
    explicit TaskGenerator(std::uint64_t seed);

    // A task of the topic's kind (of any kind for a mixed topic), for a quantity chosen at
    // random, never the same as the task set before it.
    PracticeTask next(const Topic& topic = Topics.front());
    // A task of that kind for that quantity, which must be one the kind asks for
    // (std::invalid_argument otherwise).
    PracticeTask make(TaskKind kind, Quantity sought);
    // Ten different tasks of the topic for a sheet, its quantities (or its kinds) in turn, in a
    // mixed order; the capacities they name never give away the answer of one of them.
    std::vector<PracticeTask> sheet(const Topic& topic);

    // What a sheet sets at each place: the kind of task and the quantity sought.
    using Plan = std::vector<std::pair<TaskKind, Quantity>>;
    // A plan of `count` tasks of the topic: its kinds in turn (from one drawn at random), each
    // kind's quantities in turn, in a mixed order.
    Plan plan(const Topic& topic, std::size_t count);
    // The tasks of a sheet made to the plan: different from one another, and the capacities
    // (and heats of combustion) they name never the answer of another. `taken` holds, for each
    // place, texts the task there is not to have (those other sheets have there), where a task
    // of another text can be found.
    std::vector<PracticeTask> fill(
        const Plan& plan, const std::vector<std::set<std::string>>& taken = {});

    // The first task of that kind for that quantity that the choices give, taken in order: the
    // one the generator falls back to where tasks drawn at random keep failing (a bounded number
    // of times).
    static PracticeTask FirstTask(TaskKind kind, Quantity sought);

private:
    struct Request;
    PracticeTask make(const Request& request);
    static PracticeTask walk(const Request& request);
    std::size_t below(std::size_t count); // 0 … count − 1

    std::mt19937_64 random_;
    std::string last_;
};

} // namespace physics

// SPDX-License-Identifier: MIT
#pragma once

// Practice tasks of the heating paragraph, written as a Ukrainian problem book writes them:
// heating and cooling a body, the change of temperature, a liquid given by its volume, a vessel
// heated with the liquid in it, and comparisons. Each task is made from the numbers up (everyday
// bodies, numbers a textbook would print, temperatures where the substance keeps its state and
// a school would set it), and carries what its checking and its worked page need: the answer,
// the tolerance, the slips a pupil commonly makes with the wrong answers they give.

#include "physics/formulas.h"
#include "physics/solution.h"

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

// The kinds of task.
enum class TaskKind {
    Heating, // Q = c·m·(t₂ − t₁), t₂ above t₁
    Cooling, // the same, the heat given off written as a positive amount
    Change, // «На скільки градусів нагріється (охолоне)…»: Δt = Q / (c·m)
    Volume, // a liquid given by its volume: m = ρ·V
    TwoBodies, // a vessel heated with the liquid in it: Q = (c₁·m₁ + c₂·m₂)·(t₂ − t₁)
    Compare, // «У скільки разів більше…», «Яке з тіл нагріється більше…»
};

// A kind of task, and the quantities its tasks ask for.
struct KindRow {
    TaskKind kind;
    std::string_view topic; // as the topic picker lists it: «Нагрівання»
    std::string_view option; // as the command line names it: "heating"
    std::span<const Quantity> sought;
    int frequency; // how often a mixed sitting sets it, against the others
};
extern const std::array<KindRow, 6> Kinds;
const KindRow& Describe(TaskKind kind);

// A topic of the practice: one kind, or all of them mixed (no kind).
struct Topic {
    std::string_view name; // «Усе разом»
    std::string_view option; // "all"
    std::optional<TaskKind> kind;
};
// Each kind's topic in the order of Kinds, then all of them together.
extern const std::array<Topic, 7> Topics;
// The topic the command line names; null for none.
const Topic* FindTopic(std::string_view option);

// What a comparison compares.
enum class Comparison {
    None, // not a comparison
    Capacities, // equal masses heated by equal degrees: Q₁ / Q₂ = c₁ / c₂
    Heating, // equal masses given equal heat, which heats more: Δt₁ / Δt₂ = c₂ / c₁
    Masses, // one substance, two masses, equal degrees: Q₁ / Q₂ = m₁ / m₂
    Changes, // one body heated twice: Q₁ / Q₂ = Δt₁ / Δt₂
};

// A body of a task, its values in kg, m³ and °C.
struct TaskBody {
    std::size_t substance; // row of SubstanceTable
    std::size_t body; // of the substance's bodies
    double m = 0;
    double V = 0; // given for a liquid by its volume; 0 otherwise
    double t1 = 0;
    double t2 = 0;
};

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
};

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

    // The first task of that kind for that quantity that the choices give, taken in order: the
    // one the generator falls back to where tasks drawn at random keep failing (a bounded number
    // of times).
    static PracticeTask FirstTask(TaskKind kind, Quantity sought);

private:
    struct Request;
    PracticeTask make(const Request& request);
    static PracticeTask walk(TaskKind kind, Quantity sought, const std::set<std::int32_t>& avoid);
    std::size_t below(std::size_t count); // 0 … count − 1

    std::mt19937_64 random_;
    std::string last_;
};

// How far an answer may lie from the right one and still be right: 1 % of it; for a
// temperature or a change of temperature max(0,5 °C; 1 % of the change); for a ratio
// max(0,05; 1 %).
double Tolerance(const PracticeTask& task);
bool IsRight(const PracticeTask& task, double answer);

// A slip a pupil commonly makes in such a task.
enum class SlipKind {
    Copied, // a value of the statement written as the answer
    Kilojoules, // kilojoules or megajoules not converted (or the answer given in them)
    Grams, // grams not converted (or the answer given in them)
    Litres, // litres or millilitres not converted (or the answer given in cubic metres)
    Density, // the mass of a liquid taken as its volume in litres
    ForgottenChange, // a temperature put in place of the change of temperature
    ChangeForTemperature, // the change of temperature given as the temperature sought
    TemperatureForChange, // the temperature reached given as the change sought
    Swapped, // t₁ and t₂ swapped
    Sign, // the sign of a heating or a cooling
    OneBody, // one of two bodies heated together left out
    Inverse, // a ratio turned upside down
    Textbook, // the textbook's capacity in place of the program's
};

struct Slip {
    SlipKind kind;
    double value; // the answer it gives, in the answer's unit
    // How near an answer must be to be taken for this slip: the task's tolerance, or none for a
    // value copied from the statement, which is copied exactly.
    double tolerance;
    std::string said; // «Схоже, …», UTF-8
};

// The slips of the task that give a wrong answer, the likelier first; an answer that two slips
// give is said once, by the likelier.
std::vector<Slip> Slips(const PracticeTask& task);

// What the program says of an answer: «Правильно! …» with the answer, or «Неправильно.» with
// the slip it looks like («Схоже, …»), or with a call to check the working.
std::string Verdict(const PracticeTask& task, double answer);

// Reads an answer typed in the field (as ReadNumber). A number with a unit after it ("200 г")
// is an EntryError of its own: «Введіть лише число: одиниця вже стоїть праворуч».
double ReadAnswer(std::string_view text, const PracticeTask& task);

// The task's answer as the answers page and the verdict write it, in a larger or smaller unit
// too where the page's answer has it: "Q = 75 600 Дж = 75,6 кДж", "m = 0,05 кг = 50 г".
std::string AnswerText(const PracticeTask& task);

// The capacities (and a liquid's density) the pupil takes from the tables, as the line under
// the task gives them: «Питома теплоємність цинку за таблицею програми: 376 Дж/(кг·°C).»;
// without the capacities where the pupil looks them up alone. Empty where there is nothing to
// give (c is sought, or cancels out).
std::string CapacityHint(const PracticeTask& task, bool withCapacities = true);

// What a printed sheet of tasks gives under them, a line each: the capacities of the substances
// whose c its tasks take from the table, and the densities of its liquids given by volume, in
// the table's order: «Питома теплоємність речовин, Дж/(кг·°C): вода — 4200; мідь — 380.»
std::vector<std::string> SheetReference(const std::vector<PracticeTask>& tasks);

// The capacities of the program's table the task uses: those the pupil needs and, for a sought
// c, the answer.
std::set<std::int32_t> CapacitiesOf(const PracticeTask& task);

// The worked solution of the task as a notebook page.
std::vector<SolutionLine> TaskSolution(const PracticeTask& task);

// The task as text for a teacher: «Задача N.», the statement, the line of capacities, the
// answer and the worked page, each line ended by "\n".
std::string TaskAsText(const PracticeTask& task, int number);

} // namespace physics

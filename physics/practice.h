// SPDX-License-Identifier: MIT
#pragma once

// Practice tasks on Q = c·m·(t₂ − t₁), written as a Ukrainian physics textbook writes them:
// one quantity sought, the others given with numbers a textbook would print, the body made of
// one of the listed substances and heated only where that substance keeps its state. The
// pupil takes c from the table of substances, as in class.

#include "physics/formulas.h"
#include "physics/solution.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace physics {

// What a task says about each substance of SubstanceTable (same rows, same order).
struct SubstanceUse {
    // The temperatures between which the substance keeps its state, °C, well inside its melting
    // and boiling points (water 0 to 100, ice below 0, mercury −38 to 356).
    int lowest;
    int highest;
    // How heavy a body of it a task may have, g.
    int lightest;
    int heaviest;
    // The body a task speaks of, in the cases the texts use: "мідна деталь", "мідної деталі",
    // "мідній деталі"; a liquid is itself the body ("вода", "води", "воді").
    std::string_view nominative;
    std::string_view genitive;
    std::string_view dative;
    // The body's grammatical gender, for the pronouns and verbs that refer to it.
    enum class Gender { Masculine, Feminine } gender;
    bool liquid;
};
extern const std::array<SubstanceUse, 28> SubstanceUses;

struct PracticeTask {
    Quantity sought;
    std::size_t substance; // row of SubstanceTable the body is made of
    std::string text; // the statement (UTF-8); a no-break space between a number and its unit
    // The values in J, kg, J/(kg·°C) and °C: c from the table, the sought one too (the value
    // the task was made from).
    Given given;
    double answer; // the sought quantity as Solve gives it from the other values
    std::vector<Stated> stated; // the given values written in another unit
};

// The unit of a quantity as the answer is typed in: "Дж", "кг", "Дж/(кг·°C)", "°C".
std::string_view UnitOf(Quantity quantity);
// The symbol as the windows write it: "Q", "m", "c", "t₁", "t₂".
std::string_view SymbolOf(Quantity quantity);

// Sets tasks one after another from a seed: the same seed gives the same tasks.
class TaskGenerator {
public:
    explicit TaskGenerator(std::uint64_t seed);

    // A task for a quantity chosen at random, never the same as the task set before it.
    PracticeTask next();
    // A task for that quantity, never the same as the task set before it.
    PracticeTask next(Quantity sought);
    // Ten different tasks for a sheet, two for each quantity, in a mixed order.
    std::vector<PracticeTask> sheet();

private:
    PracticeTask make(Quantity sought);
    std::size_t below(std::size_t count); // 0 … count − 1

    std::mt19937_64 random_;
    std::string last_;
};

// Whether an answer is right: within 1 % of the task's answer, or within 0,5 °C for a
// temperature.
bool IsRight(const PracticeTask& task, double answer);

// What the program says of an answer: "Правильно! …" with the answer, or "Неправильно…" with
// what the slip looks like (kilojoules or grams for the formula's units, a change of
// temperature for a temperature, the wrong sign) where it looks like one.
std::string Verdict(const PracticeTask& task, double answer);

// The task's answer as the answers page and the solution print it ("Q = 57 000 Дж").
std::string AnswerText(const PracticeTask& task);

// The worked solution of the task: the notebook page of WorkedSolution, with the conversions
// of the values the task gives in other units ("m = 200 г = 0,2 кг").
std::vector<SolutionLine> TaskSolution(const PracticeTask& task);

} // namespace physics

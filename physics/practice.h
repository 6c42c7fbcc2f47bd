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

// SPDX-License-Identifier: MIT
#pragma once

// What a practice task shows besides its statement: the names of its bodies, its answer as the
// page writes it, the line of capacities under it, and its worked page.

#include "pages/page.h"
#include "pages/solution.h"
#include "tasks/practice.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace physics {

// What the task calls its body `at` (a row of its bodies): the statement's own words ("холодна
// вода"), or its body's ("мідна деталь").
std::string NominativeOf(const PracticeTask& task, std::size_t at);
std::string GenitiveOf(const PracticeTask& task, std::size_t at);

// The task's answer as the answers page and the verdict write it, in a larger or smaller unit
// too where the page's answer has it: "Q = 75 600 Дж = 75,6 кДж", "m = 0,05 кг = 50 г".
std::string AnswerText(const PracticeTask& task);

// The values on the way that a teacher gives part marks for, as the task's page finds them and
// the answer rounds them: the change of temperature «Δt = 60 °C», a liquid's mass, each body's
// heat «Q₁ ≈ 50 400 Дж», «Q₂ = 168 000 Дж», or the heat two bodies exchange «Q₁ = Q₂ ≈ …»;
// none where the answer is one step from the data.
struct PartValue {
    std::string symbol; // "Q₁", "Q₁ = Q₂", "Δt"
    page::Value value;
    std::string_view unit;
    std::string text() const; // «Q₁ ≈ 50 400 Дж»
};
std::vector<PartValue> PartValues(const PracticeTask& task);

// The capacities (and a liquid's density, a fuel's heat of combustion) the pupil takes from the
// tables, as the line under the task gives them: «Питома теплоємність цинку за таблицею
// програми: 376 Дж/(кг·°C).»; without the capacities where the pupil looks them up alone. Empty
// where there is nothing to give (c is sought, or cancels out).
std::string CapacityHint(const PracticeTask& task, bool withCapacities = true);

// What a printed sheet of tasks gives under them, a line each: the capacities of the substances
// whose c its tasks take from the table, the densities of its liquids given by volume, and the
// heats of combustion of its fuels, in the tables' order: «Питома теплоємність речовин,
// Дж/(кг·°C): вода — 4200; мідь — 380.»
std::vector<std::string> SheetReference(const std::vector<PracticeTask>& tasks);

// The capacities of the program's table the task uses: those the pupil needs and, for a sought
// c, the answer.
std::set<std::int32_t> CapacitiesOf(const PracticeTask& task);
// The capacity whose value the task's answer is (a sought c); none otherwise.
std::optional<std::int32_t> AnsweredCapacity(const PracticeTask& task);

// The worked solution of the task as a notebook page.
std::vector<SolutionLine> TaskSolution(const PracticeTask& task);

// The worked pages of the kinds, as their registered rows name them: one body heated or
// cooled (and its change of temperature), a liquid by its volume, a vessel with its liquid, a
// comparison, the heat balance, burning fuel, a heater.
namespace kind_pages {
    std::vector<SolutionLine> OneBody(const PracticeTask& task);
    std::vector<SolutionLine> Volume(const PracticeTask& task);
    std::vector<SolutionLine> TwoBodies(const PracticeTask& task);
    std::vector<SolutionLine> Compare(const PracticeTask& task);
    std::vector<SolutionLine> Balance(const PracticeTask& task);
    std::vector<SolutionLine> Burning(const PracticeTask& task);
    std::vector<SolutionLine> Heater(const PracticeTask& task);
} // namespace kind_pages

// The task as text for a teacher: «Задача N.», the statement, the line of capacities, the
// answer and the worked page, each line ended by "\n".
std::string TaskAsText(const PracticeTask& task, int number);

} // namespace physics

// SPDX-License-Identifier: MIT
#pragma once

// Variants of a test for a class: the same kinds of task in the same order in every variant,
// with other numbers and bodies, all of them from one seed, so that the seed printed on the
// key gives the same variants again.

#include "tasks/practice.h"

#include <cstdint>
#include <string>
#include <vector>

namespace physics {

// How many tasks a variant may have, and how many variants a class may get.
inline constexpr int LeastVariantTasks = 5;
inline constexpr int MostVariantTasks = 10;
inline constexpr int MostVariants = 40;
// The largest seed a teacher is offered and may type: six digits.
inline constexpr std::uint64_t LargestOfferedSeed = 999'999;

struct ClassVariants {
    const Topic* topic = nullptr;
    std::uint64_t seed = 0;
    // Each variant's tasks; the task at one place is of one kind, seeking one quantity, in
    // every variant.
    std::vector<std::vector<PracticeTask>> variants;
};

// `variants` variants of `tasks` tasks of the topic from the seed. The kinds and the quantities
// sought are laid out as on a sheet (the topic's kinds in turn); at each place every variant
// has a text of its own, where the kind has enough different tasks. Counts outside
// LeastVariantTasks … MostVariantTasks and 1 … MostVariants: std::invalid_argument.
ClassVariants MakeVariants(const Topic& topic, int tasks, int variants, std::uint64_t seed);

// The title a printed variant and a Moodle category carry: «Варіант 7».
std::string VariantTitle(int number);

// The units a pupil converts in a task: each value the statement gives in another unit than
// the formula's, and the answer asked in another. At each place every variant converts as many
// as the first, one more or fewer.
int ConversionsOf(const PracticeTask& task);

// The points a task is worth on the key: 1 for one body or one step, 2 for two bodies, a
// balance, a heater.
int PointsOf(const PracticeTask& task);
// The mark on the 12-point scale for `points` of `most`: 12·points / most rounded, at least 1.
int MarkOf(int points, int most);
// The key's scale line: «Бали → оцінка за 12-бальною шкалою: 14 → 12; 13 → 11; …; 0 → 1.»
std::string MarkScale(int most);

} // namespace physics

// SPDX-License-Identifier: MIT
#pragma once

// Class variants as a file of Moodle's question bank, in the Moodle XML format.

#include "export/variants.h"

#include <string>

namespace physics {

// The variants as a Moodle XML question file (UTF-8). Each place of the variants is a category
// of its own, "$course$/Тальмера — <topic>, код <seed>/Задача 03", holding that place's task of
// every variant, so that a quiz can draw one question of each category: a variant of each
// task. Each task is a numerical question named "Варіант 7, задача 3" and tagged "Варіант 7":
// its statement with the values the pupil takes from the tables, the answer with the
// practice's tolerance as Moodle's (absolute) tolerance, its unit, the worked page as the
// general feedback, and every slip the practice names as a wrong answer (fraction 0) with the
// words it is named by; any other answer is told to check the working.
std::string MoodleXml(const ClassVariants& variants);

} // namespace physics

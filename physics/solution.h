// SPDX-License-Identifier: MIT
#pragma once

// The worked solution of a calculation, laid out as a page of a pupil's notebook: "Дано:", the
// given quantities, "Знайти:", "Розв'язання:" with the formula, the difference of the
// temperatures, the formula with the numbers and units put in, and "Відповідь:".

#include "physics/formulas.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace physics {

// What a line of the page is, for the window to set it in its own style.
enum class LineRole {
    Heading, // "Дано:", "Розв'язання:"
    Given, // a given quantity: "m = 2 кг"
    Sought, // "Знайти: Q — ?"
    Formula, // the formula solved for the sought quantity
    Step, // a calculation with the numbers and units put in
    Answer, // "Відповідь: Q = 672 000 Дж = 672 кДж."
    Substance, // for c: the listed substances nearest to the result, or that there is none
    Remark, // what a teacher would point out: heat given away, an impossible value
};

struct SolutionLine {
    LineRole role;
    std::string
        text; // UTF-8; a Sought line starts with "Знайти:", an Answer line with "Відповідь:"
    friend bool operator==(const SolutionLine&, const SolutionLine&) = default;
};

// The solver's result field: the page shows the result as that field does (FormatResult).
struct ResultField {
    int width;
    int decimals;
};

// The page for a calculation: given holds the values as read from the entries (c from the
// picked substance, whose row in SubstanceTable is `substance`; ignored when c is sought) and
// solution is what Solve returned for them. Numbers are written by TextbookNumber; a written
// value that is rounded follows "≈" instead of "=".
std::vector<SolutionLine> WorkedSolution(const Given& given, const Solution& solution,
    std::optional<std::size_t> substance, ResultField field);

// The lines' texts joined by "\n".
std::string PlainText(const std::vector<SolutionLine>& lines);

} // namespace physics

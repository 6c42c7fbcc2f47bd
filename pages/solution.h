// SPDX-License-Identifier: MIT
#pragma once

// The worked solution of a calculation, laid out as a page of a pupil's notebook: "Дано:", the
// given quantities, "Знайти:", "Розв'язання:" with the formula, the difference of the
// temperatures, the formula with the numbers and units put in, and "Відповідь:".

#include "physics/formulas.h"
#include "physics/textbook.h"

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

// A given value as a task writes it: "20 °C", or in a unit other than the formula's, "200 г",
// "4,6 кДж"; `body` tells which of a task's two bodies it belongs to.
struct Stated {
    Quantity quantity;
    Decimal number;
    std::string_view unit; // one of OtherUnits; empty for the quantity's own
    int body = 0;
    friend bool operator==(const Stated&, const Stated&) = default;
};

// The page for a calculation: given holds the values as read from the entries (c from the
// picked substance, whose row in SubstanceTable is `substance`; ignored when c is sought) and
// solution is what Solve returned for them. Numbers are written by TextbookNumber, each joined
// to its unit; a computed value keeps four significant digits where it has no more, and is
// otherwise rounded to three after "≈". A value in `stated` is given as written there and
// converted on the same line: "m = 200 г = 0,2 кг" (a value in its own unit there is
// written as given). The law comes first, then the formula
// solved for the sought quantity; a value that cannot be is answered so, with the reason.
std::vector<SolutionLine> WorkedSolution(const Given& given, const Solution& solution,
    std::optional<std::size_t> substance, const std::vector<Stated>& stated = {});

// The lines' texts joined by "\n".
std::string PlainText(const std::vector<SolutionLine>& lines);

} // namespace physics

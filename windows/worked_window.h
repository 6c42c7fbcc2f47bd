// SPDX-License-Identifier: MIT
#pragma once

#include "controls/form.h"
#include "pages/solution.h"

#include <vector>

// A window whose calculation leaves a worked page, which the solution window shows and follows:
// the five solvers and «Теплова рівновага».
class WorkedWindow : public controls::Form {
    Q_OBJECT
public:
    using Form::Form;

    // The worked page of the last successful calculation; empty before the first.
    const std::vector<physics::SolutionLine>& solution() const { return solution_; }

signals:
    // A calculation succeeded: solution() is its page.
    void solved();
    // The pupil asks for the worked page (its button, or F2, once there is one).
    void solutionWanted();

protected:
    std::vector<physics::SolutionLine> solution_;
};

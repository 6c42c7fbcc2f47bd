// SPDX-License-Identifier: MIT
#pragma once

#include "controls/form.h"
#include "pages/solution.h"
#include "physics/heating_graph.h"

#include <optional>
#include <vector>

namespace controls {
class Announcer;
}

// A window whose calculation leaves a worked page, which the solution window shows and follows:
// the five solvers, «Теплова рівновага» and «Зміна агрегатного стану», whose page has its graph.
class WorkedWindow : public controls::Form {
    Q_OBJECT
public:
    using Form::Form;

    // The worked page of the last successful calculation; empty before the first.
    const std::vector<physics::SolutionLine>& solution() const { return solution_; }
    // Whether an entry has changed since that calculation: its result is drawn in grey, and
    // its page is of values no longer in the window.
    bool outdated() const { return outdated_; }

    // What F2 on an outdated result says: the old values' page is not opened, the pupil is
    // asked to calculate anew.
    static const QString& calculateAnew();
    // The graph that goes under the page; none for a page without one.
    const std::optional<physics::HeatingGraph>& solutionGraph() const { return solutionGraph_; }

signals:
    // A calculation succeeded: solution() is its page.
    void solved();
    // The pupil asks for the worked page (its button, or F2, once there is one).
    void solutionWanted();

protected:
    // F2 or «Розв'язання»: the page, where there is one for the values in the window; otherwise
    // `why` (or, on an outdated result, calculateAnew()) said to a screen reader and shown
    // beside `near`.
    void offerSolution(controls::Announcer* announcer, QWidget* near, const QString& why);

    std::vector<physics::SolutionLine> solution_;
    bool outdated_ = false;
    std::optional<physics::HeatingGraph> solutionGraph_;
};

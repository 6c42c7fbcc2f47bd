// SPDX-License-Identifier: MIT
#pragma once

#include "physics/heating_graph.h"
#include "physics/stages.h"
#include "windows/worked_window.h"

#include <optional>

class QCheckBox;
class QComboBox;
class QTableWidget;

namespace controls {
class Announcer;
class Edit;
class Graph;
class Picker;
class PictureButton;
} // namespace controls

// «Зміна агрегатного стану»: one body, of a matter picked from the list, its mass, its starting
// and final temperatures (and at a point of change, its state there), taken across its changes
// of state. «Обчислити» (or Enter) gives each stage with its heat, the total, and the graph of
// heating or cooling, against the heat received or, for a heater of the power given, against
// the time; says the total to a screen reader; and keeps the worked page, with the graph, for the
// solution window (its button, or F2). Entries are read, and slips boxed, as in the solvers.
class StateChangeWindow : public WorkedWindow {
    Q_OBJECT
public:
    StateChangeWindow();

    // Reads the entries, takes the body across its stages and shows them; a slip or a failure
    // leaves everything as it was and shows the box, the focus in the field to mend.
    void calculate();

    // The last path calculated; none before the first.
    const std::optional<physics::StagePath>& path() const { return path_; }
    controls::Graph* graph() const { return graph_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void pickMatter(int row);
    // The state chosen at a temperature, where it is a point of change; at any other
    // temperature the state follows from it.
    std::optional<physics::State> stateAt(
        QComboBox* choice, bool chosen, double t, bool start, bool heating) const;
    void showStale(bool stale);
    QWidget* fieldOf(physics::Term term) const;
    void askForSolution();
    void showAxis();

    controls::Picker* matter_ = nullptr;
    controls::Edit* mass_ = nullptr;
    controls::Edit* start_ = nullptr;
    controls::Edit* end_ = nullptr;
    controls::Edit* power_ = nullptr;
    QComboBox* startState_ = nullptr;
    QComboBox* endState_ = nullptr;
    QCheckBox* timeAxis_ = nullptr;
    controls::Edit* total_ = nullptr;
    QTableWidget* stages_ = nullptr;
    controls::Graph* graph_ = nullptr;
    controls::PictureButton* solutionButton_ = nullptr;
    controls::Announcer* announcer_ = nullptr;
    // Whether the pupil chose the state at each end; until then the window chooses it.
    bool startChosen_ = false;
    bool endChosen_ = false;
    std::optional<physics::StagePath> path_;
};

// SPDX-License-Identifier: MIT
#pragma once

#include "physics/balance.h"
#include "physics/states.h"
#include "windows/worked_window.h"

#include <array>
#include <vector>

namespace controls {
class Announcer;
class Edit;
class Picker;
class PictureButton;
} // namespace controls

// «Теплова рівновага»: two or three bodies, each of a substance picked from the list (or steam),
// a mass and a starting temperature, brought together with no losses of heat; each body's state
// follows from its temperature (ice below 0 °C, steam above 100 °C, any substance by its own
// points) and, at a point itself, from the substance picked. «Обчислити» (or Enter) solves the
// balance by energy, melting and boiling included: their common final temperature θ and what
// becomes of them («розплавиться 0,038 кг льоду»), said to a screen reader, with the worked page
// written stage by stage for the solution window (its button, or F2). Entries are read, and
// slips boxed, as in the solvers; the third body takes part where anything of it is given.
class HeatBalanceWindow : public WorkedWindow {
    Q_OBJECT
public:
    HeatBalanceWindow();

    static constexpr int Bodies = 3;

    // Reads the entries and the pickers, finds θ and shows it; a slip or a failure leaves
    // everything as it was and shows the box, the focus in the field to mend.
    void calculate();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct Body {
        controls::Picker* substance = nullptr;
        controls::Edit* capacity = nullptr;
        controls::Edit* mass = nullptr;
        controls::Edit* start = nullptr;
    };

    // The matter and state of a picker's row: a row of the substance table, or steam after them.
    static std::optional<physics::MatterState> matterOf(int row);
    void pickSubstance(int body, int row);
    // The c of the state the body starts in, by its temperature where one is typed; «—» for a
    // state the tables give no capacity of.
    void showCapacity(int body);
    // A result drawn in grey once the entries it answered have changed.
    void showStale(bool stale);
    // The field a failure names, to put the focus in; null where it names none.
    QWidget* fieldOf(physics::Term term, int body) const;
    void askForSolution();

    std::array<Body, Bodies> bodies_ {};
    controls::Edit* result_ = nullptr;
    controls::Edit* state_ = nullptr;
    controls::PictureButton* solutionButton_ = nullptr;
    controls::Announcer* announcer_ = nullptr;
};

// SPDX-License-Identifier: MIT
#pragma once

#include "physics/balance.h"
#include "windows/worked_window.h"

#include <array>
#include <vector>

namespace controls {
class Announcer;
class Edit;
class Picker;
class PictureButton;
} // namespace controls

// «Теплова рівновага»: two bodies, each of a substance picked from the list, a mass and a
// starting temperature, brought together with no losses of heat; «Обчислити» (or Enter) gives
// their common final temperature θ, says it to a screen reader, and keeps its worked page for the
// solution window (its button, or F2). Entries are read, and slips boxed, as in the solvers.
class HeatBalanceWindow : public WorkedWindow {
    Q_OBJECT
public:
    HeatBalanceWindow();

    static constexpr int Bodies = 2;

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

    void pickSubstance(int body, int row);
    // A result drawn in grey once the entries it answered have changed.
    void showStale(bool stale);
    // The field a failure names, to put the focus in; null where it names none.
    QWidget* fieldOf(physics::Term term, int body) const;
    void askForSolution();

    std::array<Body, Bodies> bodies_ {};
    controls::Edit* result_ = nullptr;
    controls::PictureButton* solutionButton_ = nullptr;
    controls::Announcer* announcer_ = nullptr;
};

// SPDX-License-Identifier: MIT
// The window the five solvers are made from. Each shows the heating formula
// Q = c·m·(t₂ − t₁) solved for its own quantity, reads the other quantities from its entry
// fields, takes c from the substance picker (or, for c itself, names the substance the result
// may be), and writes the result into a read-only field. The solvers differ only in their data.
#pragma once

#include "controls/design.h"
#include "controls/form.h"
#include "physics/errors.h"
#include "physics/formulas.h"
#include "physics/solution.h"

#include <cstdint>
#include <optional>
#include <span>

namespace controls {
class Announcer;
class Edit;
class Picker;
} // namespace controls

// An entry field and the quantity it holds.
struct SolverEntry {
    const char* field;
    double physics::Given::*value;
    physics::Term quantity;
};

struct SolverDesign {
    physics::Quantity sought;
    std::span<const controls::Control> controls;
    std::span<const controls::Reading> readings; // the formula, row labels and units
    std::span<const char* const> tabOrder;
    std::span<const SolverEntry> reads; // in the order they are read
    const char* resultField;
    int width, decimals; // of the result text
    // Where the substance group's caption stands; none for the solver of c, which has no picker.
    std::optional<int> substanceTop;
    // The label that names the substance the result may be (the solver of c).
    const char* guessLabel = nullptr;
};

class SolverWindow : public controls::Form {
    Q_OBJECT
public:
    SolverWindow(const controls::FormDesign& form, const SolverDesign& design);

    // The specific heat of the picked substance, J/(kg·°C); 0 until one is picked.
    std::int32_t selectedCapacity() const { return selectedCapacity_; }

    // Reads the entries, solves the formula, shows the result and says it to a screen reader
    // ("Q = 672 000 Дж"); a failure leaves everything as it was and shows the error box.
    void calculate();
    // Puts the window away; everything in it stays for the next visit.
    void startOver();

    // The worked solution of the last successful calculation; empty before the first.
    const std::vector<physics::SolutionLine>& solution() const { return solution_; }

signals:
    // A calculation succeeded: solution() is its page.
    void solved();
    // The pupil asks for the worked solution (its button, or F2).
    void solutionWanted();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void pickSubstance(int row);
    void showResult(const physics::Given& given, const physics::Solution& solution);
    // A result drawn in grey once the entries it answered have changed.
    void showStale(bool stale);

    const SolverDesign& design_;
    controls::Picker* picker_ = nullptr;
    controls::Announcer* announcer_ = nullptr;
    std::int32_t selectedCapacity_ = 0;
    std::vector<physics::SolutionLine> solution_;
};

// The five solvers.
class HeatSolver : public SolverWindow {
    Q_OBJECT
public:
    HeatSolver();
};

class MassSolver : public SolverWindow {
    Q_OBJECT
public:
    MassSolver();
};

class InitialTemperatureSolver : public SolverWindow {
    Q_OBJECT
public:
    InitialTemperatureSolver();
};

class FinalTemperatureSolver : public SolverWindow {
    Q_OBJECT
public:
    FinalTemperatureSolver();
};

class CapacitySolver : public SolverWindow {
    Q_OBJECT
public:
    CapacitySolver();
};

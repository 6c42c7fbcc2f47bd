// SPDX-License-Identifier: MIT
// The window the five solvers are made from. Each shows the heating formula
// Q = c·m·(t₂ − t₁) solved for its own quantity, reads the other quantities from its entry
// fields, takes c from the substance picker (or, for c itself, names the substance the result
// may be), and writes the result into a read-only field. The solvers differ only in their data.
#pragma once

#include "controls/design.h"
#include "pages/solution.h"
#include "physics/errors.h"
#include "physics/formulas.h"
#include "windows/worked_window.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

class QLabel;

namespace controls {
class Announcer;
class Edit;
class Label;
class Picker;
class PictureButton;
} // namespace controls

// What the controls of a solver's table are for, beyond their names.
namespace solver {
enum Role : int {
    Entry = 1, // Entry + quantity: the entry of that quantity
    Result = Entry + int(physics::Quantities.size()), // Result + quantity: the result field
    Capacity = Result + int(physics::Quantities.size()), // the picked substance's c
    Picker, // the substance picker
    Guess, // the label that names the substance the result may be (the solver of c)
    Calculate, // «Обчислити»
    StartOver, // «Спочатку»
    Solution, // «Розв'язання»
    Remark, // beside the result: where the body's temperatures go past a change of its state
};

using controls::as;
// The entry of a quantity: its name and description for a screen reader are the quantity's.
constexpr controls::Control entry(
    const char* name, physics::Quantity quantity, int left, int top, int width, int height)
{
    return as(Entry + int(quantity), { controls::Kind::Edit, name, left, top, width, height });
}
// The result field of the quantity sought.
constexpr controls::Control result(
    const char* name, physics::Quantity quantity, int left, int top, int width, int height)
{
    return as(Result + int(quantity), { controls::Kind::Result, name, left, top, width, height });
}
} // namespace solver

struct SolverDesign {
    physics::Quantity sought;
    std::span<const controls::Control> controls; // an entry for each quantity read, the result
    std::span<const controls::Reading> readings; // the formula, row labels and units
    std::span<const char* const> tabOrder;
    std::span<const physics::Quantity> reads; // in the order they are read
    int width, decimals; // of the result text
    // Where the substance group's caption stands; none for the solver of c, which has no picker.
    std::optional<int> substanceTop;
};

class SolverWindow : public WorkedWindow {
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
    // F2: the worked solution, where there is a result; otherwise the pupil is told why not.
    void askForSolution();

    // The window's controls by their role.
    controls::Edit* entry(physics::Quantity quantity) const;
    controls::Edit* result() const { return result_; }
    // The substance picker; null in the solver of c.
    controls::Picker* picker() const { return picker_; }

protected:
    // Opened again, the window keeps its values; the caret is in its first entry field.
    QWidget* openingFocus() const override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void pickSubstance(int row);
    void showResult(const physics::Given& given, const physics::Solution& solution);
    // A result drawn in grey once the entries it answered have changed.
    void showStale(bool stale);

    // Takes the controls of the table that have a role.
    void bind(const controls::Built& built);

    const SolverDesign& design_;
    std::array<controls::Edit*, physics::Quantities.size()> entries_ {};
    controls::Edit* result_ = nullptr;
    controls::Edit* capacity_ = nullptr;
    controls::Picker* picker_ = nullptr;
    controls::Label* guess_ = nullptr;
    QLabel* remark_ = nullptr;
    controls::PictureButton* solutionButton_ = nullptr;
    controls::Announcer* announcer_ = nullptr;
    std::int32_t selectedCapacity_ = 0;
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

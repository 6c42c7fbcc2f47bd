// SPDX-License-Identifier: MIT
// The window the solvers for Q, m, t1 and t2 are made from. Each of them shows the heating
// formula Q = c·m·(t2 − t1) solved for its own quantity, takes the other quantities from
// three entry fields and c from the substance picker, and writes the result into a read-only
// field. The windows differ only in the data they hand to SolverForm.
#pragma once

#include "controls/design.h"
#include "controls/form.h"

#include <cstdint>
#include <span>

namespace controls {
class Edit;
class Label;
class Picker;
class PictureButton;
} // namespace controls

namespace solver {

// The quantities of the heating formula the pupil types in.
struct Given {
    double Q = 0; // J
    double m = 0; // kg
    double t1 = 0; // °C
    double t2 = 0; // °C
};

// An entry field and the quantity it holds.
struct Entry {
    const char* field;
    double Given::*quantity;
};

struct SolverDesign {
    std::span<const controls::Control> controls;
    std::span<const char* const> tabOrder;
    std::span<const Entry> reads; // in the order they are read
    // The sought quantity from the given ones and the specific heat c, in J/(kg·°C).
    double (*compute)(const Given& given, double c);
    const char* resultField;
    int decimals; // of the result, written 17 characters wide
    int substanceTop; // where the substance group's caption stands
};

// Reads an entry field as a number. Text that is no number leaves the field focused with
// all of its text selected before the error goes on to the error box.
double readEntry(controls::Edit* field);

} // namespace solver

class SolverForm : public controls::Form {
    Q_OBJECT
public:
    SolverForm(const controls::FormDesign& form, const solver::SolverDesign& design);

    // The specific heat of the picked substance, J/(kg·°C); 0 until one is picked.
    std::int32_t SelectedCapacity = 0;

    void FormCreate();
    void ComboBox1Select(int row);
    void SpeedButton1Click();
    void SpeedButton2Click();

    controls::Label* Label2 = nullptr;
    controls::Edit* Edit1 = nullptr;
    controls::Edit* Edit2 = nullptr;
    controls::Edit* Edit3 = nullptr;
    controls::Edit* Edit4 = nullptr;
    controls::Edit* Edit5 = nullptr;
    controls::Picker* ComboBox1 = nullptr;
    controls::PictureButton* SpeedButton1 = nullptr;
    controls::PictureButton* SpeedButton2 = nullptr;

private:
    const solver::SolverDesign& design_;
};

// SPDX-License-Identifier: MIT
// The quantity-of-heat solver: Q = m·с(t₂ − t₁).
#include "windows/solver.h"

namespace {
using namespace controls;
using K = Kind;
using physics::Quantity;
using namespace solver;

const FormDesign design { "Form4", "Визначення кількості теплоти", Frame::Tool, { 551, 452 },
    std::nullopt, colour::SkyBlue };

// A label's width or height of 0 is that of its text. Our fonts are wider than the ones
// the windows were drawn for, and labels are opaque: so that no box covers its neighbour's
// letters, the C of each °C stands 5 px further right with its 0 painted first, the unit's
// dot 1 px further left, and a subscript after a t a pixel or three further right.
const Control table[] = {
    { K::Label, "Label2", 56, 16, 446, 58, "Кількість теплоти визначається за формулою ",
        style::heading },
    // Q = m·с(t2 − t1); the dot goes first, so that the m's box leaves it whole.
    { K::Label, "Label1", 152, 112, 0, 0, "Q", style::formulaLetter },
    { K::Label, "Label3", 185, 113, 0, 0, "=", style::formulaLetter },
    { K::Label, "Label5", 244, 93, 0, 0, ".", style::formulaDot },
    { K::Label, "Label4", 214, 108, 0, 0, "m", style::formulaLetter },
    { K::Label, "Label6", 256, 109, 0, 0, "с", style::formulaLetter },
    { K::Label, "Label7", 279, 108, 0, 0, "(", style::formulaLetter },
    { K::Label, "Label8", 292, 110, 0, 0, "t", style::formulaLetter },
    { K::Label, "Label9", 307, 125, 0, 0, "2", style::subscript },
    { K::Label, "Label10", 319, 108, 0, 0, "-", style::formulaLetter },
    { K::Label, "Label11", 332, 110, 0, 0, "t", style::formulaLetter },
    { K::Label, "Label12", 347, 122, 0, 0, "1", style::subscript },
    { K::Label, "Label13", 359, 108, 0, 0, ")", style::formulaLetter },

    { K::Label, "Label15", 208, 160, 0, 0, "Введіть дані", style::prompt20 },
    { K::Label, "Label35", 24, 208, 0, 0, "m =", style::rowLabel },
    entry("Edit1", Quantity::m, 88, 216, 129, 21),
    { K::Label, "Label29", 232, 208, 0, 0, "кг", style::unit },
    { K::Label, "Label26", 29, 252, 0, 0, "t  =", style::rowLabel },
    { K::Label, "Label27", 40, 270, 0, 0, "1", style::rowSubscriptBold },
    entry("Edit4", Quantity::t1, 88, 256, 129, 21),
    { K::Label, "Label28", 223, 246, 0, 0, "0", style::degree },
    { K::Label, "Label22", 229, 248, 0, 0, "C", style::unit },
    { K::Label, "Label21", 37, 292, 0, 0, "t  =", style::rowLabel },
    { K::Label, "Label25", 52, 312, 0, 0, "2", style::rowSubscriptBold },
    entry("Edit5", Quantity::t2, 88, 296, 129, 21),
    { K::Label, "Label23", 223, 286, 0, 0, "0", style::degree },
    { K::Label, "Label24", 229, 288, 0, 0, "C", style::unit },
    { K::Label, "Label19", 151, 358, 0, 0, "Q =", style::rowLabel },
    result("Edit2", Quantity::Q, 208, 368, 129, 21),
    { K::Label, "Label18", 344, 360, 0, 0, "Дж", style::unit },

    { K::Picture, "Image1", -1, -5, 10, 457, "framestrip" },
    { K::Picture, "Image2", 542, 0, 9, 452, "framestrip" },
    { K::Picture, "Image3", -33, 435, 584, 17, "framestrip" },
    { K::Picture, "Image4", -19, -4, 570, 17, "framestrip" },
    as(Role::Calculate, button("SpeedButton1", 243, 320, 81, 33, "Обчислити", "plate-calculate")),
    as(Role::StartOver, button("SpeedButton2", 243, 397, 81, 33, "Спочатку", "plate-start-over")),
};

// What a screen reader reads for the labels the formula, the row labels and the units are
// drawn from.
const Reading readings[] = {
    { "Q = m · c · (t₂ − t₁)",
        { "Label1", "Label3", "Label5", "Label4", "Label6", "Label7", "Label8", "Label9", "Label10",
            "Label11", "Label12", "Label13" } },
    { "t₁ =", { "Label26", "Label27" } },
    { "°C", { "Label28", "Label22" } },
    { "t₂ =", { "Label21", "Label25" } },
    { "°C", { "Label23", "Label24" } },
};

// The entries in reading order, the picker, then the fields that show.
const char* const tabOrder[] = { "Edit1", "Edit4", "Edit5", "ComboBox1", "Edit2", "Edit3" };

const Quantity reads[] = { Quantity::m, Quantity::t1, Quantity::t2 };

const SolverDesign solverDesign { Quantity::Q, table, readings, tabOrder, reads, 17, 6, 192 };
} // namespace

HeatSolver::HeatSolver()
    : SolverWindow(design, solverDesign)
{
}

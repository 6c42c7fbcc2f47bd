// SPDX-License-Identifier: MIT
// The final-temperature solver: t₂ = Q / (m·с) + t₁.
#include "windows/solver.h"

namespace {
using namespace controls;
using K = Kind;
using physics::Quantity;
using namespace solver;

const FormDesign design { "Form6", "Визначення кінцевої температури", Frame::Tool, { 550, 451 },
    std::nullopt, colour::SkyBlue };

constexpr TextStyle plus { Family::Sans, 24, Bold, colour::Blue };

// A label's width or height of 0 is that of its text. Our fonts are wider than the ones
// the windows were drawn for, and labels are opaque: so that no box covers its neighbour's
// letters, the C of each °C stands 5 px further right with its 0 painted first, the unit's
// dot 1 px further left, and a subscript after a t a pixel or three further right or
// lower.
const Control table[] = {
    { K::Label, "Label2", 24, 16, 488, 58, "Кінцева температура визначається за формулою ",
        style::heading },
    // t2 = Q / (m·с) + t1: the underline of the label holding Q is the fraction bar.
    { K::Label, "Label1", 170, 94, 0, 0, "t", style::formulaLetterRegular },
    { K::Label, "Label3", 184, 109, 0, 0, "2", style::subscript },
    { K::Label, "Label4", 200, 94, 0, 0, "=", style::formulaLetter },
    // m·с is set wider than designed (m 3 px to the left, · and с 1 px to the right), so
    // that the letters of our font leave room for the dot between them.
    { K::Label, "Label7", 265, 96, 0, 0, ".", style::formulaDot },
    { K::Label, "Label6", 235, 111, 0, 0, "m", style::formulaLetter },
    { K::Label, "Label8", 273, 111, 0, 0, "с", style::formulaLetter },
    { K::Label, "Label9", 297, 93, 0, 0, "+", plus },
    { K::Label, "Label10", 314, 91, 0, 0, "t", style::formulaLetterRegular },
    { K::Label, "Label11", 326, 100, 0, 0, "1", style::subscript },
    // The bar lies over the denominator; 38 px high, it ends just below its underline.
    { K::Label, "Label5", 235, 78, 0, 38, "  Q ", style::formulaBar },

    { K::Label, "Label15", 208, 160, 0, 0, "Введіть дані", style::prompt20 },
    { K::Label, "Label19", 23, 190, 0, 0, "Q =", style::rowLabel },
    entry("Edit2", Quantity::Q, 80, 200, 129, 21),
    { K::Label, "Label18", 216, 192, 0, 0, "Дж", style::unit },
    { K::Label, "Label35", 15, 227, 0, 0, "m =", style::rowLabel },
    entry("Edit1", Quantity::m, 79, 235, 129, 21),
    { K::Label, "Label29", 223, 227, 0, 0, "кг", style::unit },
    { K::Label, "Label26", 24, 268, 0, 0, "t  =", style::rowLabel },
    { K::Label, "Label27", 42, 286, 0, 0, "1", style::rowSubscript },
    entry("Edit4", Quantity::t1, 83, 272, 129, 21),
    { K::Label, "Label28", 218, 262, 0, 0, "0", style::degree },
    { K::Label, "Label22", 224, 264, 0, 0, "C", style::unit },
    { K::Label, "Label21", 173, 364, 0, 0, "t  =", style::rowLabel },
    { K::Label, "Label25", 191, 382, 0, 0, "2", style::rowSubscript },
    result("Edit5", Quantity::t2, 224, 368, 129, 21),
    { K::Label, "Label23", 359, 355, 0, 0, "0", style::degree },
    { K::Label, "Label24", 365, 360, 0, 0, "C", style::unit },

    { K::Picture, "Image1", -1, -6, 10, 457, "framestrip" },
    { K::Picture, "Image2", 541, -22, 9, 473, "framestrip" },
    { K::Picture, "Image3", -169, 434, 719, 17, "framestrip" },
    { K::Picture, "Image4", -177, -6, 719, 17, "framestrip" },
    as(Role::Calculate, button("SpeedButton1", 243, 320, 81, 33, "Обчислити", "plate-calculate")),
    as(Role::StartOver, button("SpeedButton2", 243, 397, 81, 33, "Спочатку", "plate-start-over")),
};

// What a screen reader reads for the labels the formula, the row labels and the units are
// drawn from.
const Reading readings[] = {
    { "t₂ = Q / (m · c) + t₁",
        { "Label1", "Label3", "Label4", "Label7", "Label6", "Label8", "Label9", "Label10",
            "Label11", "Label5" } },
    { "t₁ =", { "Label26", "Label27" } },
    { "°C", { "Label28", "Label22" } },
    { "t₂ =", { "Label21", "Label25" } },
    { "°C", { "Label23", "Label24" } },
};

// The entries in reading order, the picker, then the fields that show.
const char* const tabOrder[] = { "Edit2", "Edit1", "Edit4", "ComboBox1", "Edit5", "Edit3" };

const Quantity reads[] = { Quantity::m, Quantity::Q, Quantity::t1 };

const SolverDesign solverDesign { Quantity::t2, table, readings, tabOrder, reads, 17, 2, 192 };
} // namespace

FinalTemperatureSolver::FinalTemperatureSolver()
    : SolverWindow(design, solverDesign)
{
}

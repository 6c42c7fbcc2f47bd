// SPDX-License-Identifier: MIT
// The initial-temperature solver: t₁ = t₂ − Q / (m·с).
#include "windows/solver.h"

namespace {
using namespace controls;
using K = Kind;
using physics::Quantity;
using namespace solver;

const FormDesign design { "Form5", "Визначення початкової температури", Frame::Tool, { 548, 451 },
    std::nullopt, colour::SkyBlue };

// The long minus of this formula.
constexpr TextStyle minus { Family::Sans, 40, Bold, colour::Blue };

// A label's width or height of 0 is that of its text. Our fonts are wider than the ones
// the windows were drawn for, and labels are opaque: so that no box covers its neighbour's
// letters, the C of each °C stands 5 px further right with its 0 painted first, the unit's
// dot 1 px further left, and a subscript after a t a pixel or three further right or
// lower.
const Control table[] = {
    { K::Label, "Label2", 32, 16, 478, 58, "Початкова температура визначається за формулою ",
        style::heading },
    // t1 = t2 − Q / (m·с): the underline of the label holding Q is the fraction bar.
    { K::Label, "Label1", 178, 74, 0, 0, "t", style::formulaLetterRegular },
    { K::Label, "Label3", 192, 89, 0, 0, "1", style::subscript },
    { K::Label, "Label4", 208, 74, 0, 0, "=", style::formulaLetter },
    { K::Label, "Label5", 242, 71, 0, 0, "t", style::formulaLetterRegular },
    { K::Label, "Label6", 256, 88, 0, 0, "2", style::subscript },
    { K::Label, "Label7", 271, 69, 0, 0, "-", minus },
    // m·с is set wider than designed (m 3 px to the left, · and с 1 px to the right), so
    // that the letters of our font leave room for the dot between them.
    { K::Label, "Label10", 329, 84, 0, 0, ".", style::formulaDot },
    { K::Label, "Label9", 299, 99, 0, 0, "m", style::formulaLetter },
    { K::Label, "Label11", 337, 99, 0, 0, "с", style::formulaLetter },
    // The bar lies over the denominator; 38 px high, it ends just below its underline.
    { K::Label, "Label8", 299, 66, 0, 38, " Q ", style::formulaBar },

    { K::Label, "Label15", 208, 160, 0, 0, "Введіть дані", style::prompt20 },
    { K::Label, "Label19", 23, 190, 0, 0, "Q =", style::rowLabel },
    entry("Edit2", Quantity::Q, 80, 200, 129, 21),
    { K::Label, "Label18", 216, 192, 0, 0, "Дж", style::unit },
    { K::Label, "Label35", 16, 228, 0, 0, "m =", style::rowLabel },
    entry("Edit1", Quantity::m, 80, 233, 129, 21),
    { K::Label, "Label29", 224, 225, 0, 0, "кг", style::unit },
    { K::Label, "Label21", 24, 268, 0, 0, "t  =", style::rowLabel },
    { K::Label, "Label25", 42, 286, 0, 0, "2", style::rowSubscript },
    entry("Edit4", Quantity::t2, 83, 272, 129, 21),
    { K::Label, "Label23", 218, 262, 0, 0, "0", style::degree },
    { K::Label, "Label24", 224, 264, 0, 0, "C", style::unit },
    { K::Label, "Label26", 173, 364, 0, 0, "t  =", style::rowLabel },
    { K::Label, "Label27", 191, 382, 0, 0, "1", style::rowSubscript },
    result("Edit5", Quantity::t1, 224, 368, 129, 21),
    { K::Label, "Label28", 359, 355, 0, 0, "0", style::degree },
    { K::Label, "Label22", 365, 360, 0, 0, "C", style::unit },

    { K::Picture, "Image1", -1, -6, 10, 457, "framestrip" },
    { K::Picture, "Image2", 539, -1, 9, 452, "framestrip" },
    { K::Picture, "Image3", -36, 434, 584, 17, "framestrip" },
    { K::Picture, "Image4", -22, -4, 570, 17, "framestrip" },
    as(Role::Calculate, button("SpeedButton1", 243, 320, 81, 33, "Обчислити", "plate-calculate")),
    as(Role::StartOver, button("SpeedButton2", 243, 397, 81, 33, "Спочатку", "plate-start-over")),
};

// What a screen reader reads for the labels the formula, the row labels and the units are
// drawn from.
const Reading readings[] = {
    { "t₁ = t₂ − Q / (m · c)",
        { "Label1", "Label3", "Label4", "Label5", "Label6", "Label7", "Label10", "Label9",
            "Label11", "Label8" } },
    { "t₂ =", { "Label21", "Label25" } },
    { "°C", { "Label23", "Label24" } },
    { "t₁ =", { "Label26", "Label27" } },
    { "°C", { "Label28", "Label22" } },
};

// The entries in reading order, the picker, then the fields that show.
const char* const tabOrder[] = { "Edit2", "Edit1", "Edit4", "ComboBox1", "Edit5", "Edit3" };

const Quantity reads[] = { Quantity::m, Quantity::Q, Quantity::t2 };

const SolverDesign solverDesign { Quantity::t1, table, readings, tabOrder, reads, 17, 2, 176 };
} // namespace

InitialTemperatureSolver::InitialTemperatureSolver()
    : SolverWindow(design, solverDesign)
{
}

// SPDX-License-Identifier: MIT
// The mass solver: m = Q / (с(t₂ − t₁)).
#include "windows/solver.h"

namespace {
using namespace controls;
using K = Kind;
using physics::Quantity;
using namespace solver;

const FormDesign design { "Form3", "Визначення маси", Frame::Tool, { 550, 450 }, std::nullopt,
    colour::SkyBlue };

// A label's width or height of 0 is that of its text. Our fonts are wider than the ones
// the windows were drawn for, and labels are opaque: so that no box covers its neighbour's
// letters, the C of each °C stands 5 px further right with its 0 painted first, the unit's
// dot 1 px further left, and a subscript after a t a pixel or three further right or
// lower.
const Control table[] = {
    { K::Label, "Label2", 40, 16, 466, 58, "Маса нагрітого тіла визначається за формулою ",
        style::heading },
    // m = Q / (с(t2 − t1)): the underline of the label holding Q is the fraction bar.
    { K::Label, "Label1", 182, 74, 0, 0, "m", style::formulaLetter },
    { K::Label, "Label3", 221, 79, 0, 0, "=", style::formulaLetter },
    { K::Label, "Label5", 253, 97, 0, 0, "с", style::formulaLetter },
    { K::Label, "Label6", 277, 97, 0, 0, "(", style::formulaLetter },
    { K::Label, "Label7", 290, 99, 0, 0, "t", style::formulaLetter },
    { K::Label, "Label8", 305, 114, 0, 0, "2", style::subscript },
    { K::Label, "Label9", 317, 97, 0, 0, "-", style::formulaLetter },
    { K::Label, "Label10", 330, 98, 0, 0, "t", style::formulaLetter },
    { K::Label, "Label11", 345, 111, 0, 0, "1", style::subscript },
    { K::Label, "Label12", 357, 97, 0, 0, ")", style::formulaLetter },
    // The bar lies over the denominator; 38 px high, it ends just below its underline.
    { K::Label, "Label4", 249, 62, 0, 38, "    Q     ", style::formulaBar },

    { K::Label, "Label15", 208, 136, 0, 0, "Введіть дані", style::prompt20 },
    { K::Label, "Label19", 31, 174, 0, 0, "Q =", style::rowLabel },
    entry("Edit2", Quantity::Q, 88, 184, 129, 21),
    { K::Label, "Label18", 224, 176, 0, 0, "Дж", style::unit },
    { K::Label, "Label26", 37, 230, 0, 0, "t  =", style::rowLabel },
    { K::Label, "Label27", 55, 253, 0, 0, "1", style::rowSubscript },
    entry("Edit4", Quantity::t1, 88, 232, 129, 21),
    { K::Label, "Label28", 231, 230, 0, 0, "0", style::degree },
    { K::Label, "Label22", 237, 232, 0, 0, "C", style::unit },
    { K::Label, "Label21", 37, 268, 0, 0, "t  =", style::rowLabel },
    { K::Label, "Label25", 55, 286, 0, 0, "2", style::rowSubscript },
    entry("Edit5", Quantity::t2, 88, 272, 129, 21),
    { K::Label, "Label23", 223, 262, 0, 0, "0", style::degree },
    { K::Label, "Label24", 229, 264, 0, 0, "C", style::unit },
    { K::Label, "Label35", 152, 352, 0, 0, "m =", style::rowLabel },
    result("Edit1", Quantity::m, 216, 360, 129, 21),
    { K::Label, "Label29", 352, 352, 0, 0, "кг", style::unit },

    { K::Picture, "Image1", -1, -7, 10, 457, "framestrip" },
    { K::Picture, "Image2", 541, -23, 9, 473, "framestrip" },
    { K::Picture, "Image3", -169, 433, 719, 17, "framestrip" },
    { K::Picture, "Image4", -20, -4, 570, 17, "framestrip" },
    as(Role::Calculate,
        button("SpeedButton1", 240, 312, 89, 33, "Обчислити", "plate-calculate-wide")),
    as(Role::StartOver, button("SpeedButton2", 243, 397, 81, 33, "Спочатку", "plate-start-over")),
};

// What a screen reader reads for the labels the formula, the row labels and the units are
// drawn from.
const Reading readings[] = {
    { "m = Q / (c · (t₂ − t₁))",
        { "Label1", "Label3", "Label5", "Label6", "Label7", "Label8", "Label9", "Label10",
            "Label11", "Label12", "Label4" } },
    { "t₁ =", { "Label26", "Label27" } },
    { "°C", { "Label28", "Label22" } },
    { "t₂ =", { "Label21", "Label25" } },
    { "°C", { "Label23", "Label24" } },
};

// The entries in reading order, the picker, then the fields that show.
const char* const tabOrder[] = { "Edit2", "Edit4", "Edit5", "ComboBox1", "Edit1", "Edit3" };

const Quantity reads[] = { Quantity::t1, Quantity::Q, Quantity::t2 };

const SolverDesign solverDesign { Quantity::m, table, readings, tabOrder, reads, 17, 6, 176 };
} // namespace

MassSolver::MassSolver()
    : SolverWindow(design, solverDesign)
{
}

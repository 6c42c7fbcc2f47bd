// SPDX-License-Identifier: MIT
// The specific-heat solver: с = Q / (m(t₂ − t₁)), and the listed substance whose specific heat
// is nearest to the result.
#include "windows/solver.h"

namespace {
using namespace controls;
using K = Kind;
using physics::Quantity;
using namespace solver;

const FormDesign design { "Form7", "Визначення питомої теплоємності", Frame::Tool, { 550, 450 },
    std::nullopt, colour::SkyBlue };

constexpr TextStyle perhaps { Family::Sans, 13, Bold, colour::Green };
constexpr TextStyle found { Family::Sans, 16, Bold, colour::Red };
// The remark of the other solvers a point smaller: its longest, of wood, in three lines.
constexpr TextStyle remark { Family::Sans, 11, Bold | Wrap, colour::Maroon };

// A label's width or height of 0 is that of its text. Our fonts are wider than the ones
// the windows were drawn for, and labels are opaque: so that no box covers its neighbour's
// letters, the C of each °C stands 5 px further right with its 0 painted first, the unit's
// dot 1 px further left, a subscript after a t a pixel or three further right or lower,
// and the m under the bar 2 px further left.
const Control table[] = {
    { K::Label, "Label2", 32, 8, 493, 58, "Питома теплоємність визначається за формулою ",
        style::heading },
    // с = Q / (m(t2 − t1)): the underline of the label holding Q is the fraction bar.
    { K::Label, "Label1", 144, 85, 0, 0, "с", style::formulaLetter },
    { K::Label, "Label3", 171, 88, 0, 0, "=", style::formulaLetter },
    { K::Label, "Label5", 201, 104, 0, 0, "m", style::formulaLetter },
    { K::Label, "Label6", 232, 101, 0, 0, "(", style::formulaLetter },
    { K::Label, "Label7", 245, 103, 0, 0, "t", style::formulaLetterRegular },
    { K::Label, "Label8", 259, 118, 0, 0, "2", style::subscript },
    { K::Label, "Label10", 272, 101, 0, 0, "-", style::formulaLetter },
    { K::Label, "Label11", 287, 102, 0, 0, "t", style::formulaLetterRegular },
    { K::Label, "Label12", 299, 115, 0, 0, "1", style::subscript },
    { K::Label, "Label13", 312, 101, 0, 0, ")", style::formulaLetter },
    // The bar lies over the denominator, 127 px wide to end over the bracket; 38 px high, it
    // ends just below its underline.
    { K::Label, "Label4", 201, 68, 127, 38, "    Q      ", style::formulaBar },

    // 119 wide rather than 113: the text is wider in our sans-serif.
    { K::Label, "Label15", 192, 160, 119, 24, "Введіть дані", style::prompt20 },
    { K::Label, "Label19", 23, 190, 57, 29, "Q =", style::rowLabel },
    entry("Edit2", Quantity::Q, 80, 200, 129, 21),
    { K::Label, "Label18", 216, 192, 51, 29, "Дж", style::unit },
    { K::Label, "Label20", 280, 192, 58, 29, "m =", style::rowLabel },
    entry("Edit3", Quantity::m, 344, 200, 129, 21),
    { K::Label, "Label29", 488, 192, 40, 29, "кг", style::unit },
    { K::Label, "Label26", 29, 268, 0, 0, "t  =", style::rowLabel },
    { K::Label, "Label27", 47, 286, 0, 0, "1", style::rowSubscript },
    entry("Edit4", Quantity::t1, 88, 272, 129, 21),
    { K::Label, "Label28", 223, 262, 0, 0, "0", style::degree },
    { K::Label, "Label22", 229, 264, 0, 0, "C", style::unit },
    { K::Label, "Label21", 293, 260, 0, 0, "t  =", style::rowLabel },
    { K::Label, "Label25", 311, 278, 0, 0, "2", style::rowSubscript },
    entry("Edit5", Quantity::t2, 344, 264, 129, 21),
    { K::Label, "Label23", 479, 254, 0, 0, "0", style::degree },
    { K::Label, "Label24", 485, 256, 0, 0, "C", style::unit },
    { K::Label, "Label16", 185, 354, 50, 29, "c =", style::rowLabel },
    result("Edit1", Quantity::c, 240, 360, 129, 21),
    { K::Label, "Label33", 415, 344, 0, 0, ".", style::unitDot },
    { K::Label, "Label34", 376, 336, 0, 0, "   Дж  ", style::unitBar },
    { K::Label, "Label17", 376, 368, 0, 0, "кг", style::unit },
    { K::Label, "Label30", 423, 366, 0, 0, "0", style::degree },
    { K::Label, "Label31", 429, 368, 0, 0, "C", style::unit },
    { K::Label, "Label32", 16, 336, 165, 16, "Можливо ця речовина", perhaps },
    as(Role::Guess, { K::Label, "Label9", 40, 360, 0, 0, "", found }),
    // Under the substance it may be, where the window has nothing: that substance gone past a
    // change of its state at t₁ or t₂.
    as(Role::Remark, { K::Note, "StateRemark", 12, 386, 228, 46, "", remark }),

    { K::Picture, "Image1", -1, -7, 10, 457, "framestrip" },
    { K::Picture, "Image2", 541, -23, 9, 473, "framestrip" },
    { K::Picture, "Image3", -169, 433, 719, 17, "framestrip" },
    { K::Picture, "Image4", -19, -4, 570, 13, "framestrip" },
    as(Role::Calculate,
        button("SpeedButton1", 240, 312, 89, 33, "Обчислити", "plate-calculate-wide")),
    as(Role::StartOver, button("SpeedButton2", 243, 397, 81, 33, "Спочатку", "plate-start-over")),
};

// What a screen reader reads for the labels the formula, the row labels and the units are
// drawn from.
const Reading readings[] = {
    { "c = Q / (m · (t₂ − t₁))",
        { "Label1", "Label3", "Label5", "Label6", "Label7", "Label8", "Label10", "Label11",
            "Label12", "Label13", "Label4" } },
    { "t₁ =", { "Label26", "Label27" } },
    { "°C", { "Label28", "Label22" } },
    { "t₂ =", { "Label21", "Label25" } },
    { "°C", { "Label23", "Label24" } },
    { "Дж/(кг·°C)", { "Label33", "Label34", "Label17", "Label30", "Label31" } },
};

// The entries in reading order, then the result.
const char* const tabOrder[] = { "Edit2", "Edit3", "Edit4", "Edit5", "Edit1" };

const Quantity reads[] = { Quantity::Q, Quantity::m, Quantity::t1, Quantity::t2 };

const SolverDesign solverDesign { Quantity::c, table, readings, tabOrder, reads, 9, 2,
    std::nullopt };
} // namespace

CapacitySolver::CapacitySolver()
    : SolverWindow(design, solverDesign)
{
}

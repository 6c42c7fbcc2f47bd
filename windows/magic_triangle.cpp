// SPDX-License-Identifier: MIT
#include "windows/magic_triangle.h"

#include "controls/design.h"

namespace {
using namespace controls;
using K = Kind;

// The controls reach 760 across and 443 down.
const FormDesign design { "Form21", "Магічний трикутник", Frame::Sizeable, { 769, 464 },
    QPoint(153, 189), colour::SkyBlue, { 760, 443 } };

constexpr TextStyle title { Family::Sans, 24, Bold | Wrap | Centre, colour::Red };
constexpr TextStyle text { Family::Sans, 16, Bold | Wrap, colour::WindowText };
constexpr TextStyle gapLetter { Family::Sans, 19, Bold, colour::Red };

// The runs of spaces are the gaps the red letters fall into.
constexpr const char* example
    = "Наприклад з даної формули для      треба вивести формулу для     .";
constexpr const char* therefore = "Отже для      буде така формула:";

// Each label is as large as its text in our font; the title is widened to hold its words on
// one line, about the same centre. The "m" of the example sits a pixel low, clear of the
// descender of "даної" above it.
//
// A formula is a row of single blue characters. Each subscript is painted before its t, so
// that the t's box, not the subscript's, lies over the column they share; the multiplication
// dot is painted before the m for the same reason. The subscripts stand just clear of their
// bold t's, the derived formula's "2" as its "1". The fraction bar of the derived formula is
// painted last: its box reaches down over the top of the denominator, where the denominator
// has no ink, while the tail of its Q reaches below the denominator's box tops.
const Control table[] = {
    picture("Image1", 8, 48, 265, 161, "triangle",
        "Магічний трикутник: угорі Q, унизу m, c і (t₂ − t₁); клітинку m закрито", K::PictureFit),
    { K::Label, "Label10", 254, 8, 274, 29, "\"Магічний трикутник\"", title },
    { K::Label, "Label1", 280, 48, 388, 20, "Це метод, що допомагає виводити формули.", text },
    { K::Label, "Label2", 280, 72, 475, 60,
        "В трикутнику горизонтальна риска вважається рискою дробу, а вертикальна служить для "
        "розділення множників. ",
        text },
    { K::Label, "Label3", 280, 136, 440, 40, example, text },
    { K::Label, "Label18", 568, 133, 15, 22, "Q", gapLetter },
    { K::Label, "Label17", 398, 155, 18, 22, "m", gapLetter },

    // Q = m·с(t₂ − t₁)
    { K::Label, "Label5", 304, 192, 27, 40, "Q", style::formulaLetter },
    { K::Label, "Label6", 337, 193, 26, 40, "=", style::formulaLetter },
    { K::Label, "Label8", 396, 173, 11, 46, ".", style::formulaDot },
    { K::Label, "Label7", 366, 188, 33, 40, "m", style::formulaLetter },
    { K::Label, "Label9", 408, 189, 19, 40, "с", style::formulaLetter },
    { K::Label, "Label11", 431, 188, 14, 40, "(", style::formulaLetter },
    { K::Label, "Label13", 458, 205, 11, 22, "2", style::subscript },
    { K::Label, "Label12", 444, 190, 15, 40, "t", style::formulaLetter },
    { K::Label, "Label14", 471, 188, 13, 40, "-", style::formulaLetter },
    { K::Label, "Label16", 498, 202, 11, 22, "1", style::subscript },
    { K::Label, "Label15", 484, 190, 15, 40, "t", style::formulaLetter },
    { K::Label, "Label23", 511, 188, 14, 40, ")", style::formulaLetter },

    { K::Label, "Label4", 8, 232, 752, 40,
        "Після знаку \"=\" знаходиться дія множення. Тому в верхній частині трикутника "
        "ставлять величину, що стоїть зліва в формулі (Q).",
        text },
    { K::Label, "Label19", 8, 272, 727, 60,
        "Нижню частину трикутника спочатку розділяють вертикальними рисками на стільки "
        "частин, скільки множників (в даному випадку на три), а потім заповнюють утворені "
        "комірки множниками (див. малюнок зверху).",
        text },
    { K::Label, "Label20", 8, 336, 745, 40,
        "Закриваючи в трикутнику потрібну величину, отримують вираз, якому вона дорівнює в "
        "формулі. ",
        text },
    { K::Label, "Label21", 8, 376, 285, 20, therefore, text },
    { K::Label, "Label22", 98, 372, 18, 22, "m", gapLetter },

    // m = Q / (с(t₂ − t₁))
    { K::Label, "Label24", 326, 378, 33, 40, "m", style::formulaLetter },
    { K::Label, "Label25", 365, 383, 26, 40, "=", style::formulaLetter },
    { K::Label, "Label27", 397, 401, 19, 40, "с", style::formulaLetter },
    { K::Label, "Label28", 421, 401, 14, 40, "(", style::formulaLetter },
    { K::Label, "Label30", 448, 416, 11, 22, "2", style::subscript },
    { K::Label, "Label29", 434, 403, 15, 40, "t", style::formulaLetter },
    { K::Label, "Label31", 461, 401, 13, 40, "-", style::formulaLetter },
    { K::Label, "Label33", 488, 415, 11, 22, "1", style::subscript },
    { K::Label, "Label32", 474, 402, 15, 40, "t", style::formulaLetter },
    { K::Label, "Label34", 501, 401, 14, 40, ")", style::formulaLetter },
    { K::Label, "Label26", 393, 366, 126, 40, "    Q     ", style::formulaBar },
};

// The title without its quotation marks; the example and the conclusion with their letters in the
// gaps, and the formulas, as they are read.
const Reading readings[] = {
    { "Магічний трикутник", { "Label10" } },
    { "Наприклад, з даної формули для Q треба вивести формулу для m.",
        { "Label3", "Label18", "Label17" } },
    { "Q = m · c · (t₂ − t₁)",
        { "Label5", "Label6", "Label8", "Label7", "Label9", "Label11", "Label13", "Label12",
            "Label14", "Label16", "Label15", "Label23" } },
    { "Отже, для m буде така формула:", { "Label21", "Label22" } },
    { "m = Q / (c · (t₂ − t₁))",
        { "Label24", "Label25", "Label27", "Label28", "Label30", "Label29", "Label31", "Label33",
            "Label32", "Label34", "Label26" } },
};
} // namespace

MagicTriangleWindow::MagicTriangleWindow()
    : Form(design)
{
    build(*this, table);
    readTogether(*this, readings);
    readOnOpening(*this);
}

// SPDX-License-Identifier: MIT
#include "windows/Unit21.h"

#include "controls/design.h"
#include "windows/forms.h"

// Defines the pointer and design of the triangle window, which has a sizeable frame and is opened
// by TForm1::N18Click.
TForm21* Form21 = nullptr;

namespace {
const controls::FormDesign design { "Form21", "Магічний трикутник", controls::Frame::Sizeable, { 769, 464 },
    QPoint(153, 189), controls::colour::SkyBlue,
    { 761, 440 } };
} // namespace

TForm21::TForm21()
    : Form(design)
{
}

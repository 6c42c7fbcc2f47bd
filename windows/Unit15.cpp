// SPDX-License-Identifier: MIT
#include "windows/Unit15.h"

#include "controls/design.h"
#include "windows/forms.h"

TForm15* Form15 = nullptr;

namespace {
const controls::FormDesign design { "Form15", "Конденсація", controls::Frame::Tool, { 319, 123 },
    QPoint(232, 184), controls::colour::Desktop };
} // namespace

TForm15::TForm15()
    : Form(design)
{
}

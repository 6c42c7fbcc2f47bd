// SPDX-License-Identifier: MIT
#include "windows/Unit14.h"

#include "controls/design.h"
#include "windows/forms.h"

TForm14* Form14 = nullptr;

namespace {
const controls::FormDesign design { "Form14", "Пароутворення", controls::Frame::Tool, { 477, 137 },
    QPoint(192, 114), controls::colour::Desktop };
} // namespace

TForm14::TForm14()
    : Form(design)
{
}

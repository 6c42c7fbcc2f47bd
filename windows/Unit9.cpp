// SPDX-License-Identifier: MIT
#include "windows/Unit9.h"

#include "controls/design.h"
#include "windows/forms.h"

TForm9* Form9 = nullptr;

namespace {
const controls::FormDesign design { "Form9", "Кількість теплоти", controls::Frame::Tool, { 371, 141 },
    std::nullopt, controls::colour::Desktop };
} // namespace

TForm9::TForm9()
    : Form(design)
{
}

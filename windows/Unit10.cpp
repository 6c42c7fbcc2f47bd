// SPDX-License-Identifier: MIT
#include "windows/Unit10.h"

#include "controls/design.h"
#include "windows/forms.h"

TForm10* Form10 = nullptr;

namespace {
const controls::FormDesign design { "Form10", "Нагрівання", controls::Frame::Tool, { 324, 130 },
    std::nullopt, controls::colour::Desktop };
} // namespace

TForm10::TForm10()
    : Form(design)
{
}

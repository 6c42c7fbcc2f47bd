// SPDX-License-Identifier: MIT
#include "windows/Unit12.h"

#include "controls/design.h"
#include "windows/forms.h"

TForm12* Form12 = nullptr;

namespace {
const controls::FormDesign design { "Form12", "Плавлення", controls::Frame::Tool, { 350, 119 },
    std::nullopt, controls::colour::Desktop };
} // namespace

TForm12::TForm12()
    : Form(design)
{
}

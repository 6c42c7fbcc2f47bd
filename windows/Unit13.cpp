// SPDX-License-Identifier: MIT
#include "windows/Unit13.h"

#include "controls/design.h"
#include "windows/forms.h"

TForm13* Form13 = nullptr;

namespace {
const controls::FormDesign design { "Form13", "Тверднення", controls::Frame::Tool, { 419, 125 },
    std::nullopt, controls::colour::Desktop };
} // namespace

TForm13::TForm13()
    : Form(design)
{
}

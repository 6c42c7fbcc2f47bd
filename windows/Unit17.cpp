// SPDX-License-Identifier: MIT
#include "windows/Unit17.h"

#include "controls/design.h"
#include "windows/forms.h"

TForm17* Form17 = nullptr;

namespace {
const controls::FormDesign design { "Form17", "Теплообмін", controls::Frame::Tool, { 495, 157 },
    std::nullopt, controls::colour::Desktop };
} // namespace

TForm17::TForm17()
    : Form(design)
{
}

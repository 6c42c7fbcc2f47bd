// SPDX-License-Identifier: MIT
#include "windows/Unit3.h"

#include "controls/design.h"
#include "windows/forms.h"

// Defines the pointer and the design, a tool frame of 550 by 450, for the window on finding mass.
TForm3* Form3 = nullptr;

namespace {
const controls::FormDesign design { "Form3", "Визначення маси", controls::Frame::Tool, { 550, 450 },
    std::nullopt, controls::colour::SkyBlue };
} // namespace

TForm3::TForm3()
    : Form(design)
{
}

// SPDX-License-Identifier: MIT
#include "windows/Unit2.h"

#include "controls/design.h"
#include "windows/forms.h"

// Defines the question window's pointer and design; TForm1 opens it from both its button and its
// menu.
TForm2* Form2 = nullptr;

namespace {
const controls::FormDesign design { "Form2", "Питання", controls::Frame::Tool, { 545, 450 },
    std::nullopt, controls::colour::SkyBlue };
} // namespace

TForm2::TForm2()
    : Form(design)
{
}

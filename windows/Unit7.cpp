// SPDX-License-Identifier: MIT
#include "windows/Unit7.h"

#include "controls/design.h"
#include "windows/forms.h"

// Holds the fixed caption, size and sky-blue colour of the specific-heat window, which its
// constructor passes to Form.
TForm7* Form7 = nullptr;

namespace {
const controls::FormDesign design { "Form7", "Визначення питомої теплоємності", controls::Frame::Tool, { 550, 450 },
    std::nullopt, controls::colour::SkyBlue };
} // namespace

TForm7::TForm7()
    : Form(design)
{
}

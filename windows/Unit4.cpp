// SPDX-License-Identifier: MIT
#include "windows/Unit4.h"

#include "controls/design.h"
#include "windows/forms.h"

// Holds the fixed caption, size and sky-blue colour of the heat-quantity window, which its
// constructor passes to Form.
TForm4* Form4 = nullptr;

namespace {
const controls::FormDesign design { "Form4", "Визначення кількості теплоти", controls::Frame::Tool, { 551, 452 },
    std::nullopt, controls::colour::SkyBlue };
} // namespace

TForm4::TForm4()
    : Form(design)
{
}

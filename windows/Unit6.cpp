// SPDX-License-Identifier: MIT
#include "windows/Unit6.h"

#include "controls/design.h"
#include "windows/forms.h"

// Holds the fixed caption, size and sky-blue colour of the final-temperature window, which its
// constructor passes to Form.
TForm6* Form6 = nullptr;

namespace {
const controls::FormDesign design { "Form6", "Визначення кінцевої температури", controls::Frame::Tool, { 550, 451 },
    std::nullopt, controls::colour::SkyBlue };
} // namespace

TForm6::TForm6()
    : Form(design)
{
}

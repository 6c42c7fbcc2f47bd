// SPDX-License-Identifier: MIT
#include "windows/Unit5.h"

#include "controls/design.h"
#include "windows/forms.h"

// Holds the fixed caption, size and sky-blue colour of the initial-temperature window, which its
// constructor passes to Form.
TForm5* Form5 = nullptr;

namespace {
const controls::FormDesign design { "Form5", "Визначення початкової температури", controls::Frame::Tool, { 548, 451 },
    std::nullopt, controls::colour::SkyBlue };
} // namespace

TForm5::TForm5()
    : Form(design)
{
}

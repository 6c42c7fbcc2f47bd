// SPDX-License-Identifier: MIT
#include "windows/Unit8.h"

#include "controls/design.h"
#include "windows/forms.h"

// Holds the fixed caption, size and sky-blue colour of the About window, which its constructor
// passes to Form.
TForm8* Form8 = nullptr;

namespace {
const controls::FormDesign design { "Form8", "Про програму", controls::Frame::Tool, { 297, 243 },
    std::nullopt, controls::colour::SkyBlue };
} // namespace

TForm8::TForm8()
    : Form(design)
{
}

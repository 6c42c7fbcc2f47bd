// SPDX-License-Identifier: MIT
#include "windows/Unit11.h"

#include "controls/design.h"
#include "windows/forms.h"

TForm11* Form11 = nullptr;

namespace {
const controls::FormDesign design { "Form11", "Охолодження", controls::Frame::Tool, { 298, 132 },
    std::nullopt, controls::colour::Desktop };
} // namespace

TForm11::TForm11()
    : Form(design)
{
}

// SPDX-License-Identifier: MIT
#include "windows/Unit20.h"

#include "controls/design.h"
#include "windows/forms.h"

TForm20* Form20 = nullptr;

namespace {
const controls::FormDesign design { "Form20", "Променевий теплообмін", controls::Frame::Tool, { 505, 234 },
    std::nullopt, controls::colour::Desktop };
} // namespace

TForm20::TForm20()
    : Form(design)
{
}

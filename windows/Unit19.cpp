// SPDX-License-Identifier: MIT
#include "windows/Unit19.h"

#include "controls/design.h"
#include "windows/forms.h"

TForm19* Form19 = nullptr;

namespace {
const controls::FormDesign design { "Form19", "Конвекція", controls::Frame::Tool, { 399, 168 },
    std::nullopt, controls::colour::Desktop };
} // namespace

TForm19::TForm19()
    : Form(design)
{
}

// SPDX-License-Identifier: MIT
#include "windows/Unit18.h"

#include "controls/design.h"
#include "windows/forms.h"

TForm18* Form18 = nullptr;

namespace {
const controls::FormDesign design { "Form18", "Теплопровідність", controls::Frame::Tool, { 520, 165 },
    std::nullopt, controls::colour::Desktop };
} // namespace

TForm18::TForm18()
    : Form(design)
{
}

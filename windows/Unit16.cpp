// SPDX-License-Identifier: MIT
#include "windows/Unit16.h"

#include "controls/design.h"
#include "windows/forms.h"

TForm16* Form16 = nullptr;

namespace {
const controls::FormDesign design { "Form16", "Горіння", controls::Frame::Tool, { 549, 137 },
    std::nullopt, controls::colour::Desktop };
} // namespace

TForm16::TForm16()
    : Form(design)
{
}

// SPDX-License-Identifier: MIT
#include "windows/Unit10.h"

#include "controls/style.h"
#include "windows/forms.h"

// Supplies the heating card, opened by TForm1::N7Click: the constructor only passes the window's
// design and its sentence to CardForm.
TForm10* Form10 = nullptr;

namespace {
const controls::FormDesign design { "Form10", "Нагрівання", controls::Frame::Tool, { 324, 130 },
    std::nullopt, controls::colour::Desktop };

const CardText card { 16, 16, 289, "Нагрівання - процес збільшення температури тіла" };
} // namespace

TForm10::TForm10()
    : CardForm(design, card)
{
}

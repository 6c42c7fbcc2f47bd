// SPDX-License-Identifier: MIT
#include "windows/Unit14.h"

#include "controls/style.h"
#include "windows/forms.h"

// Supplies the vaporisation card, opened by TForm1::N11Click, through CardForm.
TForm14* Form14 = nullptr;

namespace {
// Gives a point where most of the cards have std::nullopt.
const controls::FormDesign design { "Form14", "Пароутворення", controls::Frame::Tool, { 477, 137 },
    QPoint(192, 114), controls::colour::Desktop };

const CardText card { 16, 16, 433,
    "Пароутворення - це процес перетворення рідини ( або твердого тіла) в пару" };
} // namespace

TForm14::TForm14()
    : CardForm(design, card)
{
}

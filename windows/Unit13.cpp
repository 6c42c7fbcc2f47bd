// SPDX-License-Identifier: MIT
#include "windows/Unit13.h"

#include "controls/style.h"
#include "windows/forms.h"

// Supplies the solidification card, opened by TForm1::N9Click; its design and sentence are
// constants that the constructor passes on to CardForm.
TForm13* Form13 = nullptr;

namespace {
const controls::FormDesign design { "Form13", "Тверднення", controls::Frame::Tool, { 419, 125 },
    std::nullopt, controls::colour::Desktop };

const CardText card { 16, 16, 385,
    "Тверднення (кристалізація) - це процес перетворення рідини в тверде тіло" };
} // namespace

TForm13::TForm13()
    : CardForm(design, card)
{
}

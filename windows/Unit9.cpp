// SPDX-License-Identifier: MIT
#include "windows/Unit9.h"

#include "controls/style.h"
#include "windows/forms.h"

// Describes a definition window as two constants, the window's design and its label's place and
// text, from which CardForm builds the label.
TForm9* Form9 = nullptr;

namespace {
const controls::FormDesign design { "Form9", "Кількість теплоти", controls::Frame::Tool,
    { 371, 141 }, std::nullopt, controls::colour::Desktop };

const CardText card { 8, 8, 353,
    "Кількість теплоти - це енергія, яку тіло дістає або втрачає під час теплообміну" };
} // namespace

TForm9::TForm9()
    : CardForm(design, card)
{
}

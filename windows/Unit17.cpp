// SPDX-License-Identifier: MIT
#include "windows/Unit17.h"

#include "controls/style.h"
#include "windows/forms.h"

// Supplies the heat exchange card, opened by TForm1::N5Click, from a design and a text given to
// CardForm.
TForm17* Form17 = nullptr;

namespace {
const controls::FormDesign design { "Form17", "Теплообмін", controls::Frame::Tool, { 495, 157 },
    std::nullopt, controls::colour::Desktop };

// The two literals form one string; the space ending the first separates the words.
const CardText card { 16, 16, 457,
    "Теплообмін (теплопередача) - це процес зміни внутрішньої енергії без виконанням роботи над "
    "тілом або самим тілом" };
} // namespace

TForm17::TForm17()
    : CardForm(design, card)
{
}

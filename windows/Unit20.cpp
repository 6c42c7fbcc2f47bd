// SPDX-License-Identifier: MIT
#include "windows/Unit20.h"

#include "controls/style.h"
#include "windows/forms.h"

// Supplies the radiant heat exchange card, opened by TForm1::N16Click, from a design and a text
// given to CardForm.
TForm20* Form20 = nullptr;

namespace {
const controls::FormDesign design { "Form20", "Променевий теплообмін", controls::Frame::Tool,
    { 505, 234 }, std::nullopt, controls::colour::Desktop };

// Both literals make one string, so the space at the first one's end is needed.
const CardText card { 24, 24, 457,
    "Променевий теплообмін (теплове випромінювання) - це процес перенесення внутрішньої енергії "
    "від одного тіла до іншого внаслідок випускання, поширення та поглинання випромінювання" };
} // namespace

TForm20::TForm20()
    : CardForm(design, card)
{
}

// SPDX-License-Identifier: MIT
#include "windows/Unit12.h"

#include "controls/style.h"
#include "windows/forms.h"

// Supplies the melting card, opened by TForm1::N10Click, by handing a design and one sentence to
// the CardForm constructor.
TForm12* Form12 = nullptr;

namespace {
const controls::FormDesign design { "Form12", "Плавлення", controls::Frame::Tool, { 350, 119 },
    std::nullopt, controls::colour::Desktop };

const CardText card { 19, 17, 309, "Плавлення - це процес перетворення твердого тіла в рідину" };
} // namespace

TForm12::TForm12()
    : CardForm(design, card)
{
}

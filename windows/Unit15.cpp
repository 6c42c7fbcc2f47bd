// SPDX-License-Identifier: MIT
#include "windows/Unit15.h"

#include "controls/style.h"
#include "windows/forms.h"

// Supplies the condensation card, opened by TForm1::N12Click; like the vaporisation card, its
// design holds a point instead of std::nullopt.
TForm15* Form15 = nullptr;

namespace {
const controls::FormDesign design { "Form15", "Конденсація", controls::Frame::Tool, { 319, 123 },
    QPoint(232, 184), controls::colour::Desktop };

const CardText card { 16, 16, 285, "Конденсація - це процес перетворення пари в рідину" };
} // namespace

TForm15::TForm15()
    : CardForm(design, card)
{
}

// SPDX-License-Identifier: MIT
#include "windows/Unit19.h"

#include "controls/style.h"
#include "windows/forms.h"

// Supplies the convection card, opened by TForm1::N15Click; the constructor passes the design and
// the sentence to CardForm and does nothing more itself.
TForm19* Form19 = nullptr;

namespace {
const controls::FormDesign design { "Form19", "Конвекція", controls::Frame::Tool, { 399, 168 },
    std::nullopt, controls::colour::Desktop };

const CardText card { 24, 16, 353,
    "Конвекція - це теплообмін у рідинах та газах, який супроводжується перенесенням речовини" };
} // namespace

TForm19::TForm19()
    : CardForm(design, card)
{
}

// SPDX-License-Identifier: MIT
#include "windows/Unit16.h"

#include "controls/style.h"
#include "windows/forms.h"

// Supplies the card on the burning of fuel, opened by TForm1::N13Click, by passing a design and a
// text to CardForm.
TForm16* Form16 = nullptr;

namespace {
const controls::FormDesign design { "Form16", "Горіння", controls::Frame::Tool, { 549, 137 },
    std::nullopt, controls::colour::Desktop };

// Adjacent literals join into one string, so the space before the break must stay.
const CardText card { 16, 16, 513,
    "Горіння палива - це самоприскорюючий процес окислення все нових і нових атомів Карбону "
    "атомами Оксигену" };
} // namespace

TForm16::TForm16()
    : CardForm(design, card)
{
}

// SPDX-License-Identifier: MIT
#include "windows/Unit11.h"

#include "controls/style.h"
#include "windows/forms.h"

// Supplies the cooling card, opened by TForm1::N8Click; CardForm receives the design and the
// sentence, and nothing is added here.
TForm11* Form11 = nullptr;

namespace {
const controls::FormDesign design { "Form11", "Охолодження", controls::Frame::Tool, { 298, 132 },
    std::nullopt, controls::colour::Desktop };

const CardText card { 16, 16, 265, "Охолодження - процес зменшення температури тіла" };
} // namespace

TForm11::TForm11()
    : CardForm(design, card)
{
}

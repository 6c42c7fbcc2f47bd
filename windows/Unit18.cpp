// SPDX-License-Identifier: MIT
#include "windows/Unit18.h"

#include "controls/style.h"
#include "windows/forms.h"

// Supplies the heat conduction card, opened by TForm1::N14Click, from a design and a text given to
// CardForm.
TForm18* Form18 = nullptr;

namespace {
const controls::FormDesign design { "Form18", "Теплопровідність", controls::Frame::Tool,
    { 520, 165 }, std::nullopt, controls::colour::Desktop };

// The literals are joined as they stand, so the first keeps its closing space.
const CardText card { 24, 16, 473,
    "Теплопровідність - це перенесення енергії від більш нагрітих частин тіла до менш нагрітих "
    "внаслідок теплового руху і взаємодії частинок" };
} // namespace

TForm18::TForm18()
    : CardForm(design, card)
{
}

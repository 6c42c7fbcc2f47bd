// SPDX-License-Identifier: MIT
#include "windows/card.h"

#include "controls/design.h"

CardForm::CardForm(const controls::FormDesign& design, const CardText& card)
    : Form(design)
{
    using namespace controls;
    // No height: the label's height follows its wrapped text (the card was first laid out
    // with another font, whose lines ended elsewhere).
    const Control table[] = {
        { Kind::Label, "Label10", card.left, card.top, card.width, 0, card.text, style::card,
            nullptr, colour::SkyBlue },
    };
    build(*this, table);
}

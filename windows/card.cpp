// SPDX-License-Identifier: MIT
#include "windows/card.h"

#include "controls/design.h"
#include "controls/widgets.h"

CardForm::CardForm(const controls::FormDesign& design, const CardText& card)
    : Form(design)
{
    using namespace controls;
    const Control table[] = {
        { Kind::Label, "Label10", card.left, card.top, card.width, card.height, card.text,
            style::card, nullptr, colour::SkyBlue },
    };
    build(*this, table);
    // The label sizes itself to its text: the designed height is where the text ended in
    // the font the cards were laid out with; here it ends where our font's lines end.
    auto* label = client()->findChild<Label*>(QStringLiteral("Label10"));
    label->resize(label->width(), label->textHeight());
}

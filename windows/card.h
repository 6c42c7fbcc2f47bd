// SPDX-License-Identifier: MIT
// The definition cards share one look: a single sky-blue label holding the definition,
// word-wrapped with its lines centred, on a desktop-coloured window whose colour shows
// round it as the card's margin. A card is a window design and one row of text.
#pragma once

#include "controls/form.h"

// Where a card's label sits and what it says. The label keeps its width; its height
// follows the wrapped text.
struct CardText {
    int left, top, width;
    const char* text;
};

class CardForm : public controls::Form {
    Q_OBJECT
public:
    CardForm(const controls::FormDesign& design, const CardText& card);
};

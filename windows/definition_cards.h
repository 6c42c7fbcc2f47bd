// SPDX-License-Identifier: MIT
// The definition cards share one look: a single sky-blue label holding the definition,
// word-wrapped with its lines centred, on a desktop-coloured window whose colour shows
// round it as the card's margin.
#pragma once

#include "controls/form.h"
#include "windows/navigation.h"

class DefinitionCard : public controls::Form {
    Q_OBJECT
public:
    // One of the twelve cards, HeatCard to RadiationCard.
    explicit DefinitionCard(Window window);
};

// SPDX-License-Identifier: MIT
#pragma once

#include "windows/card.h"

// The definition card "Горіння".
class TForm16 : public CardForm {
    Q_OBJECT
public:
    TForm16();
};

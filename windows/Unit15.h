// SPDX-License-Identifier: MIT
#pragma once

#include "windows/card.h"

// The definition card "Конденсація".
class TForm15 : public CardForm {
    Q_OBJECT
public:
    TForm15();
};

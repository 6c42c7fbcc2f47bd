// SPDX-License-Identifier: MIT
#pragma once

#include "windows/card.h"

// The definition card "Нагрівання".
class TForm10 : public CardForm {
    Q_OBJECT
public:
    TForm10();
};

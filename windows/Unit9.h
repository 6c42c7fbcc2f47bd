// SPDX-License-Identifier: MIT
#pragma once

#include "windows/card.h"

// The definition card "Кількість теплоти".
class TForm9 : public CardForm {
    Q_OBJECT
public:
    TForm9();
};

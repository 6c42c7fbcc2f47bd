// SPDX-License-Identifier: MIT
#pragma once

#include "windows/card.h"

// The definition card "Пароутворення".
class TForm14 : public CardForm {
    Q_OBJECT
public:
    TForm14();
};

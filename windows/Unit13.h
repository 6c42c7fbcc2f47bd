// SPDX-License-Identifier: MIT
#pragma once

#include "windows/card.h"

// The definition card "Тверднення".
class TForm13 : public CardForm {
    Q_OBJECT
public:
    TForm13();
};

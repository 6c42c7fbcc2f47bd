// SPDX-License-Identifier: MIT
#pragma once

#include "windows/card.h"

// The definition card "Плавлення".
class TForm12 : public CardForm {
    Q_OBJECT
public:
    TForm12();
};

// SPDX-License-Identifier: MIT
#pragma once

#include "windows/card.h"

// The definition card "Конвекція".
class TForm19 : public CardForm {
    Q_OBJECT
public:
    TForm19();
};

// SPDX-License-Identifier: MIT
#pragma once

#include "windows/card.h"

// The definition card "Теплообмін".
class TForm17 : public CardForm {
    Q_OBJECT
public:
    TForm17();
};

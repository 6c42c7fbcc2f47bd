// SPDX-License-Identifier: MIT
#pragma once

#include "windows/card.h"

// The definition card "Променевий теплообмін".
class TForm20 : public CardForm {
    Q_OBJECT
public:
    TForm20();
};

// SPDX-License-Identifier: MIT
#pragma once

#include "windows/card.h"

// The definition card "Теплопровідність".
class TForm18 : public CardForm {
    Q_OBJECT
public:
    TForm18();
};

// SPDX-License-Identifier: MIT
#pragma once

#include "windows/card.h"

// The definition card "Охолодження".
class TForm11 : public CardForm {
    Q_OBJECT
public:
    TForm11();
};

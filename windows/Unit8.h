// SPDX-License-Identifier: MIT
#pragma once

#include "controls/form.h"

// The About window: the program's title, its version and what it is made of.
class TForm8 : public controls::Form {
    Q_OBJECT
public:
    TForm8();

    void SpeedButton1Click();
};

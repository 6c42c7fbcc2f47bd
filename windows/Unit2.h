// SPDX-License-Identifier: MIT
#pragma once

#include "controls/form.h"

class TForm2 : public controls::Form {
    Q_OBJECT
public:
    TForm2();
};

// SPDX-License-Identifier: MIT
#pragma once

#include "controls/form.h"

class TForm10 : public controls::Form {
    Q_OBJECT
public:
    TForm10();
};

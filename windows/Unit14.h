// SPDX-License-Identifier: MIT
#pragma once

#include "controls/form.h"

class TForm14 : public controls::Form {
    Q_OBJECT
public:
    TForm14();
};

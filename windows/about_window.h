// SPDX-License-Identifier: MIT
#pragma once

#include "controls/form.h"

// The About window: the program's title, its version and what it is made of.
class AboutWindow : public controls::Form {
    Q_OBJECT
public:
    AboutWindow();
};

// SPDX-License-Identifier: MIT
#pragma once

#include "controls/form.h"

// The magic triangle: how the triangle turns Q = m·с(t₂ − t₁) into the formula for m.
// A sizeable window whose controls stay where they are; it scrolls when made small.
class MagicTriangleWindow : public controls::Form {
    Q_OBJECT
public:
    MagicTriangleWindow();
};

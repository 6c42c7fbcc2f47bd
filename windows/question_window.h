// SPDX-License-Identifier: MIT
#pragma once

#include "controls/form.h"
#include "windows/navigation.h"

// The question window: which quantity to find. Choosing an option opens that quantity's
// solver and puts the question away.
class QuestionWindow : public controls::Form {
    Q_OBJECT
public:
    explicit QuestionWindow(Navigator& navigator);
};

// SPDX-License-Identifier: MIT
#pragma once

#include "controls/form.h"

namespace controls {
class OptionButton;
}

// The question window: which quantity to find. Choosing an option opens that quantity's
// solver and puts the question away.
class TForm2 : public controls::Form {
    Q_OBJECT
public:
    TForm2();

    void RadioButton2Click();
    void RadioButton1Click();
    void RadioButton3Click();
    void RadioButton4Click();
    void RadioButton5Click();

    controls::OptionButton* RadioButton1 = nullptr; // m
    controls::OptionButton* RadioButton2 = nullptr; // Q
    controls::OptionButton* RadioButton3 = nullptr; // t1
    controls::OptionButton* RadioButton4 = nullptr; // t2
    controls::OptionButton* RadioButton5 = nullptr; // c
};

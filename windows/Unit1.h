// SPDX-License-Identifier: MIT
#pragma once

#include "controls/form.h"

// The main window: the task statement, the way on to the question window, and the menu
// that reaches every other window. Closing it ends the program.
class TForm1 : public controls::Form {
    Q_OBJECT
public:
    TForm1();

    void SpeedButton2Click();
    void SpeedButton1Click();
    void N21Click();
    void N6Click();
    void N5Click();
    void N14Click();
    void N15Click();
    void N16Click();
    void N17Click();
    void N7Click();
    void N8Click();
    void N10Click();
    void N9Click();
    void N11Click();
    void N12Click();
    void N13Click();
    void N18Click();
    void N20Click();
};

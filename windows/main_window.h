// SPDX-License-Identifier: MIT
#pragma once

#include "controls/form.h"
#include "windows/navigation.h"

// The main window: the task statement, the way on to the question window, and the menu
// that reaches every other window. Closing it ends the program.
class MainWindow : public controls::Form {
    Q_OBJECT
public:
    explicit MainWindow(Navigator& navigator);
};

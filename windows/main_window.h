// SPDX-License-Identifier: MIT
#pragma once

#include "controls/form.h"
#include "windows/navigation.h"

namespace controls {
class Announcer;
}

// The main window: the task statement, the way on to the question window, and the menu
// that reaches every other window. Closing it ends the program.
// The first time it is active it tells a screen reader, once, how to reach the menu.
class MainWindow : public controls::Form {
    Q_OBJECT
public:
    explicit MainWindow(Navigator& navigator);

protected:
    void changeEvent(QEvent* event) override;

private:
    controls::Announcer* announcer_ = nullptr;
    bool menuTold_ = false;
};

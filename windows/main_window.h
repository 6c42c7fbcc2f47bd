// SPDX-License-Identifier: MIT
#pragma once

#include "controls/form.h"
#include "windows/navigation.h"

#include <string>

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

    // The menu as the window builds it, for the scripts that work the program by keys
    // (talmera --menu): an item a line, "N22|3|1|Довідка|Таблиця питомих теплоємностей", its
    // name, the place of its menu on the bar and its own in the menu (each from 0), the menu's
    // caption and its own.
    static std::string menuLayout();

protected:
    void changeEvent(QEvent* event) override;

private:
    controls::Announcer* announcer_ = nullptr;
    bool menuTold_ = false;
};

// SPDX-License-Identifier: MIT
// What the window system's own accessibility needs to say a sentence the program's windows
// speak without moving the focus (controls/announcer.h).
#pragma once

class QString;
class QWidget;

namespace controls {

// Tells the system's screen readers `sentence`, said from `window`. On Linux nothing more is
// needed: AT-SPI tells of the notification appearing, and Orca reads it. On Windows, Qt's UI
// Automation gives the notification's appearance to no one; the sentence is raised as a UI
// Automation notification on the window, which NVDA and Narrator read.
void sayOnSystem(QWidget* window, const QString& sentence);

// Whether the system's accessibility says by itself that a closed drop-down list's current item
// changed (Qt's UI Automation does, as a change of its value); where it does not, the list
// says its new item itself.
bool systemSaysChoiceChanges();
// Whether it says by itself that another tab was brought forward (AT-SPI does, as the tab list's
// selection; Qt's UI Automation does not): where it does not, the window says the tab's name.
bool systemSaysTabChanges();

} // namespace controls

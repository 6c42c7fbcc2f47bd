// SPDX-License-Identifier: MIT
// Before the window system starts: the desktop the program is given may be missing, may not
// answer, or may have no D-Bus session bus.
#pragma once

// Call once, before the application object is made.
//
// Until Qt's window system has started, a display that cannot be reached (none given, or an X
// server or Wayland compositor that does not answer) ends the program with one plain sentence
// on standard error and exit status 1, instead of Qt's advice to reinstall and an abort. Qt's
// messages of that time are held back, and passed on once the window system has started.
//
// Where no D-Bus session bus is known, Qt is told there is none, so that libdbus does not run
// dbus-launch to start one.
void prepareDisplay();

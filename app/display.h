// SPDX-License-Identifier: MIT
// Before the window system starts, and while it does: the desktop the program is given may be
// missing, may not answer, may have no D-Bus session bus or one that keeps quiet.
#pragma once

// Call once, before the application object is made.
//
// Until Qt's window system has started, a display that cannot be reached (none given, or an X
// server or Wayland compositor that refuses the connection) ends the program with one plain
// sentence on standard error and exit status 1, instead of Qt's advice to reinstall and an
// abort. Qt's messages of that time are held back, and passed on once the window system has
// started; Qt's messages go to standard error in Ukrainian from then on, those it is known to
// give translated, any other after a word that says whose it is.
//
// The session bus is chosen (start_guard::chooseSessionBus), and the start is watched until
// finishStart(): a display or bus that keeps quiet, or a thread that cannot be made, ends it
// with one sentence and status 1.
void prepareDisplay();

// Call once the application object is made: Qt's accessibility bridge asks the session bus and
// the accessibility bus for a screen reader now, rather than at the first label, so that a bus
// that keeps quiet is named as such by the watch.
void startAccessibility();

// The main window is shown and painted: the watch ends.
void finishStart();

// Instead of prepareDisplay(), where the command line lays out a file and shows no window: Qt's
// window system is one that needs no display and opens no window (on Linux Qt's offscreen
// platform; on Windows its own, which the program ships and which shows nothing it is not
// asked to), so that a script or a scheduled task never waits on a box.
void prepareWithoutWindows();

// SPDX-License-Identifier: MIT
// What the window system needs for a window the pupil goes back to to become active.
#pragma once

class QWidget;

namespace controls {

// Asks the window system once more to make the shown `window` active, as the user's own
// request, after Qt has asked (QWidget::activateWindow). On X11 Qt's request carries the time
// of the last input event Qt saw, and a window manager refuses a request it takes for older
// than its own last move of the focus: openbox, as a window closes, gives the focus to the
// main window (the only one on the task bar) and may keep it there. With Orca relaying the
// keys, a pupil was left in the main window after Escape in the reference tables opened from
// «Перевір себе». The request here names no time and comes as a pager's, which the window
// manager grants whatever the time of the last key. Elsewhere Qt's request holds, and nothing
// more is done.
void insistOnActivation(QWidget* window);

// Makes the shown `window` active in the window system before the caller goes on, for a window
// that comes up in place of one about to hide. On X11 the window manager maps a new window and
// moves the focus to it as it reads its requests, after the program has gone on: the window
// hidden meanwhile still had the focus, and openbox gave it to the main window, then to the new
// one; a screen reader said the new window's heading twice. Here the window, once mapped, is
// asked for as insistOnActivation() asks, and the caller waits (half a second at most) until it
// has the focus. Elsewhere the window system moves the focus as Qt asks, and nothing is done.
void activateNow(QWidget* window);

} // namespace controls

// SPDX-License-Identifier: MIT
// What the window system needs for a window the pupil goes back to to become active.
#pragma once

class QWidget;

namespace controls {

// Asks the window system once more to make the shown `window` active, as the user's own
// request, after Qt has asked (QWidget::activateWindow). On X11 Qt's request carries the time
// of the last key Qt saw; with Orca running, keys reach the program re-sent by Orca with the
// time they were first pressed, so the request is older than the window manager's own moves
// (openbox, as a window closes, gives the focus to the main window, the only one on the task
// bar) and is refused: Escape in the reference tables opened from «Перевір себе» left the
// pupil in the main window. The request here names no time and comes as a pager's, which the
// window manager grants. Elsewhere Qt's request holds, and nothing more is done.
void insistOnActivation(QWidget* window);

} // namespace controls

// SPDX-License-Identifier: MIT
// `--scale auto`: the largest scale at which every window fits the screen whole.
#pragma once

#include <QList>
#include <QMargins>
#include <QSize>

#include <optional>

namespace controls {
class Form;
}

// The largest scale, a whole number of twentieths from 1 to 4, at which every one of `windows`
// (sizes at scale 1) fits `available` (in the screen's pixels) with a frame of `frame` round it
// (which the window manager draws unscaled). 1 where even that does not fit.
double largestFittingScale(QSize available, QMargins frame, const QList<QSize>& windows);

// A frame at least as large as the desktops' window managers draw: a title bar and borders.
inline constexpr QMargins likelyFrame(8, 40, 8, 8);

// The sizes, at scale 1, that must fit the screen for every window to be whole: each window's
// least size (a long table or page giving up the height it can, a sizeable window its
// controls' extent).
QList<QSize> sizesToFit(const QList<controls::Form*>& windows);

// Looks at the primary screen through an application made for the purpose and put away again
// (Qt takes its scale once, as the application is made), builds every window, and returns the
// largest scale at which each is whole with a window manager's frame; none where there is no
// screen.
std::optional<double> scaleForScreen(const char* program);

// --scale auto: sets QT_SCALE_FACTOR, for the application about to be made, to the scale for
// the screen (1 where there is none). Call after prepareDisplay().
void useScaleForScreen(const char* program);

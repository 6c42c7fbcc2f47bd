// SPDX-License-Identifier: MIT
// `--scale auto`: the largest scale at which the windows a pupil works in fit the screen.
#pragma once

#include <QList>
#include <QMargins>
#include <QSize>

#include <optional>

// The largest scale, a whole number of twentieths from 1 to 4, at which every one of `windows`
// (sizes at scale 1) fits `available` (in the screen's pixels) with a frame of `frame` round it
// (which the window manager draws unscaled). 1 where even that does not fit.
double largestFittingScale(QSize available, QMargins frame, const QList<QSize>& windows);

// Looks at the primary screen through an application made for the purpose and put away again
// (Qt takes its scale once, as the application is made), measures the main window and the
// five solvers, and returns the largest scale at which they fit with a window manager's frame;
// none where there is no screen.
std::optional<double> scaleForScreen(const char* program);

// --scale auto: sets QT_SCALE_FACTOR, for the application about to be made, to the scale for
// the screen (1 where there is none). Call after prepareDisplay().
void useScaleForScreen(const char* program);

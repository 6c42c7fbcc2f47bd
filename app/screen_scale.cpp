// SPDX-License-Identifier: MIT
#include "app/screen_scale.h"

#include "app/application.h"
#include "app/window_set.h"
#include "controls/form.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cmath>

double largestFittingScale(QSize available, QMargins frame, const QList<QSize>& windows)
{
    double scale = 4;
    for (const QSize& window : windows) {
        if (window.isEmpty())
            continue;
        const double across = double(available.width() - frame.left() - frame.right());
        const double down = double(available.height() - frame.top() - frame.bottom());
        scale = std::min({ scale, across / window.width(), down / window.height() });
    }
    // Down to twentieths, with a little room for rounding to whole pixels.
    return std::clamp(std::floor(scale * 20 + 1e-9) / 20, 1.0, 4.0);
}

QList<QSize> sizesToFit(const QList<controls::Form*>& windows)
{
    QList<QSize> sizes;
    for (const controls::Form* window : windows)
        sizes << window->leastSize();
    return sizes;
}

std::optional<double> scaleForScreen(const char* program)
{
    // The scale is measured from 1, whatever the environment asks for.
    qunsetenv("QT_SCALE_FACTOR");
    int argc = 1;
    char* argv[] = { const_cast<char*>(program), nullptr };
    const Application probe(argc, argv);
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return std::nullopt;
    // The screen in its own pixels: the application was made at scale 1.
    const QSize available = screen->availableGeometry().size() * screen->devicePixelRatio();
    QList<QSize> sizes;
    {
        WindowSet windows(0);
        windows.buildEvery();
        sizes = sizesToFit(windows.built());
    }
    return largestFittingScale(available, likelyFrame, sizes);
}

void useScaleForScreen(const char* program)
{
    const double scale = scaleForScreen(program).value_or(1.0);
    // In the C locale's notation, as Qt reads it.
    qputenv("QT_SCALE_FACTOR", QByteArray::number(scale, 'g', 4));
}

// SPDX-License-Identifier: MIT
// The program as it starts: the time is taken at the main window's first paint, the memory
// once every window has been built after it. With the argument "paint" the run ends at the
// paint (to count the instructions that lead to it).
#include "app/application.h"
#include "app/display.h"
#include "app/fonts.h"
#include "app/start_guard.h"
#include "app/window_set.h"
#include "controls/form.h"
#include "firstpaint.h"

#include <cstdlib>

int main(int argc, char** argv)
{
    // The program's start, as main() makes it, but for the command line.
    start_guard::openStandardDescriptors();
    prepareDisplay();
    Application application(argc, argv);
    if (!fontsWriteUkrainian())
        return 1;
    startAccessibility();
    WindowSet windows;
    QObject::connect(&windows, &WindowSet::completed, &finishStart);
    windows.start();
    // Installed on the application after start(), this filter sees the paint before the window
    // set does: the time is taken before the other windows are built.
    const bool paintOnly = argc > 1 && QByteArrayView(argv[1]) == "paint";
    FirstPaint paint([&paint, paintOnly] {
        if (paintOnly) {
            // Now: the window set's own timer, already due, would build the other windows.
            reportAndQuit(paint.nanoseconds);
            std::_Exit(0);
        }
    });
    application.installEventFilter(&paint);
    QObject::connect(&windows, &WindowSet::completed,
        [&paint] { QTimer::singleShot(0, [&paint] { reportAndQuit(paint.nanoseconds); }); });
    return Application::exec();
}

// SPDX-License-Identifier: MIT
// The program as it starts: the time is taken at the main window's first paint, the memory
// once every window has been built after it.
#include "app/application.h"
#include "app/window_set.h"
#include "controls/form.h"
#include "firstpaint.h"

int main(int argc, char** argv)
{
    Application application(argc, argv);
    WindowSet windows;
    windows.start();
    // Installed after start(), this filter sees the paint before the window set does: the time
    // is taken before the other windows are built.
    FirstPaint paint([] {});
    windows.window(Window::Main)->client()->installEventFilter(&paint);
    QObject::connect(&windows, &WindowSet::completed,
        [&paint] { QTimer::singleShot(0, [&paint] { reportAndQuit(paint.nanoseconds); }); });
    return Application::exec();
}

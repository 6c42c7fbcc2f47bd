// SPDX-License-Identifier: MIT
#include "app/application.h"
#include "app/command_line.h"
#include "app/display.h"
#include "app/screen_scale.h"
#include "app/window_set.h"

int main(int argc, char** argv)
{
    StartOptions start;
    if (const auto status = handleCommandLine(argc, argv, start))
        return *status;
    prepareDisplay();
    if (start.scaleForScreen)
        useScaleForScreen(argv[0]);
    Application application(argc, argv);
    WindowSet windows(start.practiceSeed);
    windows.start();
    return Application::exec();
}

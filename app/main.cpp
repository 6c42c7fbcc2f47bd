// SPDX-License-Identifier: MIT
#include "app/application.h"
#include "app/command_line.h"
#include "app/console.h"
#include "app/display.h"
#include "app/window_set.h"

int main(int argc, char** argv)
{
    useParentConsole();
    StartOptions start;
    if (const auto status = handleCommandLine(argc, argv, start))
        return *status;
    prepareDisplay();
    Application application(argc, argv);
    WindowSet windows(start.practiceSeed);
    windows.start();
    return Application::exec();
}

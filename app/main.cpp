// SPDX-License-Identifier: MIT
#include "app/application.h"
#include "app/startup.h"
#include "app/window_set.h"

int main(int argc, char** argv)
{
    if (!displayAvailable())
        return 1;
    Application application(argc, argv);
    WindowSet windows;
    windows.start();
    return Application::exec();
}

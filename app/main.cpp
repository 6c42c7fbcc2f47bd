// SPDX-License-Identifier: MIT
#include "app/application.h"
#include "app/display.h"
#include "app/window_set.h"

int main(int argc, char** argv)
{
    prepareDisplay();
    Application application(argc, argv);
    WindowSet windows;
    windows.start();
    return Application::exec();
}

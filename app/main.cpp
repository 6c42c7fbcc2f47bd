// SPDX-License-Identifier: MIT
#include "app/application.h"
#include "app/command_line.h"
#include "app/console.h"
#include "app/display.h"
#include "app/fonts.h"
#include "app/messages.h"
#include "app/screen_scale.h"
#include "app/start_guard.h"
#include "app/window_set.h"

int main(int argc, char** argv)
{
    useParentConsole();
    start_guard::openStandardDescriptors();
    messages::stopWhenMemoryRunsOut();
    StartOptions start;
    if (const auto status = handleCommandLine(argc, argv, start))
        return *status;
    start_guard::checkFolders();
    start_guard::checkLimits(start_guard::WindowsDescriptors, start_guard::WindowsMegabytes);
    prepareDisplay();
    if (start.scaleForScreen)
        useScaleForScreen(argv[0]);
    Application application(argc, argv);
    if (!fontsWriteUkrainian()) {
        finishStart();
        return refuseWithoutFonts();
    }
    startAccessibility();
    WindowSet windows(start.practiceSeed);
    // The start ends once the main window has been painted and the other windows built.
    QObject::connect(&windows, &WindowSet::completed, &finishStart);
    windows.start();
    return Application::exec();
}

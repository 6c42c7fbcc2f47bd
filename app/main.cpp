// SPDX-License-Identifier: MIT
#include "app/application.h"
#include "app/command_line.h"
#include "app/startup.h"

int main(int argc, char** argv)
{
    if (const auto status = handleCommandLine(argc, argv))
        return *status;
    if (!displayAvailable())
        return 1;
    Application application(argc, argv);
    createWindowSet();
    return run();
}

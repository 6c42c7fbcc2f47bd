// SPDX-License-Identifier: MIT
#include "app/application.h"
#include "app/startup.h"

int main(int argc, char** argv)
{
    if (!displayAvailable())
        return 1;
    Application application(argc, argv);
    createWindowSet();
    return run();
}

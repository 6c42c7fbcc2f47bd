// SPDX-License-Identifier: MIT
#include "app/application.h"
#include "app/display.h"
#include "app/startup.h"

int main(int argc, char** argv)
{
    prepareDisplay();
    Application application(argc, argv);
    createWindowSet();
    return run();
}

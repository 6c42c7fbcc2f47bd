// SPDX-License-Identifier: MIT
#include "app/startup.h"

#include <cstdio>
#include <cstdlib>

bool displayAvailable()
{
    const auto set = [](const char* name) {
        const char* value = std::getenv(name);
        return value && *value;
    };
    if (set("QT_QPA_PLATFORM") || set("DISPLAY") || set("WAYLAND_DISPLAY"))
        return true;
    std::fputs("Тальмера needs a graphical display, and none was found: start it on a desktop, "
               "or under xvfb-run.\n",
        stderr);
    return false;
}

// SPDX-License-Identifier: MIT
// The program as it starts, ending at the main window's first paint.
#include "app/application.h"
#include "app/startup.h"
#include "firstpaint.h"
#include "windows/Unit1.h"
#include "windows/forms.h"

int main(int argc, char** argv)
{
    Application application(argc, argv);
    createWindowSet();
    QuitAtFirstPaint quit;
    Form1->client()->installEventFilter(&quit);
    return run();
}

// SPDX-License-Identifier: MIT
// The main window alone, ending at its first paint: the program's start-up without the twenty
// hidden windows it builds before the event loop, to show what those cost. Only the main
// window exists here, so nothing in it may be clicked; the run ends at the paint.
#include "app/application.h"
#include "firstpaint.h"
#include "windows/Unit1.h"
#include "windows/forms.h"

#include <QCoreApplication>

int main(int argc, char** argv)
{
    Application application(argc, argv);
    Form1 = new TForm1;
    QuitAtFirstPaint quit;
    Form1->client()->installEventFilter(&quit);
    Form1->open();
    return QCoreApplication::exec();
}

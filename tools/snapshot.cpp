// SPDX-License-Identifier: MIT
// Renders every window of the program to OUTDIR/NAME.png (its objectName), headless:
//   QT_QPA_PLATFORM=offscreen snapshot OUTDIR [SCALE]
// SCALE (for example 2) renders the windows as a high-density screen would show them.
#include "app/application.h"
#include "app/window_set.h"
#include "controls/form.h"

#include <QDir>
#include <QPixmap>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fputs("usage: snapshot OUTDIR [SCALE]\n", stderr);
        return 2;
    }
    const QByteArray scale = argc > 2 ? QByteArray(argv[2]) : QByteArray("1");
    qputenv("QT_SCALE_FACTOR", scale);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    Application application(argc, argv);
    const QDir out(QString::fromLocal8Bit(argv[1]));
    out.mkpath(QStringLiteral("."));
    WindowSet windows;
    windows.start();
    while (!windows.complete())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    // The windows beyond the design are built when first opened: open them once here.
    for (int which = DesignWindowCount; which < WindowCount; ++which)
        windows.open(Window(which));
    int failures = 0;
    for (controls::Form* form : windows.built()) {
        form->open();
        QCoreApplication::processEvents();
        const QString file = out.filePath(form->objectName() + QStringLiteral(".png"));
        if (!form->grab().save(file)) {
            std::fprintf(stderr, "could not write %s\n", qPrintable(file));
            ++failures;
        }
        if (form != windows.window(Window::Main))
            form->hide();
    }
    return failures == 0 ? 0 : 1;
}

// SPDX-License-Identifier: MIT
// Renders every window of the program to OUTDIR/NAME.png (its objectName), headless:
//   QT_QPA_PLATFORM=offscreen snapshot OUTDIR [SCALE]
// SCALE (for example 2) renders the windows as a high-density screen would show them. The
// practice window is rendered also with a right and a wrong answer checked
// (Practice-right.png, Practice-wrong.png) and the solution of its task (Solution-practice.png),
// and its sheet of tasks written as Practice-sheet.pdf.
#include "app/application.h"
#include "app/window_set.h"
#include "controls/form.h"
#include "printing/printing.h"
#include "windows/practice_window.h"

#include <QDir>
#include <QLineEdit>
#include <QLocale>
#include <QPixmap>
#include <QTextDocument>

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
    WindowSet windows(14); // the same practice task each time, one with units to convert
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

    auto* practice = static_cast<PracticeWindow*>(windows.window(Window::Practice));
    practice->open();
    const auto checked = [&](double answer, const QString& name) {
        practice->findChild<QLineEdit*>(QStringLiteral("PracticeAnswer"))
            ->setText(
                QLocale::c().toString(answer, 'g', 10).replace(QLatin1Char('.'), QLatin1Char(',')));
        practice->check();
        QCoreApplication::processEvents();
        const QString file = out.filePath(name);
        if (!practice->grab().save(file)) {
            std::fprintf(stderr, "could not write %s\n", qPrintable(file));
            ++failures;
        }
    };
    checked(practice->task().answer * 1.1, QStringLiteral("Practice-wrong.png"));
    checked(practice->task().answer, QStringLiteral("Practice-right.png"));
    emit practice->solutionWanted();
    QCoreApplication::processEvents();
    if (!windows.window(Window::Solution)
             ->grab()
             .save(out.filePath(QStringLiteral("Solution-practice.png")))) {
        std::fputs("could not write the practice task's solution\n", stderr);
        ++failures;
    }
    QTextDocument sheet;
    practice->layOutSheet(sheet);
    if (!printing::WritePdf(sheet, out.filePath(QStringLiteral("Practice-sheet.pdf")))) {
        std::fputs("could not write the sheet\n", stderr);
        ++failures;
    }
    return failures == 0 ? 0 : 1;
}

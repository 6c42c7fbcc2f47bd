// SPDX-License-Identifier: MIT
#include "uitest.h"

#include <QApplication>
#include <QDeadlineTimer>

namespace uitest {

namespace {
    WindowSet* started = nullptr;
}

void startUp(WindowSet& windows)
{
    started = &windows;
    // The print module, built beside the program.
    QCoreApplication::addLibraryPath(QStringLiteral(TALMERA_BINARY_DIR));
    windows.start();
    QDeadlineTimer deadline(10000);
    while (!windows.complete() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    if (!windows.complete())
        qFatal("the windows were not built after the main window's first paint");
}

WindowSet& windows() { return *started; }

controls::Form* form(const QString& name)
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == name)
            return qobject_cast<controls::Form*>(window);
    }
    return nullptr;
}

void type(QWidget* widget, const QString& text)
{
    for (const QChar character : text) {
        const QString one(character);
        const ushort code = character.toUpper().unicode();
        const Qt::Key key = code < 128 ? Qt::Key(code) : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Press, widget, key, one, Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, widget, key, one, Qt::NoModifier);
    }
}

void click(QAbstractButton* button)
{
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
}

namespace {
    int watching = 0; // BoxWatch objects alive
}

void guardAgainstBoxes()
{
    auto* guard = new QTimer(QCoreApplication::instance());
    guard->setInterval(50);
    QObject::connect(guard, &QTimer::timeout, [] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (watching > 0 || !box || !box->isVisible())
            return;
        const QString text = box->text();
        box->done(QMessageBox::Ok);
        QTest::qFail(
            qPrintable(QStringLiteral("unexpected message box: ") + text), __FILE__, __LINE__);
    });
    guard->start();
}

BoxWatch::BoxWatch()
{
    ++watching;
    timer_.setInterval(10);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        const QWidget* parent = box->parentWidget();
        Box seen { parent ? parent->window()->objectName() : QString(), box->windowTitle(),
            box->text(), box->informativeText(), box->icon(), {} };
        for (QAbstractButton* button : box->buttons())
            seen.buttons.append(box->standardButton(button));
        boxes_.append(seen);
        box->done(QMessageBox::Ok);
    });
    timer_.start();
}

BoxWatch::~BoxWatch()
{
    timer_.stop();
    --watching;
}

void hideAllButMain()
{
    for (controls::Form* form : windows().built())
        if (form != windows().window(Window::Main))
            form->hide();
}

} // namespace uitest

// SPDX-License-Identifier: MIT
#include "uitest.h"

#include "controls/widgets.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QSysInfo>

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

QStringList coveredLabels(controls::Form* window)
{
    const QImage whole = window->client()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QStringList hidden;
    for (controls::Label* label : window->client()->findChildren<controls::Label*>()) {
        if (label->text().trimmed().isEmpty())
            continue;
        const QImage alone = label->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRgb background = label->palette().color(QPalette::Window).rgb();
        const QPoint offset = label->mapTo(window->client(), QPoint(0, 0));
        int differing = 0;
        QPoint first;
        for (int y = 0; y < alone.height(); ++y) {
            for (int x = 0; x < alone.width(); ++x) {
                const QRgb ink = alone.pixel(x, y);
                const QPoint at = offset + QPoint(x, y);
                if (ink == background || !whole.rect().contains(at))
                    continue;
                if (whole.pixel(at) != ink && differing++ == 0)
                    first = at;
            }
        }
        if (differing > 0)
            hidden << QStringLiteral("%1 \"%2\": %3 pixels, the first at %4, %5")
                          .arg(label->objectName(), label->text())
                          .arg(differing)
                          .arg(first.x())
                          .arg(first.y());
    }
    return hidden;
}

void click(QAbstractButton* button)
{
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
}

bool systemPrintDialog() { return QSysInfo::kernelType() == QLatin1String("winnt"); }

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

void activate(controls::Form* form)
{
    form->open();
    form->activateWindow();
    QApplication::setActiveWindow(form);
    // Let the platform's own activation of the window arrive now, not during a later box.
    QCoreApplication::processEvents();
}

void hideAllButMain()
{
    for (controls::Form* form : windows().built())
        if (form != windows().window(Window::Main))
            form->hide();
}

} // namespace uitest

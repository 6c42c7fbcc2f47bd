// SPDX-License-Identifier: MIT
// What the window tests share: the program brought up as main() does, finding windows and
// controls by name, typing any text, and catching the error box instead of hanging on it.
#pragma once

#include "app/application.h"
#include "app/window_set.h"
#include "controls/form.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <QTest>
#include <QTimer>

#include <optional>

namespace uitest {

// Starts the program's windows as main() does, and returns once every window is built.
void startUp(WindowSet& windows);
// The window set startUp() started.
WindowSet& windows();

// Hides every window but the main one, as a test starts from the program's first view.
void hideAllButMain();

// Opens the window and makes it the active one, so that its fields take the keyboard focus.
void activate(controls::Form* form);

// The window with the given name ("Form4").
controls::Form* form(const QString& name);

// A control of a window by name; fails the test where there is none.
template <class T> T* control(const QString& formName, const QString& name)
{
    controls::Form* window = form(formName);
    T* found = window ? window->findChild<T*>(name) : nullptr;
    if (!found)
        QTest::qFail(
            qPrintable(QStringLiteral("no %1 in %2").arg(name, formName)), __FILE__, __LINE__);
    return found;
}

// Types text into a widget one character at a time, as the keyboard would; unlike
// QTest::keyClicks it takes any letter, Cyrillic included.
void type(QWidget* widget, const QString& text);

// Clicks a button in its middle.
void click(QAbstractButton* button);

// Whether the print dialog is the system's own (Windows' is), which a test can neither read nor
// close; Qt's own elsewhere.
bool systemPrintDialog();

// Labels are opaque and later controls are painted over earlier ones: a box laid over a
// neighbour's letters would hide them. The labels of the window whose text does not come out in
// the window exactly as the label draws it alone, each with where; none when all are whole.
QStringList coveredLabels(controls::Form* window);

// What an error box showed.
struct Box {
    QString parent; // the window the box belongs to
    QString title;
    QString text;
    QString reason; // the line below the text
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QList<QMessageBox::StandardButton> buttons;
};

// Watches for message boxes while it lives: each one that comes up is recorded and
// answered at once, so a test never hangs on a modal box.
class BoxWatch {
public:
    BoxWatch();
    ~BoxWatch();
    const QList<Box>& boxes() const { return boxes_; }

private:
    QTimer timer_;
    QList<Box> boxes_;
};

// Outside a BoxWatch, a message box is a fault: this guard, started for the whole run, fails
// the test that raised one and answers it, so that nothing hangs.
void guardAgainstBoxes();

} // namespace uitest

// Brings the program up as main() does (same application class, same window set, same
// start), then runs the test object's slots.
#define TALMERA_UI_TEST_MAIN(TestObject)                                                           \
    int main(int argc, char** argv)                                                                \
    {                                                                                              \
        qputenv("QT_QPA_PLATFORM", "offscreen");                                                   \
        /* Qt's own file dialogs, which a test can read and close, where the system has its own */ \
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);                               \
        Application application(argc, argv);                                                       \
        WindowSet windows;                                                                         \
        uitest::startUp(windows);                                                                  \
        uitest::guardAgainstBoxes();                                                               \
        TestObject test;                                                                           \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&test, argc, argv);                                                    \
    }

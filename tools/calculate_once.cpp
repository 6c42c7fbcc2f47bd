// SPDX-License-Identifier: MIT
// Starts the program as main() does, makes one calculation through its windows (continue,
// the Q option, water, m = 2, t1 = 20, t2 = 100, calculate), prints the result and ends.
// CI runs it under strace to see what start-up and a calculation touch.
#include "app/application.h"
#include "app/display.h"
#include "app/start_guard.h"
#include "app/window_set.h"
#include "controls/form.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QTimer>

#include <cstdio>

namespace {
template <class T> T* find(const WindowSet& windows, const char* form, const char* name)
{
    for (controls::Form* window : windows.built()) {
        if (window->objectName() == QLatin1String(form))
            return window->findChild<T*>(QLatin1String(name));
    }
    return nullptr;
}
} // namespace

int main(int argc, char** argv)
{
    start_guard::openStandardDescriptors();
    prepareDisplay();
    Application application(argc, argv);
    startAccessibility();
    WindowSet windows;
    int status = 1;
    QTimer::singleShot(100, [&status, &windows] {
        find<QAbstractButton>(windows, "Form1", "SpeedButton2")->click();
        find<QAbstractButton>(windows, "Form2", "RadioButton2")->click();
        find<QComboBox>(windows, "Form4", "ComboBox1")->setCurrentIndex(3); // water
        find<QLineEdit>(windows, "Form4", "Edit1")->setText(QStringLiteral("2"));
        find<QLineEdit>(windows, "Form4", "Edit4")->setText(QStringLiteral("20"));
        find<QLineEdit>(windows, "Form4", "Edit5")->setText(QStringLiteral("100"));
        find<QAbstractButton>(windows, "Form4", "SpeedButton1")->click();
        const QString result = find<QLineEdit>(windows, "Form4", "Edit2")->text();
        std::printf("Q = %s\n", qPrintable(result));
        status = result == QLatin1String("    672000.000000") ? 0 : 1;
        windows.window(Window::Main)->close();
    });
    QObject::connect(&windows, &WindowSet::completed, &finishStart);
    windows.start();
    Application::exec();
    return status;
}

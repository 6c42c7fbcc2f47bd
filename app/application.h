// SPDX-License-Identifier: MIT
// The program's application object: its title and icon, and the error box that shows any
// failure raised while an event is handled.
#pragma once

#include <QApplication>

class Application : public QApplication {
    Q_OBJECT
public:
    Application(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // The program's title: the executable's file name up to its first dot, every letter
    // after the first in lower case ("TALMERA.EXE" gives "Talmera").
    static QString titleFromFileName(const QString& fileName);
};

// The box with the stop icon, one OK button, the message with "." appended and the
// program's title. Returns when the pupil has dismissed it.
void showErrorBox(const QString& message);

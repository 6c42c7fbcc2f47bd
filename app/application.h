// SPDX-License-Identifier: MIT
// The program's application object: its title, icon, style and default font.
#pragma once

#include <QApplication>

class Application : public QApplication {
    Q_OBJECT
public:
    Application(int& argc, char** argv);

    // The program's title: the executable's file name up to its first dot, every letter
    // after the first in lower case ("TALMERA.EXE" gives "Talmera").
    static QString titleFromFileName(const QString& fileName);

    // Every event, counted for the start's watch while it runs.
    bool notify(QObject* receiver, QEvent* event) override;
};

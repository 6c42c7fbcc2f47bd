// SPDX-License-Identifier: MIT
// The floor for any window with text: the bare window with one line of text in the program's
// font, which loads the font database and one font.
#include "firstpaint.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QLabel window(QStringLiteral("Тіло масою"));
    QFont font(QStringLiteral("DejaVu Sans Condensed"));
    font.setPixelSize(24);
    font.setBold(true);
    window.setFont(font);
    window.resize(547, 432);
    QuitAtFirstPaint quit;
    window.installEventFilter(&quit);
    window.show();
    return QApplication::exec();
}

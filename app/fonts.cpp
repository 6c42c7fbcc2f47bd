// SPDX-License-Identifier: MIT
#include "app/fonts.h"

#include "app/console.h"
#include "app/messages.h"
#include "controls/style.h"
#include "controls/widgets.h"

#include <QApplication>
#include <QDialog>
#include <QFontDatabase>
#include <QShortcut>

#include <string>

bool fontsWriteUkrainian() { return !QFontDatabase::families(QFontDatabase::Cyrillic).isEmpty(); }

int refuseWithoutFonts()
{
    writeText(stderr, std::string(messages::noFonts) + "\n");
    // Nothing can be written: the sentence and the button's word are pictures, and a screen
    // reader, which needs no font, reads the sentence as the picture's name.
    QDialog box;
    box.setObjectName(QStringLiteral("NoFontsBox"));
    box.setWindowTitle(QApplication::applicationName());
    QPalette palette = box.palette();
    palette.setColor(QPalette::Window, QColor(controls::colour::SkyBlue));
    box.setPalette(palette);
    box.setAutoFillBackground(true);
    box.setFixedSize(500, 146);
    auto* sentence = new controls::Image(&box, QStringLiteral("no-fonts"), controls::Fit::Stretch);
    sentence->setGeometry(0, 0, 500, 96);
    sentence->setAccessibleName(QString::fromUtf8(messages::noFonts));
    auto* ok = new controls::PictureButton(&box, QStringLiteral("OK"), QStringLiteral("plate-ok"));
    ok->setGeometry(205, 104, 89, 33);
    QObject::connect(ok, &QAbstractButton::clicked, &box, &QDialog::accept);
    for (const auto key : { Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space })
        QObject::connect(
            new QShortcut(QKeySequence(key), &box), &QShortcut::activated, &box, &QDialog::accept);
    box.exec();
    return 1;
}

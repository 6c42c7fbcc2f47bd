// SPDX-License-Identifier: MIT
#include "app/application.h"

#include "app/start_guard.h"
#include "controls/style.h"

#include <QAbstractEventDispatcher>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QProxyStyle>

namespace icon_xpm {
#include "resources/pictures/icon-64.xpm"
#include "resources/pictures/icon.xpm"
}

namespace {
// The desktop's style, less one picture: a menu bar loads the icon of its overflow button as
// it is made, and reading that PNG loads every image plugin installed. The main window's menu
// always fits its fixed width, so the overflow button never shows.
class Style : public QProxyStyle {
public:
    QIcon standardIcon(
        StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override
    {
        if (which == SP_ToolBarHorizontalExtensionButton)
            return {};
        return QProxyStyle::standardIcon(which, option, widget);
    }
};
} // namespace

Application::Application(int& argc, char** argv)
    : QApplication(argc, argv)
{
    setStyle(new Style);
    const QString file
        = argc > 0 ? QFileInfo(QString::fromLocal8Bit(argv[0])).fileName() : QString();
    setApplicationName(titleFromFileName(file));
    setDesktopFileName(QStringLiteral("talmera"));
    setQuitOnLastWindowClosed(false);
    controls::addBuiltInFonts();
    // Every window's default font is the program's default font too, so that nothing on the
    // way to the main window loads the desktop's font besides the ones the windows use.
    setFont(controls::fontFor(controls::style::normal));

    // The task bar takes the 32-pixel icon, or the 64-pixel one on a high-density screen; the
    // larger ones are for the desktop's icon theme only. They are built in as XPM arrays, which
    // Qt reads directly: from a PNG file its image reader would first load every image plugin
    // installed, to ask each whether it reads PNG.
    QIcon icon;
    icon.addPixmap(QPixmap::fromImage(QImage(icon_xpm::icon)));
    icon.addPixmap(QPixmap::fromImage(QImage(icon_xpm::icon_64)));
    setWindowIcon(icon);

    // The start's watch tells the event loop's waits for the pupil from a start that hangs.
    if (start_guard::watching()) {
        QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, &start_guard::loopWaits,
            Qt::DirectConnection);
        connect(dispatcher, &QAbstractEventDispatcher::awake, this, &start_guard::loopWakes,
            Qt::DirectConnection);
    }
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    const start_guard::Handling counted;
    return QApplication::notify(receiver, event);
}

QString Application::titleFromFileName(const QString& fileName)
{
    const QString stem = fileName.section(QLatin1Char('.'), 0, 0);
    if (stem.isEmpty())
        return stem;
    return stem.left(1) + stem.mid(1).toLower();
}

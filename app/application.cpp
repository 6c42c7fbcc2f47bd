// SPDX-License-Identifier: MIT
#include "app/application.h"

#include <QFileInfo>
#include <QIcon>
#include <QMessageBox>

#include <exception>

Application::Application(int& argc, char** argv)
    : QApplication(argc, argv)
{
    const QString file
        = argc > 0 ? QFileInfo(QString::fromLocal8Bit(argv[0])).fileName() : QString();
    setApplicationName(titleFromFileName(file));
    setDesktopFileName(QStringLiteral("talmera"));
    setQuitOnLastWindowClosed(false);

    // The task bar takes the 32-pixel icon, or the 64-pixel one on a high-density screen; the
    // larger ones are for the desktop's icon theme only.
    QIcon icon(QStringLiteral(":/pictures/icon.png"));
    icon.addFile(QStringLiteral(":/pictures/icon-64.png"));
    setWindowIcon(icon);
}

QString Application::titleFromFileName(const QString& fileName)
{
    const QString stem = fileName.section(QLatin1Char('.'), 0, 0);
    if (stem.isEmpty())
        return stem;
    return stem.left(1) + stem.mid(1).toLower();
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& failure) {
        showErrorBox(QString::fromUtf8(failure.what()));
    }
    return false;
}

void showErrorBox(const QString& message)
{
    QMessageBox box(QMessageBox::Critical, QApplication::applicationName(),
        message + QLatin1Char('.'), QMessageBox::Ok);
    box.setObjectName(QStringLiteral("ErrorBox"));
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

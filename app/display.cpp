// SPDX-License-Identifier: MIT
#include "app/display.h"

#include "app/messages.h"
#include "app/start_guard.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QRegularExpression>
#include <QString>
#include <QtGlobal>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// A message Qt gave while its window system was starting.
struct Held {
    QtMsgType type;
    QString category;
    QString text;
};

std::mutex lock;
bool holding = false; // the window system is starting
bool starting = false; // the main window is not shown yet
std::vector<Held> held;

// Qt's messages that a school's computers give, in Ukrainian; any other goes out as Qt wrote it
// after a Ukrainian word that says whose it is.
QString inUkrainian(const QString& category, const QString& text)
{
    static const struct {
        QRegularExpression pattern;
        QString ukrainian;
    } known[] = {
        { QRegularExpression(u"^QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to '(.*)'$"_s),
            u"змінну XDG_RUNTIME_DIR не задано, тож тека виконання — «\\1»"_s },
        { QRegularExpression(
              u"^QStandardPaths: wrong permissions on runtime directory (.*), (\\d+) instead of (\\d+)$"_s),
            u"тека виконання «\\1» має права \\2, а не \\3, тож узято іншу"_s },
        { QRegularExpression(
              u"^QStandardPaths: runtime directory '(.*)' is not owned by UID (\\d+), but (.*)$"_s),
            u"тека виконання «\\1» не належить користувачеві \\2, тож узято іншу"_s },
        { QRegularExpression(
              u"^QStandardPaths: runtime directory '(.*)' is not a directory, but (.*)$"_s),
            u"«\\1» не тека, тож теку виконання взято іншу"_s },
        { QRegularExpression(
              u"^QStandardPaths: error creating runtime directory '(.*)' \\((.*)\\)$"_s),
            u"не вдалося створити теку виконання «\\1» (\\2)"_s },
        { QRegularExpression(
              u"^QApplication: invalid style override '(.*)' passed, ignoring it\\.\\s*Available styles: (.*)$"_s,
              QRegularExpression::DotMatchesEverythingOption),
            u"стилю «\\1» з QT_STYLE_OVERRIDE немає, тож вікна мають звичайний стиль (є такі: \\2)"_s },
        { QRegularExpression(u"^QThread::start: Thread creation error \\((.*)\\)$"_s),
            u"системі забракло ресурсів, щоб почати новий потік (\\1)"_s },
    };
    for (const auto& [pattern, ukrainian] : known) {
        const QRegularExpressionMatch match = pattern.match(text);
        if (!match.hasMatch())
            continue;
        QString line = ukrainian;
        for (int group = pattern.captureCount(); group >= 1; --group)
            line.replace(u"\\"_s + QString::number(group), match.captured(group));
        return line;
    }
    const QString source
        = category.isEmpty() || category == "default"_L1 ? u"Qt"_s : u"Qt (%1)"_s.arg(category);
    return u"повідомлення бібліотеки %1: %2"_s.arg(source, text);
}

void report(QtMsgType type, const QString& category, const QString& text)
{
    if (type == QtDebugMsg || type == QtInfoMsg)
        return;
    messages::tell(inUkrainian(category, text).toStdString());
}

void handle(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    const QString category = QString::fromLatin1(context.category);
    std::unique_lock guard(lock);
    // Qt ends the program through qFatal when no platform plugin starts, after warnings that
    // the display could not be reached and before its advice to reinstall: none of it is for
    // the pupil, who gets the one sentence instead.
    // Where the display was there but Qt's window system module could not be loaded (memory
    // too short to map it), Qt's own messages say why, after the sentence.
    if (holding && type == QtFatalMsg) {
        const bool noDisplay = std::any_of(held.begin(), held.end(), [](const Held& message) {
            return message.text.contains("could not connect to display"_L1)
                || message.text.contains("Failed to create wl_display"_L1);
        });
        if (noDisplay)
            messages::stop(messages::noDisplay);
        std::fputs(messages::noWindowSystem, stderr);
        std::fputs("\n", stderr);
        for (const Held& message : held)
            report(message.type, message.category, message.text);
        std::_Exit(1);
    }
    // A thread that cannot be made leaves Qt waiting for it (the session bus's thread): as long
    // as the main window is not shown, that is the end of the start.
    if (starting && text.startsWith("QThread::start: Thread creation error"_L1))
        messages::stop(messages::noThread);
    if (holding) {
        held.push_back({ type, category, text });
        return;
    }
    guard.unlock();
    report(type, category, text);
}

// Runs when the application object has made its core, the window system's start included:
// what was held goes out.
void releaseHeld()
{
    std::vector<Held> messages;
    {
        const std::lock_guard guard(lock);
        holding = false;
        messages.swap(held);
    }
    for (const Held& message : messages)
        report(message.type, message.category, message.text);
}

} // namespace

void prepareDisplay()
{
    start_guard::chooseSessionBus();
    {
        const std::lock_guard guard(lock);
        holding = true;
        starting = true;
    }
    qInstallMessageHandler(handle);
    qAddPreRoutine(releaseHeld);
    start_guard::startWatch();
}

void finishStart()
{
    start_guard::endWatch();
    const std::lock_guard guard(lock);
    starting = false;
}

// SPDX-License-Identifier: MIT
#include "app/display.h"

#include "app/messages.h"
#include "app/start_guard.h"

#include <QAccessible>
#include <QByteArray>
#include <QCoreApplication>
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
// after words that say whose it is. Read by their fixed parts: a message comes seldom, but its
// reading must cost next to nothing where one does.
QString inUkrainian(const QString& category, const QString& text)
{
    // The part of the text between `before` and `after`, both found; null where either is not.
    const auto between = [&text](QLatin1StringView before, QLatin1StringView after) {
        const qsizetype start = text.indexOf(before);
        if (start < 0)
            return QString();
        const qsizetype from = start + before.size();
        const qsizetype end = after.isEmpty() ? text.size() : text.indexOf(after, from);
        return end < 0 ? QString() : text.mid(from, end - from);
    };
    if (text.startsWith("QStandardPaths: "_L1)) {
        if (const QString folder = between("defaulting to '"_L1, "'"_L1); !folder.isNull())
            return u"змінну XDG_RUNTIME_DIR не задано, тож тека виконання — «%1»"_s.arg(folder);
        if (const QString folder = between("runtime directory "_L1, ", "_L1);
            text.contains("wrong permissions"_L1) && !folder.isNull())
            return u"тека виконання «%1» має права %2, а не 0700, тож її не взято"_s.arg(
                folder, between(", "_L1, " instead"_L1));
        if (const QString folder = between("runtime directory '"_L1, "'"_L1); !folder.isNull()) {
            if (text.contains("is not owned by"_L1))
                return u"тека виконання «%1» належить іншому користувачеві, тож її не взято"_s.arg(
                    folder);
            if (text.contains("is not a directory"_L1))
                return u"«%1» не тека, тож теку виконання взято іншу"_s.arg(folder);
            // The system's reason, as C's strerror() words it in English.
            const QString reason = text.section(u')', 0, 0).section(u'(', -1);
            static const std::pair<QLatin1StringView, const char16_t*> reasons[] = {
                { "Permission denied"_L1, u"немає дозволу" },
                { "No such file or directory"_L1, u"такої теки немає" },
                { "Not a directory"_L1, u"частина шляху — не тека" },
                { "Read-only file system"_L1, u"диск лише для читання" },
                { "No space left on device"_L1, u"на диску немає місця" },
            };
            QString said = reason;
            for (const auto& [english, ukrainian] : reasons)
                if (reason == english)
                    said = QString::fromUtf16(ukrainian);
            return u"теку виконання «%1» не взято: %2"_s.arg(folder, said);
        }
    }
    if (text.startsWith("QApplication: invalid style override '"_L1))
        return u"стилю «%1» з QT_STYLE_OVERRIDE немає, тож вікна мають звичайний стиль"_s.arg(
            between("override '"_L1, "'"_L1));
    if (text.startsWith("QThread::start: Thread creation error"_L1))
        return u"системі забракло ресурсів, щоб почати новий потік (%1)"_s.arg(
            between("error ("_L1, ")"_L1));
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

void prepareWithoutWindows() { qputenv("QT_QPA_PLATFORM", "offscreen"); }

void startAccessibility()
{
    start_guard::enterStage(start_guard::Stage::Buses);
    QAccessible::isActive();
    start_guard::enterStage(start_guard::Stage::Windows);
}

void finishStart()
{
    start_guard::endWatch();
    const std::lock_guard guard(lock);
    starting = false;
}

// SPDX-License-Identifier: MIT
#include "app/display.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr char noDisplay[]
    = "Тальмера needs a graphical display, and none was found: start it on a desktop, or under "
      "xvfb-run.\n";

// A message Qt gave while its window system was starting.
struct Held {
    QtMsgType type;
    QByteArray file;
    QByteArray function;
    QByteArray category;
    int line;
    QString text;
};

std::mutex heldLock;
bool holding = false;
QtMessageHandler passOn = nullptr;
std::vector<Held> held;

QByteArray copy(const char* text) { return text ? QByteArray(text) : QByteArray(); }
const char* pointer(const QByteArray& text) { return text.isNull() ? nullptr : text.constData(); }

// Qt ends the program through qFatal when no platform plugin starts, after warnings that the
// display could not be reached and before its advice to reinstall: none of it is for the
// pupil, who gets the one sentence instead.
void holdWhileStarting(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg) {
        std::fputs(noDisplay, stderr);
        std::_Exit(1);
    }
    const std::lock_guard guard(heldLock);
    held.push_back({ type, copy(context.file), copy(context.function), copy(context.category),
        context.line, text });
}

// Runs when the application object has made its core, the window system's start included:
// the handler that was in place takes over again, and gets what was held.
void passOnHeld()
{
    std::vector<Held> messages;
    {
        const std::lock_guard guard(heldLock);
        if (!holding)
            return;
        holding = false;
        qInstallMessageHandler(passOn);
        messages.swap(held);
    }
    for (const Held& message : messages) {
        const QMessageLogContext context(pointer(message.file), message.line,
            pointer(message.function), pointer(message.category));
        qt_message_output(message.type, context, message.text);
    }
}

// libdbus finds the session bus by DBUS_SESSION_BUS_ADDRESS, or else by the socket
// $XDG_RUNTIME_DIR/bus where it is the user's own; failing both (and with the address set but
// empty) it "autolaunches": it runs dbus-launch, from its own folder or else from PATH, to
// start a bus. On X11, Qt asks for the session bus as the first window is built, to find the
// accessibility bus.
bool userBusExists()
{
    if (!qEnvironmentVariableIsSet("XDG_RUNTIME_DIR"))
        return false;
    const QByteArray path = qgetenv("XDG_RUNTIME_DIR") + "/bus";
    struct stat status { };
    return lstat(path.constData(), &status) == 0 && status.st_uid == getuid()
        && S_ISSOCK(status.st_mode);
}
} // namespace

void prepareDisplay()
{
    // An address libdbus has no transport for: asking for the session bus fails at once, and
    // nothing is started. A session bus that libdbus can find is left to it.
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS") && !userBusExists())
        qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");

    const std::lock_guard guard(heldLock);
    holding = true;
    passOn = qInstallMessageHandler(holdWhileStarting);
    qAddPreRoutine(passOnHeld);
}

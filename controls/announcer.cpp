// SPDX-License-Identifier: MIT
#include "controls/announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace controls {

namespace {
    // Qt's bridge to AT-SPI turns the role Notification into ROLE_NOTIFICATION, and a widget
    // being shown into "object:state-changed:showing"; Orca speaks a notification on that
    // event. Qt itself has no widget with this role.
    QAccessibleInterface* notificationFor(const QString&, QObject* object)
    {
        if (auto* announcer = qobject_cast<Announcer*>(object))
            return new QAccessibleWidget(announcer, QAccessible::Notification);
        return nullptr;
    }
} // namespace

Announcer::Announcer(QWidget* parent)
    : QWidget(parent)
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(notificationFor);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    setObjectName(QStringLiteral("Announcer"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
    hide();
}

void Announcer::say(const QString& sentence)
{
    // Hidden first, so that every sentence is a new appearance, the same sentence again too.
    hide();
    setAccessibleName(sentence);
    show();
}

} // namespace controls

// SPDX-License-Identifier: MIT
#include "controls/announcer.h"

#include "controls/speech.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QEvent>

namespace controls {

namespace {
    // Qt's bridge to AT-SPI turns the role Notification into ROLE_NOTIFICATION, and a widget
    // being shown into "object:state-changed:showing"; Orca speaks a notification on that
    // event. Qt itself has no widget with this role.
    //
    // Orca speaks a notification inside a dialog after the dialog's name and every label in it
    // that names no field: in a solver the heading and the formula, in «Перевір себе» the whole
    // task, before each sentence. The notification is given the application as its parent, as
    // a desktop notification has, and is said alone; the window lists it among its children no
    // more (controls/accessible.cpp).
    class NotificationAccessible : public QAccessibleWidget {
    public:
        explicit NotificationAccessible(Announcer* announcer)
            : QAccessibleWidget(announcer, QAccessible::Notification)
        {
        }
        QAccessibleInterface* parent() const override
        {
            return QAccessible::queryAccessibleInterface(QCoreApplication::instance());
        }
    };

    QAccessibleInterface* notificationFor(const QString&, QObject* object)
    {
        if (auto* announcer = qobject_cast<Announcer*>(object))
            return new NotificationAccessible(announcer);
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
    // A shown child is shown again with its window: the announcer is hidden as the window
    // hides (a window reopened would say its last sentence again, a result or «скопійовано»
    // long past). The window is known once the announcer speaks in it.
    if (QObject* now = window(); now != watched_) {
        if (watched_)
            watched_->removeEventFilter(this);
        watched_ = now;
        watched_->installEventFilter(this);
    }
    // Hidden first, so that every sentence is a new appearance, the same sentence again too.
    hide();
    setAccessibleName(sentence);
    show();
    sayOnSystem(window(), sentence);
}

bool Announcer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == watched_ && event->type() == QEvent::Hide)
        hide();
    return QWidget::eventFilter(watched, event);
}

} // namespace controls

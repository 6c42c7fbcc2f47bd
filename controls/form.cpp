// SPDX-License-Identifier: MIT
#include "controls/form.h"

#include "controls/accessible.h"
#include "controls/style.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMessageBox>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QWindow>

#include <algorithm>
#include <stdexcept>

namespace controls {

namespace {
    void paintBackground(QWidget* widget, QRgb colour)
    {
        QPalette palette = widget->palette();
        palette.setColor(QPalette::Window, QColor(colour));
        palette.setColor(QPalette::WindowText, QColor(colour::WindowText));
        widget->setPalette(palette);
        widget->setAutoFillBackground(true);
    }
} // namespace

Form::Form(const FormDesign& design)
    : QWidget(nullptr)
    , design_(design)
{
    installAccessibility();
    setObjectName(QString::fromLatin1(design.name));
    setWindowTitle(QString::fromUtf8(design.caption));
    setFont(fontFor(style::normal));
    paintBackground(this, design.background);

    Qt::WindowFlags flags
        = Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    switch (design.frame) {
    case Frame::Tool:
        // A utility window: small title bar, no task-bar button of its own.
        setWindowFlags(Qt::Tool | flags);
        break;
    case Frame::Main:
        // An ordinary top-level window so the program keeps its task-bar button.
        setWindowFlags(Qt::Window | flags);
        break;
    case Frame::Sizeable:
        setWindowFlags(Qt::Window | flags | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint);
        break;
    }

    if (design.frame == Frame::Sizeable) {
        scroll_ = new QScrollArea(this);
        scroll_->setFrameShape(QFrame::NoFrame);
        // It takes the focus to scroll with the keys; a screen reader names it as the window.
        scroll_->setAccessibleName(windowTitle());
        paintBackground(scroll_->viewport(), design.background);
        client_ = new Client;
        client_->setFixedSize(design.contents);
        scroll_->setWidget(client_);
        resize(design.size);
        scroll_->setGeometry(rect());
    } else {
        client_ = new Client(this);
        client_->setGeometry(QRect(QPoint(0, 0), design.size));
        setFixedSize(design.size);
    }
    client_->setObjectName(objectName() + QStringLiteral("Client"));
    paintBackground(client_, design.background);
}

void Form::missingControl(const char* name) const
{
    throw std::logic_error(
        objectName().toStdString() + " has no control " + name + " of the kind its table says");
}

void Form::setMenuBar(QMenuBar* menu)
{
    menu_ = menu;
    menu->setParent(this);
    const int height = menu->sizeHint().height();
    menu->setGeometry(0, 0, design_.size.width(), height);
    client_->move(0, height);
    setFixedSize(design_.size.width(), design_.size.height() + height);
    // F10 opens the first menu at its first item, as in most desktop programs (and as the
    // arrow keys open the others). Alt alone takes the keyboard to the menu bar too, but not
    // while a screen reader relays the keys: the menu bar then lets the keyboard go again at
    // once (Qt's menu bar seems to take the relayed Alt for a second one).
    auto* key = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(key, &QShortcut::activated, menu, [menu] {
        if (menu->actions().isEmpty())
            return;
        QAction* first = menu->actions().first();
        menu->setActiveAction(first);
        if (first->menu() && !first->menu()->actions().isEmpty())
            first->menu()->setActiveAction(first->menu()->actions().first());
    });
}

QPoint Form::centredOn(const QRect& desktop, const QSize& outer)
{
    return { desktop.left() + std::max(0, (desktop.width() - outer.width()) / 2),
        desktop.top() + std::max(0, (desktop.height() - outer.height()) / 2) };
}

QPoint Form::fitInto(const QRect& area, const QRect& frame)
{
    const auto fit = [](int at, int length, int first, int room) {
        return length >= room ? first : std::clamp(at, first, first + room - length);
    };
    return { fit(frame.left(), frame.width(), area.left(), area.width()),
        fit(frame.top(), frame.height(), area.top(), area.height()) };
}

namespace {
    // The frame the window manager puts round a window, learnt from the first window shown:
    // the others get the same, and are placed with it before they are first shown.
    QMargins knownFrame;
} // namespace

QPoint Form::firstPlace(const QSize& frame) const
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return design_.place.value_or(QPoint());
    const QPoint wanted
        = design_.place ? *design_.place : centredOn(screen->virtualGeometry(), frame);
    return fitInto(screen->availableGeometry(), QRect(wanted, frame));
}

void Form::placeFirstTime()
{
    placed_ = true;
    // The frame's top left goes to the place; the client area sits inside the frame.
    const QPoint frame = firstPlace(size().grownBy(knownFrame));
    setGeometry(QRect(frame + QPoint(knownFrame.left(), knownFrame.top()), size()));
    // Once the window is on the screen its real frame is known.
    winId();
    windowHandle()->installEventFilter(this);
}

bool Form::eventFilter(QObject* watched, QEvent* event)
{
    // The window is on the screen, in its frame: where the frame differs from the one the
    // window was placed with, the window is placed again, once.
    if (watched == windowHandle() && event->type() == QEvent::Expose
        && windowHandle()->isExposed()) {
        windowHandle()->removeEventFilter(this);
        knownFrame = windowHandle()->frameMargins();
        const QPoint wanted = firstPlace(frameGeometry().size());
        if (frameGeometry().topLeft() != wanted)
            move(wanted);
    }
    return QWidget::eventFilter(watched, event);
}

void Form::open()
{
    if (!placed_)
        placeFirstTime();
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void Form::showError(const QString& message, const QString& reason, QWidget* focus)
{
    QWidget* before = focus ? focus : focusWidget();
    {
        QMessageBox box(QMessageBox::Critical, QApplication::applicationName(),
            message + QLatin1Char('.'), QMessageBox::Ok, this);
        box.setObjectName(QStringLiteral("ErrorBox"));
        box.setTextFormat(Qt::PlainText);
        box.setInformativeText(reason);
        box.exec();
    }
    // Back to the window the pupil was working in, where the mending is to be done.
    raise();
    activateWindow();
    if (before)
        before->setFocus(Qt::OtherFocusReason);
}

void Form::keyPressEvent(QKeyEvent* event)
{
    // Escape puts a window away as its close button does; the main window stays.
    if (event->key() == Qt::Key_Escape && design_.frame != Frame::Main) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void Form::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    if (design_.frame == Frame::Main)
        emit mainClosed();
}

void Form::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (scroll_)
        scroll_->setGeometry(rect());
}

} // namespace controls

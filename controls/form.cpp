// SPDX-License-Identifier: MIT
#include "controls/form.h"

#include "controls/style.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenuBar>
#include <QMessageBox>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>

#include <algorithm>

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
        client_ = new QWidget;
        client_->setFixedSize(design.contents);
        scroll_->setWidget(client_);
        resize(design.size);
        scroll_->setGeometry(rect());
    } else {
        client_ = new QWidget(this);
        client_->setGeometry(QRect(QPoint(0, 0), design.size));
        setFixedSize(design.size);
    }
    client_->setObjectName(objectName() + QStringLiteral("Client"));
    paintBackground(client_, design.background);
}

void Form::setMenuBar(QMenuBar* menu)
{
    menu_ = menu;
    menu->setParent(this);
    const int height = menu->sizeHint().height();
    menu->setGeometry(0, 0, design_.size.width(), height);
    client_->move(0, height);
    setFixedSize(design_.size.width(), design_.size.height() + height);
}

QPoint Form::centredOn(const QRect& desktop, const QSize& outer)
{
    return { desktop.left() + std::max(0, (desktop.width() - outer.width()) / 2),
        desktop.top() + std::max(0, (desktop.height() - outer.height()) / 2) };
}

void Form::placeFirstTime()
{
    placed_ = true;
    if (design_.place) {
        move(*design_.place);
        return;
    }
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // The frame's extent is known once the window exists on the screen.
    move(centredOn(screen->virtualGeometry(), frameGeometry().size()));
}

void Form::open()
{
    if (!placed_) {
        // The native window is made first, so that its frame is known where it is placed.
        winId();
        placeFirstTime();
    }
    show();
    raise();
    activateWindow();
}

void Form::showError(const QString& message)
{
    QMessageBox box(QMessageBox::Critical, QApplication::applicationName(),
        message + QLatin1Char('.'), QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("ErrorBox"));
    box.setTextFormat(Qt::PlainText);
    box.exec();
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

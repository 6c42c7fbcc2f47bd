// SPDX-License-Identifier: MIT
#include "controls/form.h"

#include "controls/accessible.h"
#include "controls/activation.h"
#include "controls/focus_frame.h"
#include "controls/owner.h"
#include "controls/style.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QStyle>
#include <QWindow>

#include <algorithm>
#include <array>
#include <cmath>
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
    new FocusFrame(this);
    // Where the content scrolls, the field the focus comes to is scrolled into view.
    following_ = connect(qApp, &QApplication::focusChanged, this,
        [this](QWidget*, QWidget* now) { scrollToFocus(now); });
}

Form::~Form()
{
    // The window is hidden as it goes, which moves the focus: not to be followed by a form
    // no longer there.
    disconnect(following_);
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
    setFixedSize(wholeSize());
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
    // The frame the window manager puts round a window, learnt from the first window of each
    // kind shown (a sizeable window's may be larger, with handles to resize it by): the
    // others get the same, and are fitted and placed with it before they are first shown.
    std::array<std::optional<QMargins>, 3> knownFrames;
    QMargins knownFrame(Frame kind)
    {
        if (const auto& known = knownFrames[std::size_t(kind)])
            return *known;
        for (const auto& known : knownFrames) // another kind's, as a first guess
            if (known)
                return *known;
        return {};
    }

    // The windows shown, the one opened or made active last at the end.
    QList<QPointer<Form>>& shownOrder()
    {
        static QList<QPointer<Form>> order;
        return order;
    }
    void toFront(Form* form)
    {
        QList<QPointer<Form>>& order = shownOrder();
        order.removeIf([form](const QPointer<Form>& shown) { return !shown || shown == form; });
        order.append(form);
    }
    // The window in front: the last opened or made active of the visible ones.
    Form* front()
    {
        const QList<QPointer<Form>>& order = shownOrder();
        for (auto at = order.crbegin(); at != order.crend(); ++at)
            if (*at && (*at)->isVisible())
                return *at;
        return nullptr;
    }
} // namespace

QRect Form::usableArea(const QScreen* screen)
{
    // At a fractional scale a frame's margins, in the windows' units, are rounded, and a frame
    // fitted to the pixel may come out a pixel larger: a pixel is left all round.
    const qreal ratio = screen->devicePixelRatio();
    const int slack = ratio != std::floor(ratio) ? 1 : 0;
    return screen->availableGeometry().adjusted(slack, slack, -slack, -slack);
}

QSize Form::wholeSize() const { return design_.size + QSize(0, menu_ ? menu_->height() : 0); }

QSize Form::leastSize() const
{
    if (design_.frame == Frame::Sizeable)
        return design_.contents;
    return wholeSize() - QSize(0, spareHeight());
}

QRect Form::contentArea() const
{
    const int top = menu_ ? menu_->height() : 0;
    return QRect(0, top, width(), height() - top);
}

bool Form::scrolled() const { return design_.frame == Frame::Sizeable || scroll_ != nullptr; }

QSize Form::fitted(QSize whole, QSize room, int bar)
{
    QSize size = whole.boundedTo(room);
    if (whole.height() > room.height())
        size.setWidth(std::min(whole.width() + bar, room.width()));
    if (whole.width() > room.width())
        size.setHeight(std::min(whole.height() + bar, room.height()));
    return size;
}

void Form::fitToScreen()
{
    const QScreen* on = screen();
    if (!on)
        return;
    const QSize room = usableArea(on).size().shrunkBy(knownFrame(design_.frame));
    if (design_.frame == Frame::Sizeable) {
        // It starts at its design's size, and is never larger than the room.
        resize((placed_ ? size() : wholeSize()).boundedTo(room));
        return;
    }
    // Too low for the room, and wide enough: the part that scrolls on its own gives up what
    // it can of the difference.
    const QSize designed = wholeSize();
    int given = 0;
    if (designed.height() > room.height() && designed.width() <= room.width())
        given = std::min(spareHeight(), designed.height() - room.height());
    if (given != given_) {
        given_ = given;
        giveHeight(given);
    }
    const QSize whole = designed - QSize(0, given_);
    const QSize client = design_.size - QSize(0, given_);
    if (whole.width() <= room.width() && whole.height() <= room.height()) {
        // The scroll area, once made, stays: with the whole window in view it shows no bars.
        if (scroll_)
            client_->setFixedSize(client);
        else
            client_->resize(client);
        setFixedSize(whole);
        return;
    }
    if (!scroll_) {
        scroll_ = new QScrollArea(this);
        scroll_->setObjectName(objectName() + QStringLiteral("Scroll"));
        scroll_->setFrameShape(QFrame::NoFrame);
        // The keys scroll it by moving the focus; it takes none of its own.
        scroll_->setFocusPolicy(Qt::NoFocus);
        paintBackground(scroll_->viewport(), design_.background);
        client_->setFixedSize(client);
        // Moving the controls into the scroll area takes the focus from them: it stays where
        // it was.
        const QPointer<QWidget> focus = focusWidget();
        scroll_->setWidget(client_);
        client_->show();
        if (focus)
            focus->setFocus(Qt::OtherFocusReason);
        scroll_->show();
    }
    client_->setFixedSize(client);
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroll_);
    setFixedSize(fitted(whole, room, bar));
    scroll_->setGeometry(contentArea());
}

void Form::scrollToFocus(QWidget* focus)
{
    if (scroll_ && focus && client_->isAncestorOf(focus))
        scroll_->ensureWidgetVisible(focus, 8, 8);
}

QPoint Form::firstPlace(const QSize& frame) const
{
    const QScreen* screen = this->screen();
    if (!screen)
        return design_.place.value_or(QPoint());
    const QPoint wanted
        = design_.place ? *design_.place : centredOn(screen->virtualGeometry(), frame);
    return fitInto(usableArea(screen), QRect(wanted, frame));
}

void Form::placeFirstTime()
{
    placed_ = true;
    // The frame's top left goes to the place; the client area sits inside the frame.
    const QMargins margins = knownFrame(design_.frame);
    const QPoint frame = firstPlace(size().grownBy(margins));
    setGeometry(QRect(frame + QPoint(margins.left(), margins.top()), size()));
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
        const QMargins frame = windowHandle()->frameMargins();
        if (frame != knownFrame(design_.frame)) {
            knownFrames[std::size_t(design_.frame)] = frame;
            fitToScreen();
        }
        // The frame from the window and its margins: the widget's own idea of its frame may
        // lag behind the window system's as the window is first shown.
        const QSize outer = size().grownBy(frame);
        const QPoint wanted = firstPlace(outer);
        if (geometry().topLeft() - QPoint(frame.left(), frame.top()) != wanted)
            move(wanted);
    }
    return QWidget::eventFilter(watched, event);
}

void Form::open()
{
    // The window the pupil is in opens this one. (The main window is nobody's.) A window hidden,
    // or giving way to this one (giveWayTo), hands it on to its own owner.
    auto* opener = qobject_cast<Form*>(QApplication::activeWindow());
    while (opener && (!opener->isVisible() || opener->givingWay_))
        opener = opener->owner_;
    if (opener && design_.frame != Frame::Main)
        setOwner(opener);
    if (QWidget* first = openingFocus(); first && !isVisible()) {
        first->setFocus(Qt::TabFocusReason);
        // The focus comes as the window is activated: the text is selected now.
        if (auto* field = qobject_cast<QLineEdit*>(first))
            field->selectAll();
    }
    fitToScreen();
    if (!placed_) {
        placeFirstTime();
    } else if (const QScreen* on = screen(); on && !usableArea(on).contains(frameGeometry())) {
        move(fitInto(usableArea(on), frameGeometry()));
    }
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
    toFront(this);
}

void Form::giveWayTo(const std::function<void()>& open)
{
    givingWay_ = true;
    open();
    givingWay_ = false;
    // The other window has the focus before this one hides: the window manager then has no
    // focus to hand back to the owner.
    if (Form* next = front(); next && next != this)
        activateNow(next);
    close();
}

void Form::setOwner(Form* owner)
{
    // Not itself, nor a window it owns: ownership never goes round in a circle.
    for (const Form* above = owner; above; above = above->owner_)
        if (above == this)
            return;
    if (owner == owner_)
        return;
    owner_ = owner;
    winId();
    owner->winId();
    windowHandle()->setTransientParent(owner->windowHandle());
    // The window system reads the owner as a window is shown.
    if (isVisible()) {
        hide();
        show();
    }
}

void Form::comeBack(QWidget* focus)
{
    raise();
    activateWindow();
    insistOnActivation(this);
    toFront(this);
    if (focus && isAncestorOf(focus))
        focus->setFocus(Qt::OtherFocusReason);
}

void Form::showError(const QString& message, const QString& reason, QWidget* focus)
{
    QPointer<QWidget> before = focus ? focus : focusWidget();
    {
        QMessageBox box(QMessageBox::Critical, QApplication::applicationName(),
            message + QLatin1Char('.'), QMessageBox::Ok, this);
        box.setObjectName(QStringLiteral("ErrorBox"));
        box.setTextFormat(Qt::PlainText);
        box.setInformativeText(reason);
        box.exec();
    }
    // Back to the window the pupil was working in, where the mending is to be done.
    comeBack(before);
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

void Form::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && QApplication::activeWindow() == this)
        toFront(this);
}

void Form::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    if (design_.frame == Frame::Main) {
        emit mainClosed();
        return;
    }
    const bool inFront = front() == this;
    shownOrder().removeAll(this);
    // What this window owns is its owner's now.
    for (const QPointer<Form>& shown : shownOrder())
        if (shown && shown->owner_ == this) {
            shown->owner_ = owner_;
            if (owner_)
                shown->windowHandle()->setTransientParent(owner_->windowHandle());
            if (shown->isVisible())
                ownNow(shown, owner_);
        }
    if (!inFront)
        return; // a window opened after this one has the focus
    Form* back = owner_;
    while (back && !back->isVisible())
        back = back->owner_;
    if (back)
        back->comeBack();
}

void Form::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (scroll_)
        scroll_->setGeometry(contentArea());
}

} // namespace controls

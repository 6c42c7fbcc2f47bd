// SPDX-License-Identifier: MIT
// A window of the program: its frame, client size, first placement, background, and the
// open and close operations every window shares.
#pragma once

#include <QColor>
#include <QPoint>
#include <QPointer>
#include <QSize>
#include <QWidget>

#include <functional>
#include <optional>

class QMenuBar;
class QScreen;
class QScrollArea;

namespace controls {

enum class Frame {
    Tool, // small title bar, close button only, fixed client size
    Main, // like Tool, but an ordinary top-level window that keeps a task-bar button
    Sizeable, // ordinary frame with minimise, maximise and close; scrolls its content
};

struct FormDesign {
    const char* name; // objectName, e.g. "Form4"
    const char* caption;
    Frame frame;
    QSize size; // client size; for a sizeable window its initial outer size
    std::optional<QPoint> place; // fixed first placement; none: centred on the desktop
    QRgb background;
    QSize contents = {}; // sizeable windows: the extent of their controls
};

// The widget a window's controls are placed on.
class Client : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
};

class Form : public QWidget {
    Q_OBJECT
public:
    explicit Form(const FormDesign& design);
    ~Form() override;

    // Shows the window, restored if it was minimised, in front and active; a visible window
    // is only brought to the front. The first showing places the window; every showing fits it
    // to the screen it is on (see fitToScreen()).
    //
    // The window the pupil is in as another window opens it becomes its owner (for the window
    // system, its transient parent: the window stays above it). When this window closes, by
    // any means, and it was the front one of the program's windows, its owner is raised and
    // made active again, the focus where it was: or, where the owner has gone, the owner's
    // owner. A window opened by one that then closes goes to the closing window's owner.
    void open();
    // The window that opened this one; null for one opened from no window of the program.
    Form* owner() const { return owner_; }

    // Back in this window after a modal dialog over it (an error box, a print dialog): raised,
    // active, and the focus in `focus`, or where it was.
    void comeBack(QWidget* focus = nullptr);

    // The widget the controls are placed on, in client coordinates.
    QWidget* client() const { return client_; }
    // The window's control of that name (objectName). A window's tables name only controls it
    // has: a name it does not have, or a control of another kind, is a fault in the window's
    // description, and stops the window being built (std::logic_error), in every kind of build.
    template <class T> T* control(const char* name) const
    {
        T* found = client_->findChild<T*>(QLatin1String(name));
        if (!found)
            missingControl(name);
        return found;
    }
    // Attaches the main menu above the client area (the client keeps its size); F10 opens its
    // first menu.
    void setMenuBar(QMenuBar* menu);

    // The error box, parented to this window: a stop icon, one OK button, the message with
    // "." appended, the reason below it where there is one, and the program's title. Returns
    // when the pupil has dismissed it, with this window active again and the focus in
    // `focus` (or where it was).
    void showError(const QString& message, const QString& reason = {}, QWidget* focus = nullptr);

    Frame frame() const { return design_.frame; }
    bool placed() const { return placed_; }
    // Where a window is first put: centred on the whole desktop, or its fixed place.
    static QPoint centredOn(const QRect& desktop, const QSize& outer);
    // A window's frame moved into the available area: just enough to fit, or to its top left
    // where it is larger.
    static QPoint fitInto(const QRect& area, const QRect& frame);

    // The part of a screen the windows are fitted into: its available area, less a pixel all
    // round at a fractional scale.
    static QRect usableArea(const QScreen* screen);
    // The size the window takes with all its content in view: the design's client size, and
    // the menu above it.
    QSize wholeSize() const;
    // The smallest size at which the window still shows all it has, none of it cut: its whole
    // size less the height a part that scrolls on its own can spare (see spareHeight()); a
    // sizeable window's, the extent of its controls.
    QSize leastSize() const;
    // The height the window has given up to fit its screen (see spareHeight()).
    int heightGiven() const { return given_; }
    // Whether the content scrolls because the whole window does not fit its screen.
    bool scrolled() const;
    // The size of a window whose whole size `whole` is too large for `room` in one direction
    // or both: no larger than the room, and in a direction it fits, a scroll bar (`bar`)
    // wider or higher, for the scroll bar of the other direction.
    static QSize fitted(QSize whole, QSize room, int bar);
    // Makes the window fit the available area of its screen, its frame included: at its whole
    // size where that fits; otherwise as large as fits, its content in a scroll area that
    // follows the focus (the title bar and the close button stay on the screen). A sizeable
    // window starts no larger than fits, and scrolls anyway.
    void fitToScreen();

signals:
    // The main window was closed: the program ends.
    void mainClosed();

protected:
    // The control the focus goes to each time the window opens anew (not when it is only
    // brought to the front), its text selected as Tab selects it; none: where it was left.
    virtual QWidget* openingFocus() const { return nullptr; }
    // A window with a part that scrolls on its own (a long table, a page of text) can be made
    // lower than designed, that part lower by as much, to fit a low screen whole: the most
    // height it can spare, and its layout with `given` pixels less (0: as designed).
    virtual int spareHeight() const { return 0; }
    virtual void giveHeight(int given) { Q_UNUSED(given) }
    // Opens another window in this one's place (`open` opens it) and closes this one: the
    // other window is this one's owner's, as if opened from there.
    void giveWayTo(const std::function<void()>& open);

    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    [[noreturn]] void missingControl(const char* name) const;
    // Where the frame's top left goes, for a frame of this size.
    QPoint firstPlace(const QSize& frame) const;
    void placeFirstTime();
    void setOwner(Form* owner);
    // The content's area: the window below its menu.
    QRect contentArea() const;
    void scrollToFocus(QWidget* focus);

    FormDesign design_;
    QWidget* client_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QMenuBar* menu_ = nullptr;
    bool placed_ = false;
    bool givingWay_ = false; // in giveWayTo()
    int given_ = 0; // the height given up, as giveHeight() took it
    QPointer<Form> owner_;
    QMetaObject::Connection following_; // the focus, where the content scrolls
};

} // namespace controls

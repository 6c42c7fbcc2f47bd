// SPDX-License-Identifier: MIT
// The controls the windows are built from, each a thin layer over a Qt widget.
#pragma once

#include "controls/style.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTextLayout>

#include <memory>

namespace controls {

class Announcer;

// An opaque label: fills its rectangle with its background before drawing its text, which
// starts at the top left (or is centred line by line).
class Label : public QLabel {
    Q_OBJECT
public:
    Label(QWidget* parent, const QString& text, const TextStyle& style,
        std::optional<QRgb> background = std::nullopt);
    const TextStyle& textStyle() const { return style_; }

    // The text broken into the lines it is drawn in, each with its rectangle.
    struct Line {
        QString text;
        QRectF box; // the line's advance box, in the label's coordinates
    };
    QList<Line> lines() const;
    // The distance between the tops of two wrapped lines: 1.2 times the character height,
    // rounded up, the spacing the windows were laid out with.
    int lineHeight() const;
    // The height the wrapped text takes in the label's width.
    int textHeight() const;

    // A label whose width or height is left open sizes itself to its text, once, when it is
    // first shown (or now, with sizeToText()): as wide as its text, or wider where a slanted
    // letter reaches past it, and as high as a line of its font, or as its wrapped lines.
    void setSizedToText(bool width, bool height);
    void sizeToText();

    // Drawn in grey, as something that no longer holds.
    void setMuted(bool muted);

    // A text the window draws from several labels (a formula, "t₁ =", "Дж/(кг·°C)") is read as
    // one: this label says `spoken` for them all, and the other parts are not read on their own.
    // A label alone may be given a spoken text too, where its letters read badly.
    void readTogether(const QString& spoken, const QList<Label*>& parts);
    // The other labels this one reads with it.
    const QList<Label*>& parts() const { return parts_; }
    // The label that reads this one as part of its text; null where it reads for itself.
    const Label* readBy() const { return readBy_; }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    const QTextLayout& layout() const;

    TextStyle style_;
    QList<Label*> parts_;
    const Label* readBy_ = nullptr;
    mutable std::unique_ptr<QTextLayout> layout_;
    mutable int layoutWidth_ = -1;
    bool sizeWidth_ = false;
    bool sizeHeight_ = false;
    bool sized_ = false;
    bool muted_ = false;
};

// A single-line entry field, or a read-only result field. It holds whatever is typed or pasted,
// however long: nothing is cut.
class Edit : public QLineEdit {
    Q_OBJECT
public:
    Edit(QWidget* parent, bool readOnly);

    // Its text drawn in grey, as something that no longer holds.
    void setMuted(bool muted);

protected:
    void focusInEvent(QFocusEvent* event) override;
};

// An editable drop-down list. It reports one event, selectedRowChanged, whenever its
// selected row changes: chosen with the mouse, moved with the arrow keys, or found while
// typing, when the text becomes a row's name; and, with -1, when the text stops naming a row.
// The text names a row with spaces around it too (« Вода »), and in any case where the name
// is one row's alone.
class Picker : public QComboBox {
    Q_OBJECT
public:
    explicit Picker(QWidget* parent);

    // The row the text names; -1 for none.
    int rowNamed(const QString& text) const;

signals:
    void selectedRowChanged(int row);

private:
    void onTextEdited(const QString& text);
};

// A drop-down list to choose from, not typed in. A screen reader finds the row chosen as its
// value, and hears a new row chosen with the arrow keys while the list is closed.
class DropDown : public QComboBox {
    Q_OBJECT
public:
    explicit DropDown(QWidget* parent);

private:
    void sayChosen();
    Announcer* announcer_ = nullptr;
};

// A round option button with no caption; options sharing a parent form one group. Only the
// checked option of a group takes the focus with Tab.
class OptionButton : public QRadioButton {
    Q_OBJECT
public:
    explicit OptionButton(QWidget* parent);

signals:
    // The option went from unchecked to checked.
    void chosen();
};

enum class Fit {
    Stretch, // the picture fills the box
    Proportional, // reduced to fit with its proportions kept, at the box's top left
};

// A built-in picture made ready for a box on a screen of the given pixel density: the
// twice-as-large drawing on a dense screen where there is one, scaled once to the box.
class ScaledPicture {
public:
    ScaledPicture(const QString& name, Fit fit);
    const QString& name() const { return name_; }
    // Decoded and scaled at the first call, and again only when the box or density changes;
    // null where the picture cannot be read.
    const QImage& forBox(QSize box, qreal ratio);

private:
    QString name_;
    Fit fit_;
    QImage scaled_;
    qreal ratio_ = 0;
    QSize box_;
};

// A button pressed with the mouse: a picture of a word on a light blue plate, inside a bevel
// that sinks, and the word with it, while the button is held down. It takes no focus, unless
// its window gives it a focus policy; then it shows the focus with a dotted frame, and Space
// presses it.
class PictureButton : public QAbstractButton {
    Q_OBJECT
public:
    PictureButton(QWidget* parent, const QString& word, const QString& picture);
    const QString& pictureName() const { return face_.name(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ScaledPicture face_;
};

// A built-in picture, decoded when it is first painted.
class Image : public QWidget {
    Q_OBJECT
public:
    Image(QWidget* parent, const QString& picture, Fit fit);
    const QString& pictureName() const { return picture_.name(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ScaledPicture picture_;
};

// A panel with a raised inner and a lowered outer bevel, holding further controls.
class Panel : public QFrame {
    Q_OBJECT
public:
    Panel(QWidget* parent, QRgb colour);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace controls

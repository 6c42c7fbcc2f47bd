// SPDX-License-Identifier: MIT
#include "controls/widgets.h"

#include "controls/announcer.h"
#include "controls/jpeg.h"
#include "controls/speech.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QFocusEvent>
#include <QPainter>
#include <QStyleOption>
#include <QTextLayout>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <limits>

namespace controls {

namespace {
    void setColours(QWidget* widget, QRgb text, std::optional<QRgb> background)
    {
        QPalette palette = widget->palette();
        palette.setColor(QPalette::WindowText, QColor(text));
        if (background)
            palette.setColor(QPalette::Window, QColor(*background));
        widget->setPalette(palette);
    }

    // Draws a bevel: light on the top and left, dark on the bottom and right for a raised
    // one, the other way round for a lowered one.
    void drawBevel(QPainter& painter, QRect rect, bool raised)
    {
        const QColor light = raised ? QColor(255, 255, 255) : QColor(128, 128, 128);
        const QColor dark = raised ? QColor(128, 128, 128) : QColor(255, 255, 255);
        painter.setPen(light);
        painter.drawLine(rect.topLeft(), rect.topRight());
        painter.drawLine(rect.topLeft(), rect.bottomLeft());
        painter.setPen(dark);
        painter.drawLine(rect.bottomLeft(), rect.bottomRight());
        painter.drawLine(rect.topRight(), rect.bottomRight());
    }
} // namespace

Label::Label(
    QWidget* parent, const QString& text, const TextStyle& style, std::optional<QRgb> background)
    : QLabel(parent)
    , style_(style)
{
    // A few hundred labels are made at start-up: each is given only what it draws with. The
    // label lays out and paints its text itself, in its style's colour; its background is its
    // window's unless it has one of its own.
    setTextFormat(Qt::PlainText);
    setFont(fontFor(style));
    if (background)
        setColours(this, style.colour, background);
    setAutoFillBackground(true);
    setText(text);
}

int Label::lineHeight() const
{
    const int designed = (style_.px * 6 + 4) / 5; // ceil(1.2 × px)
    return (style_.flags & Wrap) ? std::max(designed, fontMetrics().height())
                                 : fontMetrics().height();
}

const QTextLayout& Label::layout() const
{
    // Laid out once for a text and width, then reused by every paint.
    const QString shown = text();
    if (layout_ && layoutWidth_ == width() && layout_->text() == shown)
        return *layout_;
    layout_ = std::make_unique<QTextLayout>(shown, font());
    layoutWidth_ = width();
    QTextOption option;
    if (style_.flags & Wrap)
        option.setWrapMode(QTextOption::WordWrap); // a wrapped line's trailing spaces take no room
    else {
        option.setWrapMode(QTextOption::NoWrap);
        option.setFlags(QTextOption::IncludeTrailingSpaces);
    }
    layout_->setTextOption(option);
    const QFontMetricsF metrics(font());
    const int step = lineHeight();
    // Extra spacing goes above the characters, as in the font the windows were drawn for.
    const int leading = step - fontMetrics().height();
    // A slanted first letter may reach left of its origin; keep it inside the box.
    const qreal overhang = (style_.flags & Italic) && !shown.isEmpty()
        ? std::max(0.0, -metrics.tightBoundingRect(shown.left(1)).left())
        : 0.0;
    layout_->beginLayout();
    for (int row = 0;; ++row) {
        QTextLine line = layout_->createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width());
        const qreal natural = line.naturalTextWidth();
        const qreal left = (style_.flags & Centre) ? (width() - natural) / 2.0 : 0.0;
        line.setPosition(QPointF(std::max(left, row == 0 ? overhang : 0.0), row * step + leading));
    }
    layout_->endLayout();
    return *layout_;
}

QList<Label::Line> Label::lines() const
{
    QList<Line> result;
    const QTextLayout& laid = layout();
    const qreal height = fontMetrics().height();
    for (int index = 0; index < laid.lineCount(); ++index) {
        const QTextLine line = laid.lineAt(index);
        result.append({ laid.text().mid(line.textStart(), line.textLength()),
            QRectF(line.position(), QSizeF(line.naturalTextWidth(), height)) });
    }
    return result;
}

int Label::textHeight() const
{
    const QList<Line> all = lines();
    return all.isEmpty() ? 0 : static_cast<int>(std::ceil(all.last().box.bottom()));
}

void Label::setSizedToText(bool width, bool height)
{
    sizeWidth_ = width;
    sizeHeight_ = height;
}

void Label::sizeToText()
{
    const QFontMetricsF metrics(font());
    qreal right = 0;
    for (const Line& line : lines()) {
        const qreal ink
            = line.text.trimmed().isEmpty() ? 0 : metrics.tightBoundingRect(line.text).right();
        right = std::max(right, line.box.left() + std::max(line.box.width(), ink));
    }
    const int lineOrLines = (style_.flags & Wrap) ? textHeight() : fontMetrics().height();
    resize(sizeWidth_ ? int(std::ceil(right)) : width(), sizeHeight_ ? lineOrLines : height());
}

bool Label::event(QEvent* event)
{
    // Measuring needs the font loaded: it waits until the label is about to be shown, so that
    // windows nobody opens cost nothing. (Polishing is too early: every widget is polished
    // as soon as the event loop runs, shown or not.)
    if (event->type() == QEvent::Show && (sizeWidth_ || sizeHeight_) && !sized_) {
        sized_ = true;
        sizeToText();
    }
    return QLabel::event(event);
}

void Label::setMuted(bool muted)
{
    if (muted_ == muted)
        return;
    muted_ = muted;
    update();
}

void Label::readTogether(const QString& spoken, const QList<Label*>& parts)
{
    // The parts first: a screen reader told of the new name finds them read already.
    for (Label* part : parts) {
        Q_ASSERT(part != this && part->parentWidget() == parentWidget());
        part->readBy_ = this;
    }
    parts_ = parts;
    setAccessibleName(spoken);
}

void Label::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(QColor(muted_ ? colour::Muted : style_.colour));
    layout().draw(&painter, QPointF(0, 0));
}

Edit::Edit(QWidget* parent, bool readOnly)
    : QLineEdit(parent)
{
    setReadOnly(readOnly);
    // A line edit cuts what is typed or pasted to its maximum length, with no word, and the cut
    // text may mean another number: this one keeps it all, and reading refuses an entry longer
    // than an entry holds.
    setMaxLength(std::numeric_limits<int>::max());
}

void Edit::focusInEvent(QFocusEvent* event)
{
    // Come to by Tab, a field selects its text. Qt tells a screen reader of the selection and
    // the caret as the field selects it, which is before it tells of the focus; Orca takes the
    // caret for the focus, and then says nothing of the field it came to (its name and
    // description). Here the field takes the focus first and selects its text after.
    const Qt::FocusReason reason = event->reason();
    if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason
        && reason != Qt::ShortcutFocusReason) {
        QLineEdit::focusInEvent(event);
        return;
    }
    QFocusEvent plain(event->type(), Qt::OtherFocusReason);
    QLineEdit::focusInEvent(&plain);
    QTimer::singleShot(0, this, [this] {
        if (hasFocus() && !text().isEmpty() && !hasSelectedText())
            selectAll();
    });
}

void Edit::setMuted(bool muted)
{
    QPalette shades = palette();
    shades.setColor(QPalette::Text,
        muted ? QColor(colour::Muted) : QApplication::palette(this).color(QPalette::Text));
    setPalette(shades);
}

DropDown::DropDown(QWidget* parent)
    : QComboBox(parent)
{
    connect(this, &QComboBox::currentIndexChanged, this, &DropDown::sayChosen);
}

void DropDown::sayChosen()
{
    // Orca hears of a closed list's new row only from a list it can read the selection of,
    // which Qt's is not to it: the list says the row itself. With the list open, the row the
    // highlight is on is said as it moves.
    if (systemSaysChoiceChanges() || !hasFocus() || view()->isVisible() || currentIndex() < 0)
        return;
    if (!announcer_)
        announcer_ = new Announcer(this);
    announcer_->say(currentText());
}

Picker::Picker(QWidget* parent)
    : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setMaxVisibleItems(8);
    completer()->setCompletionMode(QCompleter::InlineCompletion);
    completer()->setCaseSensitivity(Qt::CaseInsensitive);
    connect(this, &QComboBox::currentIndexChanged, this, &Picker::selectedRowChanged);
    connect(lineEdit(), &QLineEdit::textEdited, this, &Picker::onTextEdited);
    // Inline completion changes the text without textEdited; follow every change.
    connect(lineEdit(), &QLineEdit::textChanged, this, &Picker::onTextEdited);
}

int Picker::rowNamed(const QString& text) const
{
    const QString name = text.trimmed();
    if (name.isEmpty())
        return -1;
    // In any case where only one row has that name; in its own case where several do.
    int found = -1;
    for (int row = 0; row < count(); ++row) {
        const QString item = itemText(row);
        if (item == name)
            return row;
        if (item.compare(name, Qt::CaseInsensitive) == 0)
            found = found == -1 ? row : -2;
    }
    return std::max(found, -1);
}

void Picker::onTextEdited(const QString& text)
{
    // A row is selected while the text is its name, and none while the text names no row.
    const int row = rowNamed(text);
    if (row == currentIndex())
        return;
    // Selecting the row would rewrite the text and lose the completion's selection; keep
    // what the pupil sees exactly as it is.
    QLineEdit* edit = lineEdit();
    const QString shown = edit->text();
    const int cursor = edit->cursorPosition();
    const int selectionStart = edit->selectionStart();
    const int selectionLength = edit->selectionLength();
    {
        const QSignalBlocker blockEdit(edit);
        setCurrentIndex(row);
        edit->setText(shown);
        if (selectionStart >= 0)
            edit->setSelection(selectionStart, selectionLength);
        else
            edit->setCursorPosition(cursor);
    }
}

OptionButton::OptionButton(QWidget* parent)
    : QRadioButton(parent)
{
    setFocusPolicy(Qt::ClickFocus);
    connect(this, &QAbstractButton::toggled, this, [this](bool checked) {
        setFocusPolicy(checked ? Qt::StrongFocus : Qt::ClickFocus);
        if (checked)
            emit chosen();
    });
}

ScaledPicture::ScaledPicture(const QString& name, Fit fit)
    : name_(name)
    , fit_(fit)
{
}

const QImage& ScaledPicture::forBox(QSize box, qreal ratio)
{
    if (!scaled_.isNull() && ratio_ == ratio && box_ == box)
        return scaled_;
    const QString dense = ratio > 1.0 ? QStringLiteral("@2x") : QString();
    // A picture drawn for this box, where there is one; otherwise the picture itself, the
    // twice-as-large drawing on a dense screen.
    QImage image = picture(QStringLiteral(":/pictures/%1-%2x%3%4.jpg")
                               .arg(name_)
                               .arg(box.width())
                               .arg(box.height())
                               .arg(dense));
    if (image.isNull() && ratio > 1.0)
        image = picture(QStringLiteral(":/pictures/%1@2x.jpg").arg(name_));
    if (image.isNull())
        image = picture(QStringLiteral(":/pictures/%1.jpg").arg(name_));
    if (image.isNull()) {
        scaled_ = QImage();
        return scaled_;
    }
    QSize target = box;
    if (fit_ == Fit::Proportional)
        target = image.size().scaled(target, Qt::KeepAspectRatio);
    // A picture drawn for the box at this density is used as it is.
    scaled_ = image.size() == target * ratio
        ? image
        : image.scaled(target * ratio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    scaled_.setDevicePixelRatio(ratio);
    ratio_ = ratio;
    box_ = box;
    return scaled_;
}

PictureButton::PictureButton(QWidget* parent, const QString& word, const QString& picture)
    : QAbstractButton(parent)
    , face_(picture, Fit::Stretch)
{
    setText(word);
    setFocusPolicy(Qt::NoFocus);
    setAccessibleName(word);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QRect plate = rect();
    const bool down = isDown();
    // While pressed, the plate's face moves a pixel down and right.
    painter.fillRect(plate, QColor(colour::Plate));
    painter.drawImage(
        QPointF(down ? 1 : 0, down ? 1 : 0), face_.forBox(size(), devicePixelRatioF()));
    // Two-pixel bevel, sunken while pressed.
    drawBevel(painter, plate, !down);
    drawBevel(painter, plate.adjusted(1, 1, -1, -1), !down);
    // A button the keyboard reaches shows the focus with a dotted frame inside the bevel.
    if (hasFocus()) {
        painter.setPen(QPen(QColor(colour::WindowText), 1, Qt::DotLine));
        painter.drawRect(plate.adjusted(3, 3, -4, -4));
    }
}

Image::Image(QWidget* parent, const QString& picture, Fit fit)
    : QWidget(parent)
    , picture_(picture, fit)
{
    setAttribute(Qt::WA_OpaquePaintEvent, fit == Fit::Stretch);
}

void Image::paintEvent(QPaintEvent*)
{
    // The picture is scaled once for the box and kept; repaints only copy it.
    const QImage& scaled = picture_.forBox(size(), devicePixelRatioF());
    if (scaled.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(QPointF(0, 0), scaled);
}

Panel::Panel(QWidget* parent, QRgb colour)
    : QFrame(parent)
{
    setColours(this, colour::WindowText, colour);
    setAutoFillBackground(true);
}

void Panel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect outer = rect().adjusted(0, 0, -1, -1);
    drawBevel(painter, outer, false); // lowered outer bevel
    drawBevel(painter, outer.adjusted(1, 1, -1, -1), true); // raised inner bevel
}

} // namespace controls

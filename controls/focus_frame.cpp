// SPDX-License-Identifier: MIT
#include "controls/focus_frame.h"

#include "controls/style.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QPainter>
#include <QProxyStyle>
#include <QScrollArea>

namespace controls {

namespace {
    // The room the frame takes round the control, which a focus frame asks its style for.
    class FrameRoom : public QProxyStyle {
    public:
        int pixelMetric(
            PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
        {
            if (metric == PM_FocusFrameHMargin || metric == PM_FocusFrameVMargin)
                return FocusFrame::Gap + FocusFrame::Width;
            return QProxyStyle::pixelMetric(metric, option, widget);
        }
        // Above the control's neighbours, which a frame round it would otherwise go under.
        int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
            QStyleHintReturn* returned) const override
        {
            if (hint == SH_FocusFrame_AboveWidget)
                return 1;
            return QProxyStyle::styleHint(hint, option, widget, returned);
        }
    };
    QStyle* frameRoom()
    {
        static QStyle* const style = new FrameRoom; // for the program's life
        return style;
    }
} // namespace

FocusFrame::FocusFrame(QWidget* window)
    : QFocusFrame(window)
    , window_(window)
{
    setObjectName(QStringLiteral("FocusFrame"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setStyle(frameRoom());
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        // Drawn only while the window has the keyboard; it stays on the control the focus
        // comes back to.
        if (now && now->window() == window_)
            follow(now);
        update();
    });
}

QWidget* FocusFrame::markedFor(QWidget* focus) const
{
    if (!focus)
        return nullptr;
    QWidget* parent = focus->parentWidget();
    if (parent && (qobject_cast<QComboBox*>(parent) || qobject_cast<QAbstractSpinBox*>(parent)))
        return parent;
    // A window that scrolls takes the focus itself to scroll: nothing to frame within it.
    if (qobject_cast<QScrollArea*>(focus) && focus->parentWidget() == window_)
        return nullptr;
    return focus;
}

void FocusFrame::follow(QWidget* focus)
{
    QWidget* marked = markedFor(focus);
    setWidget(marked);
    if (marked)
        show();
    else
        hide();
}

bool FocusFrame::marking() const
{
    const QWidget* marked = widget();
    const QWidget* focus = window_->focusWidget();
    return marked && focus && window_->isActiveWindow()
        && (marked == focus || marked->isAncestorOf(focus));
}

void FocusFrame::paintEvent(QPaintEvent*)
{
    if (!marking())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QRect control(widget()->mapTo(parentWidget(), QPoint(0, 0)) - pos(), widget()->size());
    QRegion ring(control.adjusted(-Gap - Width, -Gap - Width, Gap + Width, Gap + Width));
    ring -= QRegion(control.adjusted(-Gap, -Gap, Gap, Gap));
    for (const QRect& part : ring)
        painter.fillRect(part, QColor(colour::Navy));
}

} // namespace controls

// SPDX-License-Identifier: MIT
#include "controls/graph.h"

#include "controls/style.h"
#include "controls/text.h"
#include "physics/textbook.h"

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLineF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace controls {

namespace {

    QString number(double value)
    {
        // −0 as a tick of the axis is 0.
        return fromUtf8(physics::TextbookNumber(std::abs(value) < 1e-12 ? 0.0 : value));
    }

    // A step of 1, 2 or 5 times a power of ten that cuts `range` into about `parts` parts.
    double niceStep(double range, int parts)
    {
        const double raw = range / parts;
        const double power = std::pow(10.0, std::floor(std::log10(raw)));
        const double ratio = raw / power;
        return (ratio < 1.5 ? 1 : ratio < 3 ? 2 : ratio < 7 ? 5 : 10) * power;
    }

    // The axis from `low` to `high` on whole steps, with room past an end a corner is close to.
    void fitAxis(
        double low, double high, int parts, bool fromZero, double& from, double& to, double& step)
    {
        if (high - low < 1e-9) {
            const double room = std::max(1.0, std::abs(high) * 0.1);
            low -= fromZero ? 0 : room;
            high += room;
        }
        step = niceStep(high - low, parts);
        from = fromZero ? low : std::floor(low / step + 1e-9) * step;
        to = std::ceil(high / step - 1e-9) * step;
        if (!fromZero && low - from < step * 0.25)
            from -= step;
        if (to - high < step * 0.25)
            to += step;
    }

    double xOf(const physics::HeatingGraph& graph, GraphAxis axis, const physics::GraphCorner& at)
    {
        if (axis == GraphAxis::Time && graph.timed)
            return std::abs(at.time) / graph.timeUnit;
        return std::abs(at.heat) / graph.heatUnit;
    }

    QFont graphFont(qreal px, bool bold = false)
    {
        QFont font(familyName(Family::Sans));
        font.setPixelSize(std::max(1, int(std::lround(px))));
        font.setBold(bold);
        return font;
    }

    // The unit of an axis name "Q, кДж": what follows its comma.
    QString unitOf(const std::string& axisName)
    {
        const QString name = fromUtf8(axisName);
        const qsizetype comma = name.lastIndexOf(QLatin1String(", "));
        return comma < 0 ? QString() : name.mid(comma + 2);
    }

    // "t" with the subscript "пл" or "кип", then the rest: the name of a point on its line.
    void drawPointName(QPainter& painter, QPointF at, const QString& subscript, const QString& rest,
        qreal px, const QColor& colour)
    {
        painter.setPen(colour);
        painter.setFont(graphFont(px, true));
        const QFontMetricsF big(painter.font(), painter.device());
        painter.drawText(at, QStringLiteral("t"));
        at.rx() += big.horizontalAdvance(QStringLiteral("t"));
        painter.setFont(graphFont(px * 0.7, true));
        const QFontMetricsF small(painter.font(), painter.device());
        painter.drawText(at + QPointF(0, px * 0.25), subscript);
        at.rx() += small.horizontalAdvance(subscript) + px * 0.15;
        painter.setFont(graphFont(px, true));
        painter.drawText(at, rest);
    }

    // The state a stage heats or cools, told by the changes around it: the stage before melting
    // heats the solid, the one after it the liquid, and so on. A change's colour is its own.
    physics::State stateOf(const physics::HeatingGraph& graph, std::size_t stage)
    {
        using physics::StageKind;
        using physics::State;
        for (std::size_t next = stage + 1; next < graph.stages.size(); ++next) {
            switch (graph.stages[next].kind) {
            case StageKind::Melting:
                return State::Solid;
            case StageKind::Solidifying:
            case StageKind::Boiling:
                return State::Liquid;
            case StageKind::Condensing:
                return State::Vapour;
            case StageKind::Heating:
            case StageKind::Cooling:
                break;
            }
        }
        for (std::size_t before = stage; before-- > 0;) {
            switch (graph.stages[before].kind) {
            case StageKind::Melting:
            case StageKind::Condensing:
                return State::Liquid;
            case StageKind::Solidifying:
                return State::Solid;
            case StageKind::Boiling:
                return State::Vapour;
            case StageKind::Heating:
            case StageKind::Cooling:
                break;
            }
        }
        return State::Liquid;
    }
} // namespace

QColor stageColour(physics::StageKind kind, physics::State state)
{
    using physics::StageKind;
    switch (kind) {
    case StageKind::Melting:
    case StageKind::Solidifying:
        return QColor(210, 110, 0);
    case StageKind::Boiling:
    case StageKind::Condensing:
        return QColor(200, 0, 0);
    case StageKind::Heating:
    case StageKind::Cooling:
        break;
    }
    switch (state) {
    case physics::State::Solid:
        return QColor(0, 80, 200);
    case physics::State::Liquid:
        return QColor(0, 130, 60);
    case physics::State::Vapour:
        return QColor(140, 0, 160);
    }
    return QColor(colour::Black);
}

QColor stageColour(const physics::HeatingGraph& graph, std::size_t stage)
{
    return stageColour(graph.stages[stage].kind, stateOf(graph, stage));
}

qreal graphTextPx(qreal width) { return std::clamp(width / 34.0, 10.0, 20.0); }

QString legendRow(const physics::HeatingGraph& graph, std::size_t stage)
{
    const physics::GraphStage& of = graph.stages[stage];
    return QStringLiteral("%1 — %2, %3 %4")
        .arg(stage + 1)
        .arg(fromUtf8(of.label),
            fromUtf8(physics::TextbookNumber(physics::HeatInUnit(graph, std::abs(of.heat)))),
            unitOf(graph.heatAxis));
}

GraphLayout layOutGraph(const physics::HeatingGraph& graph, GraphAxis axis, const QRectF& area,
    qreal textPx, QPainter& painter)
{
    GraphLayout layout;
    const QFontMetricsF metrics(graphFont(textPx), painter.device());
    layout.lineHeight = metrics.height();
    if (graph.corners.empty())
        return layout;

    double xHigh = 0;
    double yLow = graph.corners.front().t;
    double yHigh = yLow;
    for (const physics::GraphCorner& corner : graph.corners) {
        xHigh = std::max(xHigh, xOf(graph, axis, corner));
        yLow = std::min(yLow, corner.t);
        yHigh = std::max(yHigh, corner.t);
    }
    fitAxis(0, xHigh, 5, true, layout.xFrom, layout.xTo, layout.xStep);
    fitAxis(yLow, yHigh, 6, false, layout.yFrom, layout.yTo, layout.yStep);

    // The widest number of the temperature axis makes the room on its left.
    qreal labels = 0;
    for (double y = layout.yFrom; y <= layout.yTo + layout.yStep * 1e-6; y += layout.yStep)
        labels = std::max(labels, metrics.horizontalAdvance(number(y)));
    const qreal line = layout.lineHeight;
    const qreal left = area.left() + line * 0.4 + labels + line * 0.5;
    // Room for the last number of the horizontal axis and the arrow.
    const qreal right = area.right()
        - std::max(line, metrics.horizontalAdvance(number(layout.xTo)) / 2 + line * 0.3);
    const qreal top = area.top() + line * 1.8;
    const qreal legendHeight = line * (qreal(graph.stages.size()) + 0.3);
    const qreal bottom = area.bottom() - legendHeight - line * 2.6;
    layout.plot = QRectF(QPointF(left, top), QPointF(right, std::max(top + line, bottom)));

    const auto place = [&](double x, double t) {
        return QPointF(layout.plot.left()
                + (x - layout.xFrom) / (layout.xTo - layout.xFrom) * layout.plot.width(),
            layout.plot.bottom()
                - (t - layout.yFrom) / (layout.yTo - layout.yFrom) * layout.plot.height());
    };
    for (const physics::GraphCorner& corner : graph.corners)
        layout.corners.push_back(place(xOf(graph, axis, corner), corner.t));
    qreal rowTop = area.bottom() - legendHeight + line * 0.3;
    for (std::size_t at = 0; at < graph.stages.size(); ++at) {
        layout.legend.emplace_back(area.left() + line, rowTop, area.width() - 2 * line, line);
        rowTop += line;
    }
    return layout;
}

void paintGraph(QPainter& painter, const physics::HeatingGraph& graph, GraphAxis axis,
    const QRectF& area, qreal textPx)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(area, Qt::white);
    const GraphLayout layout = layOutGraph(graph, axis, area, textPx, painter);
    if (layout.corners.empty()) {
        painter.restore();
        return;
    }
    const QRectF& plot = layout.plot;
    const qreal line = layout.lineHeight;
    const qreal pen = std::max(1.0, textPx / 12.0);
    const QFont font = graphFont(textPx);
    painter.setFont(font);
    const QFontMetricsF metrics(font, painter.device());
    const QColor ink(colour::Black);
    const QColor grid(215, 215, 215);

    const auto yOf = [&](double t) {
        return plot.bottom() - (t - layout.yFrom) / (layout.yTo - layout.yFrom) * plot.height();
    };
    const auto xAt = [&](double x) {
        return plot.left() + (x - layout.xFrom) / (layout.xTo - layout.xFrom) * plot.width();
    };

    // The points of change, whose numbers stand on the axis in their colour: the plain numbers
    // too near them give way.
    struct Mark {
        double t;
        QString subscript;
        QColor colour;
    };
    std::vector<Mark> marks;
    if (graph.melting)
        marks.push_back({ *graph.melting, QStringLiteral("пл"),
            stageColour(physics::StageKind::Melting, physics::State::Solid) });
    if (graph.boiling)
        marks.push_back({ *graph.boiling, QStringLiteral("кип"),
            stageColour(physics::StageKind::Boiling, physics::State::Liquid) });
    const auto nearMark = [&](double t) {
        return std::any_of(marks.begin(), marks.end(),
            [&](const Mark& mark) { return std::abs(yOf(mark.t) - yOf(t)) < line * 0.9; });
    };

    // The grid and the numbers of both axes.
    painter.setPen(QPen(grid, pen * 0.7));
    for (double y = layout.yFrom; y <= layout.yTo + layout.yStep * 1e-6; y += layout.yStep) {
        const qreal at = yOf(y);
        painter.setPen(QPen(grid, pen * 0.7));
        painter.drawLine(QPointF(plot.left(), at), QPointF(plot.right(), at));
        if (nearMark(y))
            continue;
        painter.setPen(ink);
        const QString text = number(y);
        painter.drawText(
            QRectF(area.left(), at - line / 2, plot.left() - area.left() - line * 0.35, line),
            Qt::AlignRight | Qt::AlignVCenter, text);
    }
    for (double x = layout.xFrom; x <= layout.xTo + layout.xStep * 1e-6; x += layout.xStep) {
        const qreal at = xAt(x);
        painter.setPen(QPen(grid, pen * 0.7));
        painter.drawLine(QPointF(at, plot.top()), QPointF(at, plot.bottom()));
        painter.setPen(ink);
        const qreal width = layout.xStep / (layout.xTo - layout.xFrom) * plot.width();
        painter.drawText(QRectF(at - width / 2, plot.bottom() + line * 0.2, width, line),
            Qt::AlignHCenter | Qt::AlignTop, number(x));
    }

    // The points of change: dashed across, named at the left, their numbers on the axis.
    for (const Mark& mark : marks) {
        const qreal at = yOf(mark.t);
        QPen dashed(mark.colour, pen);
        dashed.setStyle(Qt::DashLine);
        painter.setPen(dashed);
        painter.drawLine(QPointF(plot.left(), at), QPointF(plot.right(), at));
        painter.setFont(graphFont(textPx, true));
        painter.setPen(mark.colour);
        painter.drawText(
            QRectF(area.left(), at - line / 2, plot.left() - area.left() - line * 0.35, line),
            Qt::AlignRight | Qt::AlignVCenter, number(mark.t));
        // Its name under the line at the right end, where a graph of heating leaves room.
        const QString rest = QStringLiteral(" = %1 °C").arg(number(mark.t));
        painter.setFont(graphFont(textPx * 0.9, true));
        const qreal wide = QFontMetricsF(painter.font(), painter.device()).horizontalAdvance(rest)
            + QFontMetricsF(graphFont(textPx * 0.63, true), painter.device())
                  .horizontalAdvance(mark.subscript)
            + textPx * 1.0;
        drawPointName(painter, QPointF(plot.right() - wide, at + line * 0.85), mark.subscript, rest,
            textPx * 0.9, mark.colour);
        painter.setFont(font);
    }

    // The axes, with arrows, and their names at their ends.
    painter.setPen(QPen(ink, pen * 1.3));
    painter.drawLine(plot.bottomLeft(), QPointF(plot.left(), plot.top() - line * 0.8));
    painter.drawLine(plot.bottomLeft(), QPointF(plot.right() + line * 0.6, plot.bottom()));
    const qreal head = line * 0.35;
    QPainterPath arrows;
    const QPointF up(plot.left(), plot.top() - line * 0.8);
    arrows.moveTo(up + QPointF(-head / 2, head));
    arrows.lineTo(up);
    arrows.lineTo(up + QPointF(head / 2, head));
    const QPointF along(plot.right() + line * 0.6, plot.bottom());
    arrows.moveTo(along + QPointF(-head, -head / 2));
    arrows.lineTo(along);
    arrows.lineTo(along + QPointF(-head, head / 2));
    painter.drawPath(arrows);
    painter.setFont(graphFont(textPx, true));
    painter.drawText(QRectF(plot.left() + line * 0.4, area.top(), plot.width(), line * 1.2),
        Qt::AlignLeft | Qt::AlignVCenter, fromUtf8(graph.temperatureAxis));
    const std::string& across
        = axis == GraphAxis::Time && graph.timed ? graph.timeAxis : graph.heatAxis;
    painter.drawText(QRectF(plot.left(), plot.bottom() + line * 1.2, plot.width(), line * 1.2),
        Qt::AlignRight | Qt::AlignVCenter, fromUtf8(across));

    // The stages, each in its colour, its number beside its middle; the corners as dots.
    for (std::size_t at = 0; at < graph.stages.size(); ++at) {
        const physics::GraphStage& stage = graph.stages[at];
        if (stage.from >= layout.corners.size() || stage.to >= layout.corners.size())
            continue;
        const QColor colour = stageColour(graph, at);
        painter.setPen(QPen(colour, pen * 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        QPolygonF polyline;
        for (std::size_t corner = stage.from; corner <= stage.to; ++corner)
            polyline << layout.corners[corner];
        painter.drawPolyline(polyline);

        const QPointF a = layout.corners[stage.from];
        const QPointF b = layout.corners[stage.to];
        const QPointF middle = (a + b) / 2;
        QPointF normal(b.y() - a.y(), a.x() - b.x());
        const qreal length = std::hypot(normal.x(), normal.y());
        normal = length > 0 ? normal / length : QPointF(0, -1);
        if (normal.y() > 0)
            normal = -normal;
        const qreal radius = line * 0.55;
        // Above the line; where the axes leave no room there, below it.
        const auto inPlot = [&](QPointF centre) {
            return QPointF(std::clamp(centre.x(), plot.left() + radius, plot.right() - radius),
                std::clamp(centre.y(), plot.top() + radius, plot.bottom() - radius));
        };
        QPointF centre = middle + normal * (radius + pen * 3);
        if (QLineF(inPlot(centre), centre).length() > pen)
            centre = middle - normal * (radius + pen * 3);
        centre = inPlot(centre);
        painter.setPen(QPen(colour, pen));
        painter.setBrush(Qt::white);
        painter.drawEllipse(centre, radius, radius);
        painter.setBrush(Qt::NoBrush);
        painter.setFont(graphFont(textPx * 0.9, true));
        painter.drawText(QRectF(centre.x() - radius, centre.y() - radius, radius * 2, radius * 2),
            Qt::AlignCenter, QString::number(at + 1));

        // Its row of the legend, with a stroke of its colour.
        const QRectF row = layout.legend[at];
        painter.setPen(QPen(colour, pen * 3, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(row.left(), row.center().y()),
            QPointF(row.left() + line * 1.2, row.center().y()));
        painter.setPen(ink);
        painter.setFont(font);
        painter.drawText(row.adjusted(line * 1.6, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
            metrics.elidedText(legendRow(graph, at), Qt::ElideRight, row.width() - line * 1.6));
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    for (const QPointF& corner : layout.corners)
        painter.drawEllipse(corner, pen * 2, pen * 2);
    painter.restore();
}

QImage graphPicture(const physics::HeatingGraph& graph, GraphAxis axis, QSize size, qreal scale)
{
    QImage image(size * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    QPainter painter(&image);
    paintGraph(
        painter, graph, axis, QRectF(QPointF(0, 0), QSizeF(size)), graphTextPx(size.width()));
    return image;
}

Graph::Graph(QWidget* parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Graph::setGraph(const physics::HeatingGraph& graph)
{
    graph_ = graph;
    update();
}

void Graph::setAxis(GraphAxis axis)
{
    axis_ = axis;
    update();
}

QImage Graph::picture() const { return graphPicture(graph_, axis_, size(), 2); }

void Graph::copy()
{
    QApplication::clipboard()->setImage(picture());
    emit copied();
}

void Graph::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Where the keyboard is, the window's focus frame shows.
    paintGraph(painter, graph_, axis_, QRectF(rect()), graphTextPx(width()));
}

void Graph::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Copy) && !empty()) {
        copy();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace controls

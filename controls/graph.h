// SPDX-License-Identifier: MIT
// The graph of heating or cooling, drawn with QPainter from the core's data
// (physics/heating_graph.h): the temperature against the heat received, or against the time of
// a heater of a given power; each stage a line of its own colour with its number, and under the
// graph the legend of the numbers; the melting and boiling points dashed across it and marked on
// the temperature axis; both axes with their names and units. The same drawing serves the
// screen at any scale, a printed or PDF page and a picture on the clipboard.
#pragma once

#include "physics/heating_graph.h"

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QString>
#include <QWidget>

#include <vector>

class QPainter;

namespace controls {

// What the horizontal axis counts.
enum class GraphAxis { Heat, Time };

// The colour of a stage: each state heated or cooled in a colour of its own, melting and
// solidifying in another, boiling and condensing in a third.
QColor stageColour(physics::StageKind kind, physics::State state);
// The colour the graph draws its stage in: a stage heated or cooled takes its state from the
// changes around it (before melting, the solid; after it, the liquid).
QColor stageColour(const physics::HeatingGraph& graph, std::size_t stage);

// Where the drawing puts things, in the painter's logical units.
struct GraphLayout {
    QRectF plot; // the area inside the axes
    std::vector<QPointF> corners; // the graph's corners, in order
    double xFrom = 0, xTo = 1, xStep = 1; // the horizontal axis, in its unit
    double yFrom = 0, yTo = 1, yStep = 1; // the temperature axis, °C
    std::vector<QRectF> legend; // a row of the legend per stage
    double lineHeight = 0;
};

// The layout of the graph in `area` with letters `textPx` high. A graph with no corners has an
// empty plot.
GraphLayout layOutGraph(const physics::HeatingGraph& graph, GraphAxis axis, const QRectF& area,
    qreal textPx, QPainter& painter);
// Draws the graph into `area`, on white.
void paintGraph(QPainter& painter, const physics::HeatingGraph& graph, GraphAxis axis,
    const QRectF& area, qreal textPx);
// The graph as a picture `size` logical pixels large, `scale` device pixels to one.
QImage graphPicture(
    const physics::HeatingGraph& graph, GraphAxis axis, QSize size, qreal scale = 2);
// The letters' height a graph of that width is drawn with, in its logical units.
qreal graphTextPx(qreal width);
// The legend's row of a stage: "1 — нагрівання льоду, 10,5 кДж".
QString legendRow(const physics::HeatingGraph& graph, std::size_t stage);

// The graph as a control: drawn to fit itself, reached by Tab, copied as a picture by Ctrl+C.
// What a screen reader says of it is its window's to give (the table of its corners).
class Graph : public QWidget {
    Q_OBJECT
public:
    explicit Graph(QWidget* parent = nullptr);

    void setGraph(const physics::HeatingGraph& graph);
    const physics::HeatingGraph& graph() const { return graph_; }
    void setAxis(GraphAxis axis);
    GraphAxis axis() const { return axis_; }
    bool empty() const { return graph_.corners.empty(); }

    // The graph as a picture, twice the control's size.
    QImage picture() const;
    // Puts the picture on the clipboard.
    void copy();

signals:
    void copied();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    physics::HeatingGraph graph_;
    GraphAxis axis_ = GraphAxis::Heat;
};

} // namespace controls

// SPDX-License-Identifier: MIT
// The graph of heating as the graph unit draws it: where its corners, axes and legend fall in any
// area, each stage in its colour where it is drawn, at 1× and 2×, and the picture it copies.
#include "controls/graph.h"

#include <QApplication>
#include <QClipboard>
#include <QPainter>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

#include <cmath>

using namespace Qt::StringLiterals;
using controls::GraphAxis;
using physics::StageKind;

Q_DECLARE_METATYPE(physics::HeatingGraph)
Q_DECLARE_METATYPE(controls::GraphAxis)

namespace {

// A graph laid out by hand: corners (heat in J, t in °C) and the kinds of the stages between
// them; a heater of 1 kW gives the time of each corner.
physics::HeatingGraph graphOf(std::vector<std::pair<double, double>> corners,
    std::vector<std::pair<StageKind, const char*>> stages, std::optional<double> melting,
    std::optional<double> boiling)
{
    physics::HeatingGraph graph;
    for (const auto& [heat, t] : corners)
        graph.corners.push_back({ heat, std::abs(heat) / 1000, t });
    for (std::size_t at = 0; at < stages.size(); ++at)
        graph.stages.push_back({ stages[at].first, stages[at].second, at, at + 1,
            corners[at + 1].first - corners[at].first });
    graph.cooling = !corners.empty() && corners.back().first < 0;
    graph.timed = true;
    graph.melting = melting;
    graph.boiling = boiling;
    graph.temperatureAxis = "t, °C";
    graph.heatAxis = "Q, кДж";
    graph.timeAxis = "τ, хв";
    graph.heatUnit = 1000;
    graph.timeUnit = 60;
    return graph;
}

// 0,5 kg of ice from −10 °C to water at 20 °C: c = 2100 and 4200 J/(kg·°C), λ = 332 kJ/kg.
physics::HeatingGraph iceToWater()
{
    return graphOf({ { 0, -10 }, { 10500, 0 }, { 176500, 0 }, { 218500, 20 } },
        { { StageKind::Heating, "нагрівання льоду" }, { StageKind::Melting, "плавлення льоду" },
            { StageKind::Heating, "нагрівання води" } },
        0, std::nullopt);
}

// 1 kg of ice from −20 °C to steam at 110 °C: every stage of water.
physics::HeatingGraph iceToSteam()
{
    return graphOf({ { 0, -20 }, { 42000, 0 }, { 374000, 0 }, { 794000, 100 }, { 3094000, 100 },
                       { 3114000, 110 } },
        { { StageKind::Heating, "нагрівання льоду" }, { StageKind::Melting, "плавлення льоду" },
            { StageKind::Heating, "нагрівання води" }, { StageKind::Boiling, "кипіння води" },
            { StageKind::Heating, "нагрівання пари" } },
        0, 100);
}

// 0,2 kg of steam at 100 °C condensed and the water cooled to 40 °C.
physics::HeatingGraph steamCondensed()
{
    return graphOf({ { 0, 100 }, { -460000, 100 }, { -510400, 40 } },
        { { StageKind::Condensing, "конденсація пари" },
            { StageKind::Cooling, "охолодження води" } },
        std::nullopt, 100);
}

// Only melting, at one temperature: the temperature axis still has a height.
physics::HeatingGraph leadMelted()
{
    return graphOf({ { 0, 327 }, { 12500, 327 } }, { { StageKind::Melting, "плавлення свинцю" } },
        327, std::nullopt);
}

QColor colourAt(const QImage& image, QPointF logical)
{
    const qreal scale = image.devicePixelRatio();
    return image.pixelColor(QPoint(int(logical.x() * scale), int(logical.y() * scale)));
}

} // namespace

class GraphTest : public QObject {
    Q_OBJECT
private slots:
    void layout_data();
    void layout();
    void stagesInTheirColours_data();
    void stagesInTheirColours();
    void legendSaysEachStage();
    void copiedAsAPicture();
};

void GraphTest::layout_data()
{
    QTest::addColumn<physics::HeatingGraph>("graph");
    QTest::addColumn<GraphAxis>("axis");
    QTest::addColumn<QSize>("size");
    for (const auto& [name, graph] :
        { std::pair { "ice to water", iceToWater() }, std::pair { "ice to steam", iceToSteam() },
            std::pair { "steam condensed", steamCondensed() },
            std::pair { "lead melted", leadMelted() } })
        for (const QSize size : { QSize(320, 240), QSize(560, 420), QSize(1400, 1000) })
            for (const GraphAxis axis : { GraphAxis::Heat, GraphAxis::Time })
                QTest::addRow("%s, %dx%d, %s", name, size.width(), size.height(),
                    axis == GraphAxis::Heat ? "heat" : "time")
                    << graph << axis << size;
}

// The corners lie inside the axes, left to right as the heat (or time) grows, the first on the
// temperature axis; the axes reach past every corner on whole steps; a stage of change is level;
// the legend lies under the axes, inside the area.
void GraphTest::layout()
{
    QFETCH(physics::HeatingGraph, graph);
    QFETCH(GraphAxis, axis);
    QFETCH(QSize, size);
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    const QRectF area(QPointF(0, 0), QSizeF(size));
    const controls::GraphLayout layout
        = controls::layOutGraph(graph, axis, area, controls::graphTextPx(size.width()), painter);
    QVERIFY(area.contains(layout.plot));
    QVERIFY(layout.plot.width() > size.width() / 2);
    QVERIFY(layout.plot.height() > size.height() / 4);
    QCOMPARE(layout.corners.size(), graph.corners.size());
    QCOMPARE(layout.corners.front().x(), layout.plot.left());
    const QRectF inside = layout.plot.adjusted(-0.01, -0.01, 0.01, 0.01);
    for (std::size_t at = 0; at < layout.corners.size(); ++at) {
        QVERIFY2(inside.contains(layout.corners[at]), qPrintable(QString::number(at)));
        if (at > 0)
            QVERIFY(layout.corners[at].x() > layout.corners[at - 1].x());
    }
    for (const physics::GraphStage& stage : graph.stages) {
        const bool change = stage.kind != StageKind::Heating && stage.kind != StageKind::Cooling;
        if (change)
            QCOMPARE(layout.corners[stage.to].y(), layout.corners[stage.from].y());
        else
            QVERIFY(layout.corners[stage.to].y() != layout.corners[stage.from].y());
    }
    double lowest = graph.corners.front().t, highest = lowest, farthest = 0;
    for (const physics::GraphCorner& corner : graph.corners) {
        lowest = std::min(lowest, corner.t);
        highest = std::max(highest, corner.t);
        farthest = std::max(
            farthest, axis == GraphAxis::Heat ? std::abs(corner.heat) / 1000 : corner.time / 60);
    }
    QCOMPARE(layout.xFrom, 0.0);
    QVERIFY(layout.xTo >= farthest);
    QVERIFY(layout.yFrom < lowest && layout.yTo > highest);
    for (const auto& [from, to, step] : { std::tuple { layout.xFrom, layout.xTo, layout.xStep },
             std::tuple { layout.yFrom, layout.yTo, layout.yStep } }) {
        const double steps = (to - from) / step;
        QVERIFY2(std::abs(steps - std::round(steps)) < 1e-6 && steps >= 2 && steps <= 10,
            qPrintable(QString::number(steps)));
        // 1, 2 or 5 times a power of ten.
        const double mantissa = step / std::pow(10.0, std::floor(std::log10(step) + 1e-9));
        QVERIFY2(std::abs(mantissa - 1) < 1e-6 || std::abs(mantissa - 2) < 1e-6
                || std::abs(mantissa - 5) < 1e-6,
            qPrintable(QString::number(step)));
    }
    QCOMPARE(layout.legend.size(), graph.stages.size());
    for (const QRectF& row : layout.legend) {
        QVERIFY(area.contains(row));
        QVERIFY(row.top() > layout.plot.bottom() + layout.lineHeight);
    }
}

void GraphTest::stagesInTheirColours_data()
{
    QTest::addColumn<physics::HeatingGraph>("graph");
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<QStringList>("colours"); // by stage
    const QString solid = controls::stageColour(StageKind::Heating, physics::State::Solid).name();
    const QString liquid = controls::stageColour(StageKind::Heating, physics::State::Liquid).name();
    const QString vapour = controls::stageColour(StageKind::Heating, physics::State::Vapour).name();
    const QString melting = controls::stageColour(StageKind::Melting, physics::State::Solid).name();
    const QString boiling
        = controls::stageColour(StageKind::Boiling, physics::State::Liquid).name();
    for (const qreal scale : { 1.0, 2.0 }) {
        QTest::addRow("ice to steam at %g", scale)
            << iceToSteam() << scale << QStringList { solid, melting, liquid, boiling, vapour };
        QTest::addRow("steam condensed at %g", scale)
            << steamCondensed() << scale << QStringList { boiling, liquid };
    }
    // Five colours, none twice.
    QCOMPARE(QSet<QString>({ solid, liquid, vapour, melting, boiling }).size(), 5);
}

// Each stage is drawn in its colour, the state it heats told by the changes around it.
void GraphTest::stagesInTheirColours()
{
    QFETCH(physics::HeatingGraph, graph);
    QFETCH(qreal, scale);
    QFETCH(QStringList, colours);
    const QSize size(560, 420);
    const QImage image = controls::graphPicture(graph, GraphAxis::Heat, size, scale);
    QCOMPARE(image.size(), size * scale);
    QPainter measuring(&const_cast<QImage&>(image));
    const controls::GraphLayout layout = controls::layOutGraph(graph, GraphAxis::Heat,
        QRectF(QPointF(0, 0), QSizeF(size)), controls::graphTextPx(size.width()), measuring);
    measuring.end();
    for (std::size_t at = 0; at < graph.stages.size(); ++at) {
        QCOMPARE(controls::stageColour(graph, at).name(), colours[qsizetype(at)]);
        const QPointF middle
            = (layout.corners[graph.stages[at].from] + layout.corners[graph.stages[at].to]) / 2;
        QCOMPARE(colourAt(image, middle).name(), colours[qsizetype(at)]);
    }
    // Outside the axes, under the legend, the page is white.
    QCOMPARE(colourAt(image, QPointF(size.width() - 2, size.height() - 2)), QColor(Qt::white));
}

void GraphTest::legendSaysEachStage()
{
    const physics::HeatingGraph ice = iceToWater();
    QCOMPARE(controls::legendRow(ice, 0), u"1 — нагрівання льоду, 10,5 кДж"_s);
    QCOMPARE(controls::legendRow(ice, 1), u"2 — плавлення льоду, 166 кДж"_s);
    // Heat given off is counted as the axis counts it, given off.
    QCOMPARE(controls::legendRow(steamCondensed(), 0), u"1 — конденсація пари, 460 кДж"_s);
}

// Ctrl+C on the graph puts its picture, twice its size, on the clipboard; an empty graph copies
// nothing.
void GraphTest::copiedAsAPicture()
{
    controls::Graph graph;
    graph.resize(400, 300);
    QSignalSpy copied(&graph, &controls::Graph::copied);
    QApplication::clipboard()->clear();
    QTest::keyClick(&graph, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(copied.size(), 0);
    graph.setGraph(iceToWater());
    QTest::keyClick(&graph, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(copied.size(), 1);
    const QImage image = QApplication::clipboard()->image();
    QCOMPARE(image.size(), QSize(800, 600));
    QCOMPARE(image.convertToFormat(QImage::Format_RGB32),
        graph.picture().convertToFormat(QImage::Format_RGB32));
}

QTEST_MAIN(GraphTest)
#include "tst_graph.moc"

// SPDX-License-Identifier: MIT
// «Зміна агрегатного стану» as the pupil uses it: opened from the menu and built then, a body
// picked and typed, its stages with their heats, the total and the graph as the core makes
// them, what a screen reader hears, the boxes, the worked page with the graph, printed as a PDF,
// the graph against the time for a heater, and the keys.
#include "uitest.h"

#include "controls/announcer.h"
#include "controls/graph.h"
#include "controls/widgets.h"
#include "pages/pages.h"
#include "pages/state_pages.h"
#include "physics/physics.h"
#include "windows/solution_window.h"
#include "windows/state_change.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextDocument>

#include <cmath>

using namespace Qt::StringLiterals;
using controls::Edit;
using controls::Picker;
using physics::State;

namespace {
StateChangeWindow* window()
{
    return qobject_cast<StateChangeWindow*>(uitest::windows().window(Window::StateChange));
}

template <class T> T* part(const char* name) { return window()->control<T>(name); }
Edit* field(const char* name) { return part<Edit>(name); }

QString said() { return window()->findChild<controls::Announcer*>()->lastSentence(); }

// Makes the window the active one, so that its keys reach it.
void activate(controls::Form* form)
{
    form->open();
    form->activateWindow();
    QApplication::setActiveWindow(form);
    QCoreApplication::processEvents();
}

void pressCalculate() { uitest::click(part<controls::PictureButton>("CalculateButton")); }

SolutionWindow* page()
{
    return static_cast<SolutionWindow*>(uitest::windows().window(Window::Solution));
}

int rowOf(const QString& matter)
{
    const physics::Matter* found = physics::FindMatter(matter.toStdString());
    return found ? int(found - physics::Matters().data()) : -1;
}

// A body as the pupil gives it: the matter, its mass, t₁, t₂, and the heater's power.
struct Body {
    QString matter, mass, start, end, power;
};

void fill(const Body& body)
{
    part<Picker>("Matter")->setCurrentIndex(body.matter.isEmpty() ? -1 : rowOf(body.matter));
    if (body.matter.isEmpty())
        part<Picker>("Matter")->clearEditText();
    field("Mass")->setText(body.mass);
    field("Start")->setText(body.start);
    field("End")->setText(body.end);
    field("Power")->setText(body.power);
}

double number(const QString& text)
{
    return physics::ReadNumber(QString(text).remove(QChar(0x00A0)).toStdString());
}
} // namespace

Q_DECLARE_METATYPE(Body)
Q_DECLARE_METATYPE(std::optional<State>)

class StateChangeTest : public QObject {
    Q_OBJECT
private slots:
    void commandOpensTheWindowBuiltThen();
    void stagesAsTheCoreTakesThem_data();
    void stagesAsTheCoreTakesThem();
    void stateChosenAtAPoint();
    void oneHeatInTableLegendCornersAndPage();
    void failureChangesNothing_data();
    void failureChangesNothing();
    void graphAgainstTheTime();
    void workedPageWithTheGraph();
    void graphCopiedByKeys();
    void noControlHidesTheTextOfALabel();
};

void StateChangeTest::commandOpensTheWindowBuiltThen()
{
    QVERIFY(!window()); // nothing of it is made at start-up
    controls::Form* main = uitest::form(u"Form1"_s);
    // In «Файл», beside «Теплова рівновага».
    QStringList file;
    for (const QAction* command : main->findChild<QMenu*>(u"N1"_s)->actions())
        file << command->objectName();
    QCOMPARE(file.indexOf(u"N25"_s), file.indexOf(u"N24"_s) + 1);
    auto* command = main->findChild<QAction*>(u"N25"_s);
    QCOMPARE(command->text(), u"Зміна агрегатного стану"_s);
    command->trigger();
    QVERIFY(window());
    QCOMPARE(window()->objectName(), u"StateChange"_s);
    QVERIFY(QTest::qWaitForWindowActive(window()));
    QCOMPARE(window()->windowTitle(), u"Зміна агрегатного стану"_s);
    QCOMPARE(window()->windowType(), Qt::Tool);
    // Empty, nothing picked, every matter of the tables in its list, the focus in the list.
    QCOMPARE(part<Picker>("Matter")->currentIndex(), -1);
    QCOMPARE(part<Picker>("Matter")->count(), int(physics::Matters().size()));
    QCOMPARE(field("Total")->text(), QString());
    QVERIFY(field("Total")->isReadOnly());
    QVERIFY(part<controls::Graph>("Graph")->empty());
    QVERIFY(!part<controls::PictureButton>("SolutionButton")->isVisible());
    QWidget* focused = window()->focusWidget();
    QVERIFY(focused == part<Picker>("Matter") || focused->parentWidget() == part<Picker>("Matter"));
    // Each field named and described from the table of quantities.
    QCOMPARE(field("Mass")->accessibleDescription(),
        QString::fromUtf8(physics::Describe(physics::Quantity::m).description.data()));
    command->trigger();
    QCOMPARE(uitest::windows().window(Window::StateChange), window());
}

void StateChangeTest::stagesAsTheCoreTakesThem_data()
{
    QTest::addColumn<Body>("body");
    QTest::addColumn<std::optional<State>>("start"); // the state at a point, as the window takes it
    QTest::addColumn<std::optional<State>>("end");
    QTest::addColumn<int>("stages");

    const std::optional<State> none;
    QTest::newRow("ice to warm water")
        << Body { u"Вода"_s, u"0,5"_s, u"-10"_s, u"20"_s, {} } << none << none << 3;
    QTest::newRow("ice to steam") << Body { u"Вода"_s, u"1"_s, u"-20"_s, u"110"_s, {} } << none
                                  << none << 5;
    // At the boiling point the body heated ends boiled away: the change is the task's.
    QTest::newRow("water boiled away") << Body { u"Вода"_s, u"2"_s, u"20"_s, u"100"_s, {} } << none
                                       << std::optional<State>(State::Vapour) << 2;
    QTest::newRow("steam to warm water") << Body { u"Вода"_s, u"0,2"_s, u"100"_s, u"40"_s, {} }
                                         << std::optional<State>(State::Vapour) << none << 2;
    QTest::newRow("ice at 0 °C melted")
        << Body { u"Вода"_s, u"3"_s, u"0"_s, u"0"_s, {} } << std::optional<State>(State::Solid)
        << std::optional<State>(State::Liquid) << 1;
    QTest::newRow("lead from the room to its melt")
        << Body { u"Свинець"_s, u"2"_s, u"27"_s, u"327"_s, {} } << none
        << std::optional<State>(State::Liquid) << 2;
    QTest::newRow("tin solidified and cooled")
        << Body { u"Олово"_s, u"0,1"_s, u"232"_s, u"32"_s, {} }
        << std::optional<State>(State::Liquid) << none << 2;
}

// What the window shows is what the core makes of the body: its stages, each with its heat, in
// order, in the graph's unit; the total; the graph's corners; the page; and the sentence a
// screen reader hears has the total.
void StateChangeTest::stagesAsTheCoreTakesThem()
{
    QFETCH(Body, body);
    QFETCH(std::optional<State>, start);
    QFETCH(std::optional<State>, end);
    QFETCH(int, stages);
    uitest::windows().open(Window::StateChange);
    fill(body);
    const uitest::BoxWatch watch;
    pressCalculate();
    QCOMPARE(watch.boxes().size(), 0);

    physics::StageGiven given { physics::FindMatter(body.matter.toStdString()), number(body.mass),
        number(body.start), number(body.end), start, end };
    const physics::StagePath path = physics::Stages(given);
    const physics::HeatingGraph graph = physics::GraphOf(path);
    QCOMPARE(int(path.stages.size()), stages);
    QVERIFY(window()->path());
    QCOMPARE(window()->path()->total, path.total);

    auto* grid = part<QTableWidget>("StageGrid");
    QCOMPARE(grid->rowCount(), stages);
    const QString unit = QString::fromStdString(graph.heatAxis).section(u", "_s, 1);
    QCOMPARE(grid->horizontalHeaderItem(1)->text(), u"Q, "_s + unit);
    for (int row = 0; row < stages; ++row) {
        const physics::GraphStage& stage = graph.stages[std::size_t(row)];
        QVERIFY2(grid->item(row, 0)->text().endsWith(QString::fromStdString(stage.label).mid(1)),
            qPrintable(grid->item(row, 0)->text()));
        QCOMPARE(grid->item(row, 0)->text().left(2), u"%1."_s.arg(row + 1));
        // The heat as written, within the rounding of the page's style.
        // Negative where it is given off, as on the page.
        const double shown = number(grid->item(row, 1)->text()) * graph.heatUnit;
        QVERIFY2(std::abs(shown - stage.heat) <= std::abs(stage.heat) * 1e-3,
            qPrintable(grid->item(row, 1)->text()));
        QCOMPARE(grid->item(row, 0)->foreground().color(),
            controls::stageColour(graph, std::size_t(row)));
    }
    const QString total = field("Total")->text();
    QVERIFY2(
        total.endsWith(QChar(0x00A0) + QString::fromStdString(graph.heatAxis).section(u", "_s, 1)),
        qPrintable(total));
    QVERIFY(std::abs(number(total.section(QChar(0x00A0), 0, -2)) * graph.heatUnit - path.total)
        <= std::abs(path.total) * 1e-3);
    QVERIFY2(said().startsWith(u"Q = "_s + total), qPrintable(said()));
    QVERIFY(said().endsWith(u"Розв'язання — F2."_s));

    const physics::HeatingGraph& drawn = part<controls::Graph>("Graph")->graph();
    QCOMPARE(drawn.corners.size(), graph.corners.size());
    for (std::size_t at = 0; at < graph.corners.size(); ++at) {
        QCOMPARE(drawn.corners[at].heat, graph.corners[at].heat);
        QCOMPARE(drawn.corners[at].t, graph.corners[at].t);
    }
    // The screen reader's table of its corners.
    for (const std::string& line : physics::CornerTable(graph))
        QVERIFY(part<controls::Graph>("Graph")->accessibleDescription().contains(
            QString::fromStdString(line)));
    QCOMPARE(window()->solution(), physics::StagesPage(path));
    QVERIFY(window()->solutionGraph());
    QVERIFY(part<controls::PictureButton>("SolutionButton")->isVisible());
    // The states the path took, shown at each end.
    QCOMPARE(part<QComboBox>("StartState")->currentData().toInt(), int(path.startState));
    QCOMPARE(part<QComboBox>("EndState")->currentData().toInt(), int(path.endState));
}

// A stage's heat is the same number in the stage table, the graph's legend, the screen reader's
// table of corners and the worked page: 0,37 kg of ice from −13 °C to 27,3 °C takes 10 101 J and
// 122 840 J, written in full, and 42 424,2 J, rounded to three digits; each alike in all four.
void StateChangeTest::oneHeatInTableLegendCornersAndPage()
{
    uitest::windows().open(Window::StateChange);
    fill({ u"Вода"_s, u"0,37"_s, u"-13"_s, u"27,3"_s, {} });
    pressCalculate();
    const physics::HeatingGraph& graph = part<controls::Graph>("Graph")->graph();
    QCOMPARE(graph.heatUnit, 1000.0);
    const QStringList expected = { u"10,101"_s, u"122,84"_s, u"42,4"_s };
    QCOMPARE(qsizetype(graph.stages.size()), expected.size());
    auto* grid = part<QTableWidget>("StageGrid");
    const std::vector<std::string> corners = physics::CornerTable(graph);
    QString page;
    for (const physics::SolutionLine& line : window()->solution())
        page += QString::fromStdString(line.text) + u'\n';
    const QString space(QChar(0x00A0));
    for (int row = 0; row < int(expected.size()); ++row) {
        const QString& heat = expected[row];
        QCOMPARE(grid->item(row, 1)->text(), heat);
        QVERIFY2(controls::legendRow(graph, std::size_t(row)).endsWith(u", "_s + heat + u" кДж"_s),
            qPrintable(controls::legendRow(graph, std::size_t(row))));
        const QString corner = QString::fromStdString(corners[std::size_t(row)]);
        QVERIFY2(corner.endsWith(u", "_s + heat + space + u"кДж"_s), qPrintable(corner));
        QVERIFY(part<controls::Graph>("Graph")->accessibleDescription().contains(corner));
        // On the page in joules: "10 101 Дж".
        const QString joules = QString::fromStdString(physics::TextbookNumber(
                                   physics::ReadNumber(heat.toStdString()) * 1000))
            + space + u"Дж"_s;
        QVERIFY2(page.contains(joules), qPrintable(joules + u"\n"_s + page));
    }
}

// At a point of change the pupil says the state: water at 0 °C heated does not melt first.
void StateChangeTest::stateChosenAtAPoint()
{
    uitest::windows().open(Window::StateChange);
    fill({ u"Вода"_s, u"1"_s, u"0"_s, u"20"_s, {} });
    pressCalculate();
    QCOMPARE(window()->path()->stages.size(), std::size_t(2)); // melting, then heating
    auto* startState = part<QComboBox>("StartState");
    startState->setCurrentIndex(startState->findData(int(State::Liquid)));
    emit startState->activated(startState->currentIndex());
    QVERIFY(field("Total")->palette().color(QPalette::Text) == QColor(controls::colour::Muted));
    pressCalculate();
    QCOMPARE(window()->path()->stages.size(), std::size_t(1));
    QCOMPARE(window()->path()->stages.front().kind, physics::StageKind::Heating);
    QCOMPARE(window()->path()->startState, State::Liquid);
    // Another matter: the window chooses again.
    fill({ u"Вода"_s, u"1"_s, u"0"_s, u"20"_s, {} });
    part<Picker>("Matter")->setCurrentIndex(rowOf(u"Олово"_s));
    part<Picker>("Matter")->setCurrentIndex(rowOf(u"Вода"_s));
    pressCalculate();
    QCOMPARE(window()->path()->stages.size(), std::size_t(2));
}

void StateChangeTest::failureChangesNothing_data()
{
    QTest::addColumn<Body>("body");
    QTest::addColumn<QString>("focus"); // the field the box sends the pupil back to
    QTest::addColumn<QString>("text"); // the box's text begins so

    QTest::newRow("no matter") << Body { {}, u"1"_s, u"-10"_s, u"20"_s, {} } << u"Matter"_s
                               << u"Оберіть речовину"_s;
    QTest::newRow("no mass") << Body { u"Вода"_s, {}, u"-10"_s, u"20"_s, {} } << u"Mass"_s
                             << u"Не введено значення m"_s;
    QTest::newRow("no number") << Body { u"Вода"_s, u"1"_s, u"холодна"_s, u"20"_s, {} }
                               << u"Start"_s << u"Введене значення t₁"_s;
    QTest::newRow("a negative mass")
        << Body { u"Вода"_s, u"-1"_s, u"-10"_s, u"20"_s, {} } << u"Mass"_s << QString();
    QTest::newRow("below absolute zero")
        << Body { u"Вода"_s, u"1"_s, u"-300"_s, u"20"_s, {} } << u"Start"_s << QString();
    QTest::newRow("a power of nothing")
        << Body { u"Вода"_s, u"1"_s, u"-10"_s, u"20"_s, u"0"_s } << u"Power"_s << QString();
}

// A slip gets its box and changes nothing shown; the focus goes to the field to mend.
void StateChangeTest::failureChangesNothing()
{
    QFETCH(Body, body);
    QFETCH(QString, focus);
    QFETCH(QString, text);
    uitest::windows().open(Window::StateChange);
    fill({ u"Вода"_s, u"1"_s, u"-10"_s, u"20"_s, {} });
    pressCalculate();
    const QString before = field("Total")->text();
    const auto page = window()->solution();
    QVERIFY(!before.isEmpty());
    fill(body);
    const uitest::BoxWatch watch;
    pressCalculate();
    QCOMPARE(watch.boxes().size(), 1);
    QCOMPARE(watch.boxes().front().parent, u"StateChange"_s);
    QVERIFY2(watch.boxes().front().text.startsWith(text), qPrintable(watch.boxes().front().text));
    QVERIFY(!watch.boxes().front().text.isEmpty());
    QCOMPARE(field("Total")->text(), before);
    QCOMPARE(window()->solution(), page);
    QWidget* focused = window()->focusWidget();
    QVERIFY(focused);
    QVERIFY2(focused->objectName() == focus
            || (focused->parentWidget() && focused->parentWidget()->objectName() == focus),
        qPrintable(focused->objectName()));
}

// With a heater's power the graph may be drawn against the time; without one it cannot.
void StateChangeTest::graphAgainstTheTime()
{
    uitest::windows().open(Window::StateChange);
    auto* timeAxis = part<QCheckBox>("TimeAxis");
    auto* graph = part<controls::Graph>("Graph");
    fill({ u"Вода"_s, u"0,5"_s, u"-10"_s, u"20"_s, {} });
    pressCalculate();
    QVERIFY(!timeAxis->isEnabled());
    QCOMPARE(graph->axis(), controls::GraphAxis::Heat);
    fill({ u"Вода"_s, u"0,5"_s, u"-10"_s, u"20"_s, u"1000"_s });
    pressCalculate();
    QVERIFY(timeAxis->isEnabled());
    QVERIFY(graph->graph().timed);
    timeAxis->setChecked(true);
    QCOMPARE(graph->axis(), controls::GraphAxis::Time);
    // The time of each corner is its heat over the power.
    for (const physics::GraphCorner& corner : graph->graph().corners)
        QVERIFY(std::abs(corner.time - std::abs(corner.heat) / 1000) < 1e-6);
    timeAxis->setChecked(false);
    QCOMPARE(graph->axis(), controls::GraphAxis::Heat);
}

// F2 opens the page with the graph under it; printed as PDF, the graph goes with it.
void StateChangeTest::workedPageWithTheGraph()
{
    activate(window());
    fill({ u"Вода"_s, u"0,5"_s, u"-10"_s, u"20"_s, {} });
    pressCalculate();
    QTest::keyClick(window(), Qt::Key_F2);
    QVERIFY(page());
    QVERIFY(page()->isVisible());
    QVERIFY(page()->hasGraph());
    QCOMPARE(page()->plainText(), QString::fromStdString(physics::PlainText(window()->solution())));
    QVERIFY(page()->html().contains(SolutionWindow::graphUrl));
    QTextDocument document;
    page()->layOut(document);
    QVERIFY(!document.resource(QTextDocument::ImageResource, QUrl(SolutionWindow::graphUrl))
                 .value<QImage>()
                 .isNull());
    QTemporaryDir folder;
    const QString pdf = folder.filePath(u"page.pdf"_s);
    QVERIFY(page()->writePdf(pdf));
    QFile file(pdf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    QVERIFY(written.startsWith("%PDF"));
    QVERIFY(written.contains("/Subtype /Image"));
    // Copied, the page takes the graph along as a picture.
    page()->copy();
    QVERIFY(QApplication::clipboard()->mimeData()->hasImage());
    // The page of another window has no graph.
    page()->showPage(this, { { physics::LineRole::Heading, "Дано:" } });
    QVERIFY(!page()->hasGraph());
    QVERIFY(!page()->html().contains(SolutionWindow::graphUrl));
    page()->close();
}

void StateChangeTest::graphCopiedByKeys()
{
    uitest::windows().open(Window::StateChange);
    fill({ u"Вода"_s, u"0,5"_s, u"-10"_s, u"20"_s, {} });
    pressCalculate();
    auto* graph = part<controls::Graph>("Graph");
    QVERIFY(graph->focusPolicy() & Qt::TabFocus);
    QApplication::clipboard()->clear();
    QTest::keyClick(graph, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->image().size(), graph->size() * 2);
    QCOMPARE(said(), u"Графік скопійовано як зображення"_s);
}

void StateChangeTest::noControlHidesTheTextOfALabel()
{
    uitest::windows().open(Window::StateChange);
    const QStringList hidden = uitest::coveredLabels(window());
    if (!hidden.isEmpty())
        QFAIL(qPrintable(u"covered text:\n"_s + hidden.join(u'\n')));
}

TALMERA_UI_TEST_MAIN(StateChangeTest)
#include "tst_state_change.moc"

// SPDX-License-Identifier: MIT
#include "windows/state_change.h"

#include "controls/announcer.h"
#include "controls/design.h"
#include "controls/graph.h"
#include "controls/text.h"
#include "controls/widgets.h"
#include "pages/pages.h"
#include "pages/state_pages.h"
#include "physics/physics.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QShortcut>
#include <QTableWidget>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {
using namespace controls;
using K = Kind;
using physics::Quantity;
using physics::State;

constexpr int width = 780;
constexpr int height = 540;

const FormDesign design { "StateChange", "Зміна агрегатного стану", Frame::Tool, { width, height },
    std::nullopt, colour::SkyBlue };

// Large enough to read on a projector, as «Теплова рівновага».
constexpr TextStyle field { Family::Sans, 18, Plain, colour::WindowText };
constexpr TextStyle heading { Family::Sans, 20, Bold, colour::Red };
constexpr TextStyle caption { Family::Sans, 16, Bold, colour::Navy };
constexpr TextStyle choice { Family::Sans, 15, Plain, colour::WindowText };
constexpr TextStyle grid { Family::Sans, 14, Plain, colour::WindowText };

enum Role : int {
    Matter = 1,
    Mass,
    Start,
    StartState,
    End,
    EndState,
    Power,
    TimeAxis,
    Calculate,
    Solution,
    Total,
    Stages,
    GraphView,
};

// The body on the left, read from the top; the graph on the right, the stages under the body.
const Control table[] = {
    { K::Label, "Label1", 24, 10, 732, 30, "Нагрівання й охолодження зі зміною агрегатного стану",
        heading },
    { K::Label, "Label2", 16, 54, 0, 0, "Речовина", caption },
    as(Matter,
        { K::Picker, "Matter", 104, 48, 202, 30, "Назва речовини", field,
            "Речовина, з якої зроблене тіло: лід, вода і пара — це вода" }),
    { K::Label, "Label3", 16, 84, 0, 0, "m =", style::rowLabel },
    as(Mass, { K::Edit, "Mass", 90, 86, 140, 30, "", field }),
    { K::Label, "Label4", 238, 84, 0, 0, "кг", style::unit },
    { K::Label, "Label5", 16, 120, 0, 0, "t₁ =", style::rowLabel },
    as(Start, { K::Edit, "Start", 90, 122, 140, 30, "", field }),
    { K::Label, "Label6", 238, 120, 0, 0, "°C", style::unit },
    as(StartState,
        { K::Choice, "StartState", 90, 156, 216, 28, "Стан тіла на початку", choice,
            "За температури плавлення чи кипіння: у якому стані тіло на початку" }),
    { K::Label, "Label7", 16, 188, 0, 0, "t₂ =", style::rowLabel },
    as(End, { K::Edit, "End", 90, 190, 140, 30, "", field }),
    { K::Label, "Label8", 238, 188, 0, 0, "°C", style::unit },
    as(EndState,
        { K::Choice, "EndState", 90, 224, 216, 28, "Стан тіла в кінці", choice,
            "За температури плавлення чи кипіння: у якому стані тіло в кінці" }),
    { K::Label, "Label9", 16, 256, 0, 0, "P =", style::rowLabel },
    as(Power, { K::Edit, "Power", 90, 258, 140, 30, "", field }),
    { K::Label, "Label10", 238, 256, 0, 0, "Вт", style::unit },
    as(TimeAxis, { K::Check, "TimeAxis", 90, 292, 216, 24, "Графік за часом", choice }),
    as(Calculate, button("CalculateButton", 90, 320, 81, 33, "Обчислити", "plate-calculate")),
    as(Solution, button("SolutionButton", 190, 320, 89, 33, "Розв'язання", "plate-solution")),
    { K::Label, "Label11", 16, 360, 0, 0, "Q =", style::rowLabel },
    as(Total, { K::Result, "Total", 90, 362, 216, 30, "", field }),
    as(Stages,
        { K::Grid, "StageGrid", 16, 402, 290, 116, "Етапи", grid,
            "Етапи зміни стану тіла і кількість теплоти кожного" }),
    as(GraphView,
        { K::Graph, "Graph", 322, 48, 442, 470, "Графік нагрівання", style::normal,
            "Графік з'явиться після обчислення. Ctrl+C копіює його як зображення." }),

    { K::Picture, "Image1", -1, -5, 10, height + 5, "framestrip" },
    { K::Picture, "Image2", width - 9, 0, 9, height, "framestrip" },
    { K::Picture, "Image3", -33, height - 17, width + 33, 17, "framestrip" },
    { K::Picture, "Image4", -19, -4, width + 19, 17, "framestrip" },
};

const char* const tabOrder[] = { "Matter", "Mass", "Start", "StartState", "End", "EndState",
    "Power", "TimeAxis", "Total", "StageGrid", "Graph" };

void describe(QWidget* widget, Quantity quantity)
{
    const physics::QuantityRow& row = physics::Describe(quantity);
    widget->setAccessibleName(fromUtf8(physics::Capitalised(row.name)));
    widget->setAccessibleDescription(fromUtf8(row.description));
}

// A heat in the graph's unit, as the legend and the page round it, negative where it is given
// off, as the page has it: "10,5", "−230".
QString heatText(double heat, const physics::HeatingGraph& graph)
{
    return fromUtf8(physics::TextbookNumber(physics::HeatInUnit(graph, heat)));
}

// The unit of an axis name "Q, кДж".
QString unitOf(const std::string& axis)
{
    const QString name = fromUtf8(axis);
    const qsizetype comma = name.lastIndexOf(u", "_s);
    return comma < 0 ? QString() : name.mid(comma + 2);
}

const State states[] = { State::Solid, State::Liquid, State::Vapour };
} // namespace

StateChangeWindow::StateChangeWindow()
    : WorkedWindow(design)
{
    const Built built = build(*this, table);
    for (std::size_t at = 0; at < built.rows().size(); ++at) {
        const Control& row = built.rows()[at];
        if (row.kind == K::Edit || row.kind == K::Result || row.kind == K::Picker)
            built.widgets()[at]->setFont(fontFor(row.style));
    }
    matter_ = built.get<Picker>(Matter);
    matter_->lineEdit()->setFont(fontFor(field));
    mass_ = built.get<Edit>(Mass);
    start_ = built.get<Edit>(Start);
    end_ = built.get<Edit>(End);
    power_ = built.get<Edit>(Power);
    startState_ = built.get<QComboBox>(StartState);
    endState_ = built.get<QComboBox>(EndState);
    timeAxis_ = built.get<QCheckBox>(TimeAxis);
    total_ = built.get<Edit>(Total);
    stages_ = built.get<QTableWidget>(Stages);
    graph_ = built.get<controls::Graph>(GraphView);
    solutionButton_ = built.get<PictureButton>(Solution);

    describe(mass_, Quantity::m);
    describe(start_, Quantity::t1);
    describe(end_, Quantity::t2);
    describe(power_, Quantity::P);
    power_->setAccessibleDescription(u"Потужність нагрівника, Вт, для графіка за часом; "
                                     u"можна не вводити"_s);
    timeAxis_->setAccessibleDescription(
        u"Вісь графіка — час нагрівання або охолодження тіла за потужності P"_s);
    total_->setAccessibleName(u"Результат: кількість теплоти"_s);
    total_->setAccessibleDescription(u"Уся кількість теплоти, отримана або віддана тілом"_s);

    {
        // Filling the list would select its first row; the picker starts with nothing picked.
        const QSignalBlocker quiet(matter_);
        for (const physics::Matter& matter : physics::Matters())
            matter_->addItem(fromUtf8(matter.name));
        matter_->setCurrentIndex(-1);
        matter_->clearEditText();
    }
    connect(matter_, &Picker::selectedRowChanged, this, &StateChangeWindow::pickMatter);
    for (Edit* entry : { mass_, start_, end_, power_ })
        connect(entry, &QLineEdit::textChanged, this, [this] { showStale(true); });
    // The pupil's own choice of a state is kept; the window's follows the temperatures.
    connect(startState_, &QComboBox::activated, this, [this] {
        startChosen_ = true;
        showStale(true);
    });
    connect(endState_, &QComboBox::activated, this, [this] {
        endChosen_ = true;
        showStale(true);
    });
    timeAxis_->setEnabled(false);
    connect(timeAxis_, &QCheckBox::toggled, this, &StateChangeWindow::showAxis);

    stages_->setColumnCount(2);
    stages_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    stages_->setSelectionBehavior(QAbstractItemView::SelectRows);
    stages_->setSelectionMode(QAbstractItemView::SingleSelection);
    stages_->setTabKeyNavigation(false);
    stages_->verticalHeader()->hide();
    stages_->verticalHeader()->setDefaultSectionSize(18);
    stages_->verticalHeader()->setMinimumSectionSize(18);
    stages_->horizontalHeader()->setFixedHeight(22);
    stages_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    stages_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Fixed);
    stages_->horizontalHeader()->resizeSection(1, 90);
    stages_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    stages_->setHorizontalHeaderLabels({ u"Етап"_s, u"Q"_s });

    connect(built.get<PictureButton>(Calculate), &QAbstractButton::clicked, this,
        &StateChangeWindow::calculate);
    solutionButton_->setToolTip(u"Розв'язання задачі (F2)"_s);
    solutionButton_->hide();
    solutionButton_->setFocusPolicy(Qt::StrongFocus);
    connect(solutionButton_, &QAbstractButton::clicked, this, &StateChangeWindow::solutionWanted);
    auto* key = new QShortcut(QKeySequence(Qt::Key_F2), this);
    connect(key, &QShortcut::activated, this, &StateChangeWindow::askForSolution);
    connect(graph_, &controls::Graph::copied, this,
        [this] { announcer_->say(u"Графік скопійовано як зображення"_s); });

    controls::setTabOrder(*this, tabOrder);
    // Once shown, «Розв'язання» is reached by Tab right after the fields the pupil fills in.
    QWidget::setTabOrder(timeAxis_, solutionButton_);
    matter_->setFocus();
    announcer_ = new Announcer(client());
}

void StateChangeWindow::pickMatter(int row)
{
    const auto& matters = physics::Matters();
    const bool known = row >= 0 && std::size_t(row) < matters.size();
    // The states the matter has names for: "лід", "вода", "водяна пара".
    for (QComboBox* choice : { startState_, endState_ }) {
        const QSignalBlocker quiet(choice);
        choice->clear();
        if (!known)
            continue;
        for (const State state : states) {
            const physics::Form& form = matters[std::size_t(row)].form(state);
            if (!form.nominative.empty())
                choice->addItem(fromUtf8(form.nominative), int(state));
        }
    }
    startChosen_ = endChosen_ = false;
    showStale(true);
}

std::optional<State> StateChangeWindow::stateAt(
    QComboBox* choice, bool chosen, double t, bool start, bool heating) const
{
    const physics::Matter& matter = physics::Matters()[std::size_t(matter_->currentIndex())];
    for (const auto& [point, below, above] :
        { std::tuple { matter.melting, State::Solid, State::Liquid },
            std::tuple { matter.boiling, State::Liquid, State::Vapour } }) {
        if (!point || std::abs(point->at - t) > 1e-9)
            continue;
        if (chosen && choice->currentIndex() >= 0)
            return State(choice->currentData().toInt());
        // Unless told otherwise, the body goes through the change at each end: ice at 0 °C
        // heated starts as ice, water heated to 100 °C ends as steam.
        return start == heating ? below : above;
    }
    return std::nullopt;
}

QWidget* StateChangeWindow::fieldOf(physics::Term term) const
{
    switch (term) {
    case physics::Term::m:
        return mass_;
    case physics::Term::t1:
        return start_;
    case physics::Term::t2:
        return end_;
    case physics::Term::P:
        return power_;
    default:
        return nullptr;
    }
}

void StateChangeWindow::calculate()
{
    // Everything is computed before anything is shown: a failure changes nothing.
    physics::StageGiven given;
    std::optional<double> power;
    for (const auto& [entry, quantity] :
        { std::pair { mass_, Quantity::m }, std::pair { start_, Quantity::t1 },
            std::pair { end_, Quantity::t2 }, std::pair { power_, Quantity::P } }) {
        if (entry == power_ && entry->text().trimmed().isEmpty())
            continue; // no heater: the graph is against the heat alone
        double value = 0;
        try {
            value = physics::ReadQuantity(
                entry->text().toStdString(), physics::Describe(quantity).term);
        } catch (const physics::EntryError& failure) {
            showError(QString::fromUtf8(failure.what()), {}, entry);
            entry->selectAll();
            return;
        } catch (const physics::CalculationError& failure) {
            showError(QString::fromUtf8(failure.what()),
                QString::fromStdString(physics::Reason(failure)), entry);
            entry->selectAll();
            return;
        }
        if (quantity == Quantity::m)
            given.m = value;
        else if (quantity == Quantity::t1)
            given.t1 = value;
        else if (quantity == Quantity::t2)
            given.t2 = value;
        else
            power = value;
    }
    if (matter_->currentIndex() < 0) {
        showError(u"Оберіть речовину у списку «Речовина»"_s, {}, matter_);
        matter_->lineEdit()->selectAll();
        return;
    }
    given.matter = &physics::Matters()[std::size_t(matter_->currentIndex())];
    const bool heating = given.t2 >= given.t1;
    given.start = stateAt(startState_, startChosen_, given.t1, true, heating);
    given.end = stateAt(endState_, endChosen_, given.t2, false, heating);

    physics::StagePath path;
    physics::HeatingGraph graph;
    try {
        path = physics::Stages(given);
        graph = physics::GraphOf(path, power);
    } catch (const physics::CalculationError& failure) {
        QWidget* mend = fieldOf(failure.cause());
        showError(QString::fromUtf8(failure.what()),
            QString::fromStdString(physics::Reason(failure)), mend);
        if (auto* entry = qobject_cast<QLineEdit*>(mend))
            entry->selectAll();
        return;
    }

    // The states the body starts and ends in, as the path took them.
    for (const auto& [choice, state] :
        { std::pair { startState_, path.startState }, std::pair { endState_, path.endState } }) {
        const QSignalBlocker quiet(choice);
        choice->setCurrentIndex(choice->findData(int(state)));
    }
    const QString unit = unitOf(graph.heatAxis);
    stages_->setHorizontalHeaderLabels({ u"Етап"_s, u"Q, "_s + unit });
    stages_->setRowCount(int(graph.stages.size()));
    for (std::size_t at = 0; at < graph.stages.size(); ++at) {
        const physics::GraphStage& stage = graph.stages[at];
        auto* name = new QTableWidgetItem(
            u"%1. %2"_s.arg(at + 1).arg(fromUtf8(physics::Capitalised(stage.label))));
        name->setForeground(stageColour(graph, at));
        auto* heat = new QTableWidgetItem(heatText(stage.heat, graph));
        heat->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        for (QTableWidgetItem* item : { name, heat })
            item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        stages_->setItem(int(at), 0, name);
        stages_->setItem(int(at), 1, heat);
    }
    const QString total = heatText(path.total, graph) + QChar(0x00A0) + unit;
    total_->setText(total);
    // What the graph shows, as a screen reader reads it: a line a stage.
    QStringList corners;
    for (const std::string& line : physics::CornerTable(graph))
        corners << fromUtf8(line);
    graph_->setAccessibleName(graph.cooling ? u"Графік охолодження"_s : u"Графік нагрівання"_s);
    graph_->setAccessibleDescription(
        corners.join(u"; "_s) + u". Ctrl+C копіює графік як зображення."_s);
    graph_->setGraph(graph);
    timeAxis_->setEnabled(graph.timed);
    showAxis();

    const std::size_t count = graph.stages.size();
    const QString stagesWord = count % 10 == 1 && count % 100 != 11 ? u"етап"_s
        : count % 10 >= 2 && count % 10 <= 4 && (count % 100 < 10 || count % 100 >= 20)
        ? u"етапи"_s
        : u"етапів"_s;
    announcer_->say(u"Q = %1 за %2 %3. Розв'язання — F2."_s.arg(total).arg(count).arg(stagesWord));
    showStale(false);
    path_ = path;
    solution_ = physics::StagesPage(path);
    solutionGraph_ = graph;
    solutionButton_->show();
    emit solved();
}

void StateChangeWindow::showAxis()
{
    graph_->setAxis(
        timeAxis_->isEnabled() && timeAxis_->isChecked() ? GraphAxis::Time : GraphAxis::Heat);
}

void StateChangeWindow::askForSolution()
{
    offerSolution(
        announcer_, solutionButton_, u"Розв'язання з'явиться після обчислення: натисніть Enter."_s);
}

void StateChangeWindow::showStale(bool stale)
{
    outdated_ = stale;
    total_->setMuted(stale);
}

void StateChangeWindow::keyPressEvent(QKeyEvent* event)
{
    // Enter calculates, wherever the focus is (the picker's and the choices' open lists take
    // Enter themselves); on «Розв'язання» it opens the page.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (focusWidget() == solutionButton_)
            solutionButton_->click();
        else
            calculate();
        return;
    }
    Form::keyPressEvent(event);
}

// SPDX-License-Identifier: MIT
// Renders every window of the program to OUTDIR/NAME.png (its objectName), headless:
//   QT_QPA_PLATFORM=offscreen snapshot OUTDIR [SCALE]
// SCALE (for example 2) renders the windows as a high-density screen would show them. The
// practice window is rendered also with a right answer checked and a wrong one that is a known
// slip (Practice-right.png, Practice-wrong.png), the solution of its task
// (Solution-practice.png), and its sheet of tasks written as Practice-sheet.pdf; the solution
// window with the worked examples of the quantity-of-heat and the capacity solvers
// (Solution-Q.png, Solution-c.png), and water heated past its boiling point, with the remark
// beside the result (Form4-state-remark.png) and its page (Solution-Q-boiling.png), and so in the
// solver of c, where the remark stands under the substance it may be (Form7-state-remark.png,
// Solution-c-boiling.png). The
// heat-balance window is rendered also with cold and hot water mixed (HeatBalance-result.png), with
// the page of that (Solution-balance.png), and with ice put into a calorimeter's water, three
// bodies of which part of the ice melts (HeatBalance-ice.png, its page Solution-balance-ice.png).
// The substance table's other tables are Substances-densities.png and Substances-fuels.png. The
// practice window with a task of the heat balance is Practice-balance.png, its page
// Solution-practice-balance.png, with a task of melting Practice-melting.png, its page
// Solution-practice-melting.png, with one of a body across its stages Practice-stages.png and
// Solution-practice-stages.png, with one of a heat engine Practice-engines.png and
// Solution-practice-engines.png, with one comparing two bodies checked with a slip
// Practice-compare.png; its dialog of variants for a class is Variants.png, and four
// variants of the heat balance with their key are written as Variants.pdf. «Зміна агрегатного
// стану» with half a kilogram of ice made warm water is StateChange-result.png
// (StateChange-time.png against the time of a 1 kW heater; steam cooled to water,
// StateChange-cooling.png), its graph alone StateChange-graph.png, its page
// Solution-state-change.png and as a PDF StateChange.pdf; the tables of melting and boiling are
// Substances-melting.png and Substances-boiling.png.
#include "app/application.h"
#include "app/window_set.h"
#include "controls/form.h"
#include "controls/graph.h"
#include "controls/widgets.h"
#include "export/variants.h"
#include "printing/printing.h"
#include "tasks/tasks.h"
#include "windows/class_variants.h"
#include "windows/heat_balance.h"
#include "windows/practice_window.h"
#include "windows/solution_window.h"
#include "windows/solver.h"
#include "windows/state_change.h"
#include "windows/substance_table.h"

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QLocale>
#include <QPixmap>
#include <QTextDocument>

#include <cstdio>
#include <utility>
#include <vector>

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fputs("usage: snapshot OUTDIR [SCALE]\n", stderr);
        return 2;
    }
    const QByteArray scale = argc > 2 ? QByteArray(argv[2]) : QByteArray("1");
    qputenv("QT_SCALE_FACTOR", scale);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    Application application(argc, argv);
    const QDir out(QString::fromLocal8Bit(argv[1]));
    out.mkpath(QStringLiteral("."));
    // The same practice task each time: one with kilojoules to convert, and the capacity of
    // water under it.
    WindowSet windows(15);
    windows.start();
    while (!windows.complete())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    // The windows beyond the design are built when first opened: open them once here.
    for (int which = DesignWindowCount; which < WindowCount; ++which)
        windows.open(Window(which));
    int failures = 0;
    // Renders the widget, once it has taken what was done to it, into OUTDIR/NAME, or says that
    // it could not.
    const auto shoot = [&](QWidget* widget, const QString& name) {
        QCoreApplication::processEvents();
        const QString file = out.filePath(name);
        if (!widget->grab().save(file)) {
            std::fprintf(stderr, "could not write %s\n", qPrintable(file));
            ++failures;
        }
    };
    for (controls::Form* form : windows.built()) {
        form->open();
        shoot(form, form->objectName() + QStringLiteral(".png"));
        if (form != windows.window(Window::Main))
            form->hide();
    }

    auto* practice = static_cast<PracticeWindow*>(windows.window(Window::Practice));
    practice->open();
    const auto checked = [&](double answer, const QString& name) {
        practice->findChild<QLineEdit*>(QStringLiteral("PracticeAnswer"))
            ->setText(
                QLocale::c().toString(answer, 'g', 10).replace(QLatin1Char('.'), QLatin1Char(',')));
        practice->check();
        shoot(practice, name);
    };
    const std::vector<physics::Slip> slips = physics::Slips(practice->task());
    checked(slips.empty() ? practice->task().answer * 1.1 : slips.front().value,
        QStringLiteral("Practice-wrong.png"));
    checked(practice->task().answer, QStringLiteral("Practice-right.png"));
    emit practice->solutionWanted();
    shoot(windows.window(Window::Solution), QStringLiteral("Solution-practice.png"));
    // The solvers' worked examples: 2 kg of water heated from 20 °C to 100 °C, and the capacity
    // of 0,5 kg of a substance that 230 J warm by 2 °C.
    const auto solved
        = [&](Window which, const std::vector<std::pair<physics::Quantity, QString>>& values,
              const QString& name) {
              auto* solver = static_cast<SolverWindow*>(windows.window(which));
              solver->open();
              if (solver->picker())
                  solver->picker()->setCurrentIndex(3); // water
              for (const auto& [quantity, text] : values)
                  solver->entry(quantity)->setText(text);
              solver->calculate();
              emit solver->solutionWanted();
              shoot(windows.window(Window::Solution), name);
              solver->hide();
          };
    using physics::Quantity;
    solved(Window::HeatSolver,
        { { Quantity::m, QStringLiteral("2") }, { Quantity::t1, QStringLiteral("20") },
            { Quantity::t2, QStringLiteral("100") } },
        QStringLiteral("Solution-Q.png"));
    // Water heated past its boiling point: the remark beside the result.
    solved(Window::HeatSolver,
        { { Quantity::m, QStringLiteral("2") }, { Quantity::t1, QStringLiteral("20") },
            { Quantity::t2, QStringLiteral("150") } },
        QStringLiteral("Solution-Q-boiling.png"));
    {
        auto* solver = windows.window(Window::HeatSolver);
        solver->open();
        shoot(solver, QStringLiteral("Form4-state-remark.png"));
        solver->hide();
    }
    solved(Window::CapacitySolver,
        { { Quantity::Q, QStringLiteral("230") }, { Quantity::m, QStringLiteral("0,5") },
            { Quantity::t1, QStringLiteral("20") }, { Quantity::t2, QStringLiteral("22") } },
        QStringLiteral("Solution-c.png"));
    // The substance c may be, water, heated past its boiling point: the remark under its name.
    solved(Window::CapacitySolver,
        { { Quantity::Q, QStringLiteral("1092000") }, { Quantity::m, QStringLiteral("2") },
            { Quantity::t1, QStringLiteral("20") }, { Quantity::t2, QStringLiteral("150") } },
        QStringLiteral("Solution-c-boiling.png"));
    {
        auto* solver = windows.window(Window::CapacitySolver);
        solver->open();
        shoot(solver, QStringLiteral("Form7-state-remark.png"));
        solver->hide();
    }

    QTextDocument sheet;
    practice->layOutSheet(sheet);
    if (!printing::WritePdf(sheet, out.filePath(QStringLiteral("Practice-sheet.pdf")))) {
        std::fputs("could not write the sheet\n", stderr);
        ++failures;
    }

    // A task of the heat balance, and its page.
    const physics::Topic& balanceTopic = *physics::FindTopic("balance");
    practice->chooseTopic(std::size_t(&balanceTopic - physics::Topics.data()));
    shoot(practice, QStringLiteral("Practice-balance.png"));
    emit practice->solutionWanted();
    shoot(windows.window(Window::Solution), QStringLiteral("Solution-practice-balance.png"));
    windows.window(Window::Solution)->hide();

    // A task of melting, one of a body across its stages and one of a heat engine, and their
    // pages.
    for (const char* option : { "melting", "stages", "engines" }) {
        const physics::Topic& changeTopic = *physics::FindTopic(option);
        practice->chooseTopic(std::size_t(&changeTopic - physics::Topics.data()));
        shoot(practice, QStringLiteral("Practice-%1.png").arg(QLatin1String(option)));
        emit practice->solutionWanted();
        shoot(windows.window(Window::Solution),
            QStringLiteral("Solution-practice-%1.png").arg(QLatin1String(option)));
        windows.window(Window::Solution)->hide();
    }

    // A task that compares two bodies («Яке з тіл нагріється більше й у скільки разів?»),
    // checked with the ratio upside down, a slip it names.
    const physics::Topic& compareTopic = *physics::FindTopic("compare");
    practice->chooseTopic(std::size_t(&compareTopic - physics::Topics.data()));
    for (int tries = 0; tries < 50 && practice->task().comparison != physics::Comparison::Heating;
         ++tries)
        practice->nextTask();
    checked(1 / practice->task().answer, QStringLiteral("Practice-compare.png"));

    // Variants for a class: the dialog over the practice window, and four variants of the heat
    // balance, ten tasks each, with their key.
    practice->variants()->ask(
        VariantsDialog::Output::Print, std::size_t(&balanceTopic - physics::Topics.data()));
    shoot(practice->variants(), QStringLiteral("Variants.png"));
    practice->variants()->hide();
    const QString pdf = variants::SavePdf(physics::MakeVariants(balanceTopic, 10, 4, 123456),
        out.filePath(QStringLiteral("Variants.pdf")));
    if (!pdf.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(pdf));
        ++failures;
    }

    auto* substances = static_cast<SubstanceTableWindow*>(windows.window(Window::Substances));
    substances->open();
    for (const auto& [table, name] :
        { std::pair { SubstanceTableWindow::Table::Densities, "Substances-densities.png" },
            std::pair { SubstanceTableWindow::Table::Fuels, "Substances-fuels.png" },
            std::pair { SubstanceTableWindow::Table::Melting, "Substances-melting.png" },
            std::pair { SubstanceTableWindow::Table::Boiling, "Substances-boiling.png" } }) {
        substances->showTable(table);
        shoot(substances, QLatin1String(name));
    }
    substances->showTable(SubstanceTableWindow::Table::Capacities);
    substances->hide();

    // Forty litres of water at 20 °C and sixty at 80 °C: the bath of the problem books.
    auto* balance = static_cast<HeatBalanceWindow*>(windows.window(Window::HeatBalance));
    balance->open();
    const auto set = [balance](const char* name, const QString& text) {
        balance->control<QLineEdit>(name)->setText(text);
    };
    balance->control<controls::Picker>("Substance1")->setCurrentIndex(3); // water
    balance->control<controls::Picker>("Substance2")->setCurrentIndex(3);
    set("Mass1", QStringLiteral("40"));
    set("Start1", QStringLiteral("20"));
    set("Mass2", QStringLiteral("60"));
    set("Start2", QStringLiteral("80"));
    balance->calculate();
    shoot(balance, QStringLiteral("HeatBalance-result.png"));
    emit balance->solutionWanted();
    shoot(windows.window(Window::Solution), QStringLiteral("Solution-balance.png"));
    // An aluminium calorimeter of 0,1 кг, its 0,2 кг of water at 20 °C and 0,1 кг of ice at
    // −10 °C: not all the ice melts.
    balance->control<controls::Picker>("Substance1")->setCurrentIndex(0); // aluminium
    balance->control<controls::Picker>("Substance2")->setCurrentIndex(3); // water
    balance->control<controls::Picker>("Substance3")->setCurrentIndex(9); // ice
    set("Mass1", QStringLiteral("0,1"));
    set("Start1", QStringLiteral("20"));
    set("Mass2", QStringLiteral("0,2"));
    set("Start2", QStringLiteral("20"));
    set("Mass3", QStringLiteral("0,1"));
    set("Start3", QStringLiteral("-10"));
    balance->calculate();
    shoot(balance, QStringLiteral("HeatBalance-ice.png"));
    emit balance->solutionWanted();
    shoot(windows.window(Window::Solution), QStringLiteral("Solution-balance-ice.png"));
    balance->hide();

    // Half a kilogram of ice at −10 °C made water at 20 °C, on a heater of 1 kW: the stages, the
    // graph alone and against the time, the page with its graph, and the page as a PDF.
    auto* change = static_cast<StateChangeWindow*>(windows.window(Window::StateChange));
    change->open();
    change->control<controls::Picker>("Matter")->setCurrentIndex(
        int(physics::FindMatter("Вода") - physics::Matters().data()));
    for (const auto& [name, text] : { std::pair { "Mass", "0,5" }, std::pair { "Start", "-10" },
             std::pair { "End", "20" }, std::pair { "Power", "1000" } })
        change->control<QLineEdit>(name)->setText(QString::fromUtf8(text));
    change->calculate();
    shoot(change, QStringLiteral("StateChange-result.png"));
    const QString graphFile = out.filePath(QStringLiteral("StateChange-graph.png"));
    if (!controls::graphPicture(change->graph()->graph(), controls::GraphAxis::Heat, { 640, 480 })
             .save(graphFile)) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(graphFile));
        ++failures;
    }
    change->control<QCheckBox>("TimeAxis")->setChecked(true);
    shoot(change, QStringLiteral("StateChange-time.png"));
    change->control<QCheckBox>("TimeAxis")->setChecked(false);
    // A hundred grams of steam at 100 °C let out into the air and cooled, as water, to 40 °C.
    for (const auto& [name, text] : { std::pair { "Mass", "0,1" }, std::pair { "Start", "100" },
             std::pair { "End", "40" }, std::pair { "Power", "" } })
        change->control<QLineEdit>(name)->setText(QString::fromUtf8(text));
    change->calculate();
    shoot(change, QStringLiteral("StateChange-cooling.png"));
    for (const auto& [name, text] : { std::pair { "Mass", "0,5" }, std::pair { "Start", "-10" },
             std::pair { "End", "20" }, std::pair { "Power", "1000" } })
        change->control<QLineEdit>(name)->setText(QString::fromUtf8(text));
    change->calculate();
    emit change->solutionWanted();
    auto* changePage = static_cast<SolutionWindow*>(windows.window(Window::Solution));
    shoot(changePage, QStringLiteral("Solution-state-change.png"));
    if (!changePage->writePdf(out.filePath(QStringLiteral("StateChange.pdf")))) {
        std::fputs("could not write the page of the change of state\n", stderr);
        ++failures;
    }
    return failures == 0 ? 0 : 1;
}

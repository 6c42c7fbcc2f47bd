// SPDX-License-Identifier: MIT
#include "app/window_set.h"

#include "controls/form.h"
#include "windows/about_window.h"
#include "windows/definition_cards.h"
#include "windows/heat_balance.h"
#include "windows/magic_triangle.h"
#include "windows/main_window.h"
#include "windows/practice_window.h"
#include "windows/question_window.h"
#include "windows/solution_window.h"
#include "windows/solver.h"
#include "windows/state_change.h"
#include "windows/substance_table.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

#include <chrono>

WindowSet::WindowSet(std::optional<std::uint64_t> practiceSeed)
    : practiceSeed_(practiceSeed.value_or(
        std::uint64_t(std::chrono::system_clock::now().time_since_epoch().count())))
{
    controls::Form* main = build(Window::Main);
    connect(main, &controls::Form::mainClosed, QCoreApplication::instance(),
        &QCoreApplication::quit, Qt::QueuedConnection);
}

WindowSet::~WindowSet() { qDeleteAll(built_); }

controls::Form* WindowSet::build(Window which)
{
    controls::Form*& slot = windows_[std::size_t(which)];
    if (slot)
        return slot;
    switch (which) {
    case Window::Main:
        slot = new MainWindow(*this);
        break;
    case Window::Question:
        slot = new QuestionWindow(*this);
        break;
    case Window::HeatSolver:
        slot = new HeatSolver;
        break;
    case Window::InitialTemperatureSolver:
        slot = new InitialTemperatureSolver;
        break;
    case Window::FinalTemperatureSolver:
        slot = new FinalTemperatureSolver;
        break;
    case Window::CapacitySolver:
        slot = new CapacitySolver;
        break;
    case Window::About:
        slot = new AboutWindow;
        break;
    case Window::MassSolver:
        slot = new MassSolver;
        break;
    case Window::HeatCard:
    case Window::HeatingCard:
    case Window::CoolingCard:
    case Window::MeltingCard:
    case Window::SolidificationCard:
    case Window::VaporisationCard:
    case Window::CondensationCard:
    case Window::CombustionCard:
    case Window::HeatExchangeCard:
    case Window::ConductionCard:
    case Window::ConvectionCard:
    case Window::RadiationCard:
        slot = new DefinitionCard(which);
        break;
    case Window::MagicTriangle:
        slot = new MagicTriangleWindow;
        break;
    case Window::Substances:
        slot = new SubstanceTableWindow;
        break;
    case Window::Solution:
        slot = new SolutionWindow;
        break;
    case Window::Practice:
        slot = new PracticeWindow(*this, practiceSeed_);
        break;
    case Window::HeatBalance:
        slot = new HeatBalanceWindow;
        break;
    case Window::StateChange:
        slot = new StateChangeWindow;
        break;
    }
    built_.append(slot);
    // A solver's or the heat balance's worked page comes up in the one solution window, which
    // follows the window's next results while it shows its page.
    if (auto* worked = qobject_cast<WorkedWindow*>(slot))
        connect(worked, &WorkedWindow::solutionWanted, this, [this, worked] {
            auto* page = static_cast<SolutionWindow*>(build(Window::Solution));
            page->follow(worked);
            page->open();
        });
    // A practice task's solution comes up in the same window; it goes when the task does.
    if (auto* practice = qobject_cast<PracticeWindow*>(slot)) {
        connect(practice, &PracticeWindow::solutionWanted, this, [this, practice] {
            auto* page = static_cast<SolutionWindow*>(build(Window::Solution));
            page->showPage(practice, practice->solution());
            page->open();
        });
        connect(practice, &PracticeWindow::taskChanged, this, [this, practice] {
            auto* page = static_cast<SolutionWindow*>(window(Window::Solution));
            if (page && page->showsPageOf(practice))
                page->close();
        });
    }
    return slot;
}

void WindowSet::start()
{
    controls::Form* main = window(Window::Main);
    main->client()->installEventFilter(this);
    QCoreApplication::instance()->installEventFilter(this);
    main->open();
}

bool WindowSet::eventFilter(QObject* watched, QEvent* event)
{
    if (!complete_) {
        if (event->isInputEvent()) {
            buildTheRest(); // before the event reaches its window
        } else if (event->type() == QEvent::Paint && watched == window(Window::Main)->client()) {
            // The paint is on its way to the screen once this event has been handled.
            QTimer::singleShot(0, this, &WindowSet::buildTheRest);
        }
    }
    return QObject::eventFilter(watched, event);
}

void WindowSet::buildTheRest()
{
    if (complete_)
        return;
    window(Window::Main)->client()->removeEventFilter(this);
    QCoreApplication::instance()->removeEventFilter(this);
    for (int which = 0; which < DesignWindowCount; ++which)
        build(Window(which));
    complete_ = true;
    emit completed();
}

void WindowSet::buildEvery()
{
    buildTheRest();
    for (int which = DesignWindowCount; which < WindowCount; ++which)
        build(Window(which));
}

void WindowSet::open(Window which)
{
    controls::Form* form = build(which);
    // The menu's «Таблиця питомих теплоємностей» and «Перевір себе»'s «Таблиця теплоємностей»
    // ask for the capacities, whichever table was read last.
    if (auto* tables = qobject_cast<SubstanceTableWindow*>(form))
        tables->showTable(SubstanceTableWindow::Table::Capacities);
    form->open();
}

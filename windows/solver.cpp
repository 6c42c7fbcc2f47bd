// SPDX-License-Identifier: MIT
#include "windows/solver.h"

#include "controls/announcer.h"
#include "controls/text.h"
#include "controls/widgets.h"
#include "pages/pages.h"
#include "physics/physics.h"
#include "tasks/tasks.h"

#include <QKeyEvent>
#include <QLabel>
#include <QShortcut>
#include <QToolTip>

#include <algorithm>
#include <array>
#include <iterator>
#include <stdexcept>

namespace {
using controls::Control;
using controls::Kind;
using namespace solver;
namespace style = controls::style;

// The substance group is the same in every solver that has a picker: the picker, c and its
// unit, laid out here with "Назва речовини" at top 176; a window moves it down as a whole.
constexpr int groupTop = 176;
const Control substanceGroup[] = {
    { Kind::Label, "Label20", 344, 176, 0, 0, "Назва речовини", style::caption13 },
    as(Role::Picker,
        { Kind::Picker, "ComboBox1", 328, 208, 145, 21, "Назва речовини", {},
            "Речовина, з якої зроблене тіло" }),
    { Kind::Label, "Label16", 310, 246, 0, 0, "c =", style::rowLabel },
    as(Role::Capacity, { Kind::Result, "Edit3", 362, 252, 87, 21 }),
    { Kind::Label, "Label33", 492, 244, 0, 0, ".", style::unitDot },
    { Kind::Label, "Label34", 453, 236, 0, 0, "   Дж  ", style::unitBar },
    { Kind::Label, "Label17", 453, 268, 0, 0, "кг", style::unit },
    { Kind::Label, "Label30", 500, 266, 0, 0, "0", style::degree },
    { Kind::Label, "Label31", 506, 268, 0, 0, "C", style::unit },
};

// Right of the result, in every solver with a picker: where the body's temperatures go past a
// change of its substance's state, a remark the pupil sees beside the number.
const Control remark[] = {
    as(Role::Remark, { Kind::Note, "StateRemark", 396, 330, 144, 64, "", style::remark }),
};

const controls::Reading substanceReadings[] = {
    { "Дж/(кг·°C)", { "Label33", "Label34", "Label17", "Label30", "Label31" } },
};

// Beside «Спочатку», where the windows have nothing: the worked solution, once there is one.
const Control solutionButton[] = {
    as(Role::Solution,
        controls::button("SolutionButton", 337, 397, 89, 33, "Розв'язання", "plate-solution")),
};

using controls::fromUtf8;

QString capitalised(std::string_view text) { return fromUtf8(physics::Capitalised(text)); }

// Checked: a table's role on a control of another kind is a fault of the table.
template <class T> T* typed(QWidget* widget)
{
    auto* typed = qobject_cast<T*>(widget);
    if (!typed)
        throw std::logic_error("a solver's role on a control of another kind");
    return typed;
}

} // namespace

SolverWindow::SolverWindow(const controls::FormDesign& form, const SolverDesign& design)
    : WorkedWindow(form)
    , design_(design)
{
    bind(build(*this, design.controls));
    readTogether(*this, design.readings);
    if (design.substanceTop) {
        std::array<Control, std::size(substanceGroup)> group;
        std::copy(std::begin(substanceGroup), std::end(substanceGroup), group.begin());
        for (Control& row : group)
            row.top += *design.substanceTop - groupTop;
        bind(build(*this, group));
        readTogether(*this, substanceReadings);
        bind(build(*this, remark));

        // Filling the list would select its first row; the picker starts with nothing picked.
        const QSignalBlocker quiet(picker_);
        for (const physics::tdani& substance : physics::SubstanceTable)
            picker_->addItem(fromUtf8(substance.Name));
        picker_->setCurrentIndex(-1);
        picker_->clearEditText();
        connect(picker_, &controls::Picker::selectedRowChanged, this, &SolverWindow::pickSubstance);
    }
    bind(build(*this, solutionButton));
    if (remark_)
        remark_->hide();
    for (const physics::Quantity quantity : design.reads)
        if (!entry(quantity))
            throw std::logic_error("a solver reads a quantity it has no entry for");
    if (!result_)
        throw std::logic_error("a solver with no result field");

    // Tab follows the page: the entries in reading order, the picker, then what is shown.
    controls::setTabOrder(*this, design.tabOrder);
    control<QWidget>(design.tabOrder.front())->setFocus();
    announcer_ = new controls::Announcer(client());

    solutionButton_->setToolTip(QStringLiteral("Розв'язання задачі (F2)"));
    solutionButton_->hide();
    // Once shown, «Розв'язання» is reached by Tab right after the fields the pupil fills in.
    solutionButton_->setFocusPolicy(Qt::StrongFocus);
    QWidget* lastInput = nullptr;
    for (const char* name : design.tabOrder) {
        auto* widget = control<QWidget>(name);
        auto* field = qobject_cast<controls::Edit*>(widget);
        if ((field && !field->isReadOnly()) || widget == picker_)
            lastInput = widget;
    }
    if (lastInput)
        QWidget::setTabOrder(lastInput, solutionButton_);
    connect(solutionButton_, &QAbstractButton::clicked, this, &SolverWindow::askForSolution);
    auto* key = new QShortcut(QKeySequence(Qt::Key_F2), this);
    connect(key, &QShortcut::activated, this, &SolverWindow::askForSolution);
    // A result no longer answers entries changed after it.
    for (const physics::Quantity quantity : design.reads)
        connect(entry(quantity), &QLineEdit::textChanged, this, [this] { showStale(true); });
}

void SolverWindow::bind(const controls::Built& built)
{
    for (std::size_t at = 0; at < built.rows().size(); ++at) {
        const int role = built.rows()[at].role;
        QWidget* widget = built.widgets()[at];
        if (role >= Role::Entry && role < Role::Result) {
            const auto& quantity = physics::Quantities[std::size_t(role - Role::Entry)];
            auto* edit = typed<controls::Edit>(widget);
            edit->setAccessibleName(capitalised(quantity.name));
            edit->setAccessibleDescription(fromUtf8(quantity.description));
            entries_[std::size_t(quantity.quantity)] = edit;
        } else if (role >= Role::Result && role < Role::Capacity) {
            const auto& quantity = physics::Quantities[std::size_t(role - Role::Result)];
            result_ = typed<controls::Edit>(widget);
            result_->setAccessibleName(QStringLiteral("Результат: ") + fromUtf8(quantity.name));
            result_->setAccessibleDescription(fromUtf8(quantity.description));
        } else if (role == Role::Capacity) {
            const auto& quantity = physics::Describe(physics::Quantity::c);
            capacity_ = typed<controls::Edit>(widget);
            capacity_->setAccessibleName(capitalised(quantity.name));
            capacity_->setAccessibleDescription(fromUtf8(quantity.description));
        } else if (role == Role::Picker) {
            picker_ = typed<controls::Picker>(widget);
        } else if (role == Role::Guess) {
            guess_ = typed<controls::Label>(widget);
        } else if (role == Role::Calculate) {
            connect(typed<controls::PictureButton>(widget), &QAbstractButton::clicked, this,
                &SolverWindow::calculate);
        } else if (role == Role::StartOver) {
            connect(typed<controls::PictureButton>(widget), &QAbstractButton::clicked, this,
                &SolverWindow::startOver);
        } else if (role == Role::Solution) {
            solutionButton_ = typed<controls::PictureButton>(widget);
        } else if (role == Role::Remark) {
            remark_ = typed<QLabel>(widget);
        }
    }
}

controls::Edit* SolverWindow::entry(physics::Quantity quantity) const
{
    return entries_[std::size_t(quantity)];
}

void SolverWindow::pickSubstance(int row)
{
    const bool known = row >= 0 && std::size_t(row) < physics::SubstanceTable.size();
    selectedCapacity_ = known ? physics::SubstanceTable[std::size_t(row)].C : 0;
    capacity_->setText(
        known ? QString::fromStdString(physics::FormatCapacity(selectedCapacity_)) : QString());
    showStale(true);
}

void SolverWindow::calculate()
{
    // Everything is computed before anything is shown: a failure changes nothing.
    physics::Given given;
    given.c = double(selectedCapacity_);
    controls::Edit* reading = nullptr;
    try {
        for (const physics::Quantity quantity : design_.reads) {
            reading = entry(quantity);
            given.*physics::Member(quantity) = physics::ReadQuantity(
                reading->text().toStdString(), physics::Describe(quantity).term);
        }
    } catch (const physics::EntryError& failure) {
        showError(QString::fromUtf8(failure.what()), {}, reading);
        reading->selectAll(); // the pupil types the entry anew
        return;
    } catch (const physics::CalculationError& failure) {
        // A value too large for a double.
        showError(QString::fromUtf8(failure.what()),
            QString::fromStdString(physics::Reason(failure)), reading);
        reading->selectAll();
        return;
    }
    if (picker_ && picker_->currentIndex() < 0) {
        showError(QStringLiteral("Оберіть речовину у списку «Назва речовини»"), {}, picker_);
        // What the pupil types next replaces the text that named no substance.
        picker_->lineEdit()->selectAll();
        return;
    }
    try {
        showResult(given, physics::Solve(design_.sought, given));
    } catch (const physics::CalculationError& failure) {
        // The focus goes to the first field the box names, its text selected to be typed anew.
        QWidget* mend = nullptr;
        for (const physics::Quantity quantity : physics::ToMend(failure)) {
            if (quantity == physics::Quantity::c && picker_)
                mend = picker_;
            else if (std::find(design_.reads.begin(), design_.reads.end(), quantity)
                != design_.reads.end())
                mend = entry(quantity);
            if (mend)
                break;
        }
        showError(QString::fromUtf8(failure.what()),
            QString::fromStdString(physics::Reason(failure)), mend);
        if (auto* field = qobject_cast<QLineEdit*>(mend))
            field->selectAll();
        else if (mend == picker_ && picker_)
            picker_->lineEdit()->selectAll();
    }
}

void SolverWindow::showResult(const physics::Given& given, const physics::Solution& solution)
{
    const std::string text = physics::FormatResult(solution.value, design_.width, design_.decimals);
    result_->setText(QString::fromStdString(text));
    const physics::QuantityRow& quantity = physics::Describe(design_.sought);
    QString sentence
        = QStringLiteral("%1 = %2 %3")
              .arg(fromUtf8(quantity.symbol),
                  // the number the field shows, as a textbook writes it
                  QString::fromStdString(physics::TextbookNumber(physics::ReadNumber(text))),
                  fromUtf8(quantity.unit));
    // The substance the body is of: the one picked, or the one the result of c may be.
    std::optional<std::size_t> bodyOf;
    if (picker_ && picker_->currentIndex() >= 0)
        bodyOf = std::size_t(picker_->currentIndex());
    if (guess_) {
        // Far from every listed substance, or beside a capacity no substance has (not
        // positive), no name is offered.
        const bool possible = physics::CanBe(physics::Describe(design_.sought), solution.value);
        if (solution.substance && possible)
            bodyOf = *solution.substance;
        const QString name = bodyOf ? fromUtf8(physics::SubstanceTable[*bodyOf].Name) : QString();
        guess_->setText(name);
        guess_->sizeToText();
        if (!name.isEmpty())
            sentence += QStringLiteral(". Можливо, це речовина: %1").arg(name);
    }
    // A body gone past a change of its state: the formula answers, but not for that state.
    std::optional<std::string> note;
    if (bodyOf) {
        physics::Given values = given;
        values.*physics::Member(design_.sought) = solution.value;
        note = physics::page::StateNote(*bodyOf, values.t1, values.t2);
    }
    if (remark_) {
        remark_->setText(note ? QString::fromStdString(*note) : QString());
        remark_->setVisible(bool(note));
    }
    if (note)
        sentence += QStringLiteral(". ") + QString::fromStdString(*note).chopped(1);
    // How to open the working.
    sentence += QStringLiteral(". Розв'язання — F2");
    // The focus stays where the pupil left it; the sentence reaches a screen reader all the same.
    announcer_->say(sentence);
    showStale(false);
    const std::optional<std::size_t> substance
        = picker_ ? std::optional<std::size_t>(std::size_t(picker_->currentIndex())) : std::nullopt;
    solution_ = physics::WorkedSolution(given, solution, substance);
    solutionButton_->show();
    emit solved();
}

void SolverWindow::showStale(bool stale)
{
    outdated_ = stale;
    result_->setMuted(stale);
    if (guess_)
        guess_->setMuted(stale);
}

void SolverWindow::askForSolution()
{
    // Nothing to open yet: the pupil hears, and sees beside the button's place, why.
    offerSolution(announcer_, solutionButton_,
        QStringLiteral("Розв'язання ще немає: спершу обчисліть результат (Enter)"));
}

QWidget* SolverWindow::openingFocus() const { return control<QWidget>(design_.tabOrder.front()); }

void SolverWindow::keyPressEvent(QKeyEvent* event)
{
    // Enter presses «Розв'язання» where it has the focus; anywhere else it calculates (the
    // picker's open list takes Enter itself, to pick its row).
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (focusWidget() == solutionButton_)
            solutionButton_->click();
        else
            calculate();
        return;
    }
    Form::keyPressEvent(event);
}

void SolverWindow::startOver() { close(); }

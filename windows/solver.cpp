// SPDX-License-Identifier: MIT
#include "windows/solver.h"

#include "controls/announcer.h"
#include "controls/widgets.h"
#include "physics/physics.h"

#include <QKeyEvent>
#include <QShortcut>

#include <algorithm>
#include <array>
#include <iterator>

namespace {
using controls::Control;
using controls::Kind;
namespace style = controls::style;

// The substance group is the same in every solver that has a picker: the picker, c and its
// unit, laid out here with "Назва речовини" at top 176; a window moves it down as a whole.
constexpr int groupTop = 176;
const Control substanceGroup[] = {
    { Kind::Label, "Label20", 344, 176, 0, 0, "Назва речовини", style::caption13 },
    { Kind::Picker, "ComboBox1", 328, 208, 145, 21, "Назва речовини", {},
        "Речовина, з якої зроблене тіло" },
    { Kind::Label, "Label16", 310, 246, 0, 0, "c =", style::rowLabel },
    { Kind::Result, "Edit3", 362, 252, 87, 21, "Питома теплоємність", {},
        "Питома теплоємність речовини, Дж/(кг·°C)" },
    { Kind::Label, "Label33", 492, 244, 0, 0, ".", style::unitDot },
    { Kind::Label, "Label34", 453, 236, 0, 0, "   Дж  ", style::unitBar },
    { Kind::Label, "Label17", 453, 268, 0, 0, "кг", style::unit },
    { Kind::Label, "Label30", 500, 266, 0, 0, "0", style::degree },
    { Kind::Label, "Label31", 506, 268, 0, 0, "C", style::unit },
};

const controls::Reading substanceReadings[] = {
    { "Дж/(кг·°C)", { "Label33", "Label34", "Label17", "Label30", "Label31" } },
};

// Beside «Спочатку», where the windows have nothing: the worked solution, once there is one.
const Control solutionButton[] = {
    controls::button("SolutionButton", 337, 397, 89, 33, "Розв'язання", "plate-solution"),
};

QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// How a screen reader names each quantity and its unit, in the order of physics::Quantity.
struct Spoken {
    const char16_t* symbol;
    const char16_t* unit;
};
constexpr Spoken spoken[] = {
    { u"Q", u"Дж" },
    { u"m", u"кг" },
    { u"c", u"Дж/(кг·°C)" },
    { u"t₁", u"°C" },
    { u"t₂", u"°C" },
};

} // namespace

SolverWindow::SolverWindow(const controls::FormDesign& form, const SolverDesign& design)
    : Form(form)
    , design_(design)
{
    build(*this, design.controls);
    readTogether(*this, design.readings);
    if (design.substanceTop) {
        std::array<Control, std::size(substanceGroup)> group;
        std::copy(std::begin(substanceGroup), std::end(substanceGroup), group.begin());
        for (Control& row : group)
            row.top += *design.substanceTop - groupTop;
        build(*this, group);
        readTogether(*this, substanceReadings);

        picker_ = control<controls::Picker>("ComboBox1");
        // Filling the list would select its first row; the picker starts with nothing picked.
        const QSignalBlocker quiet(picker_);
        for (const physics::tdani& substance : physics::SubstanceTable)
            picker_->addItem(fromUtf8(substance.Name));
        picker_->setCurrentIndex(-1);
        picker_->clearEditText();
        connect(picker_, &controls::Picker::selectedRowChanged, this, &SolverWindow::pickSubstance);
    }
    // Tab follows the page: the entries in reading order, the picker, then what is shown.
    controls::setTabOrder(*this, design.tabOrder);
    control<QWidget>(design.tabOrder.front())->setFocus();
    announcer_ = new controls::Announcer(client());

    connect(control<controls::PictureButton>("SpeedButton1"), &QAbstractButton::clicked, this,
        &SolverWindow::calculate);
    connect(control<controls::PictureButton>("SpeedButton2"), &QAbstractButton::clicked, this,
        &SolverWindow::startOver);

    build(*this, solutionButton);
    auto* solution = control<controls::PictureButton>("SolutionButton");
    solution->setToolTip(QStringLiteral("Розв'язання задачі (F2)"));
    solution->hide();
    connect(solution, &QAbstractButton::clicked, this, &SolverWindow::solutionWanted);
    auto* key = new QShortcut(QKeySequence(Qt::Key_F2), this);
    connect(key, &QShortcut::activated, this, [this] {
        if (!solution_.empty())
            emit solutionWanted();
    });
    // A result no longer answers entries changed after it.
    for (const SolverEntry& entry : design.reads)
        connect(control<controls::Edit>(entry.field), &QLineEdit::textChanged, this,
            [this] { showStale(true); });
}

void SolverWindow::pickSubstance(int row)
{
    const bool known = row >= 0 && std::size_t(row) < physics::SubstanceTable.size();
    selectedCapacity_ = known ? physics::SubstanceTable[std::size_t(row)].C : 0;
    control<controls::Edit>("Edit3")->setText(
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
        for (const SolverEntry& entry : design_.reads) {
            reading = control<controls::Edit>(entry.field);
            given.*entry.value
                = physics::ReadQuantity(reading->text().toStdString(), entry.quantity);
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
        return;
    }
    try {
        showResult(given, physics::Solve(design_.sought, given));
    } catch (const physics::CalculationError& failure) {
        showError(
            QString::fromUtf8(failure.what()), QString::fromStdString(physics::Reason(failure)));
    }
}

void SolverWindow::showResult(const physics::Given& given, const physics::Solution& solution)
{
    const std::string text = physics::FormatResult(solution.value, design_.width, design_.decimals);
    control<controls::Edit>(design_.resultField)->setText(QString::fromStdString(text));
    const Spoken& quantity = spoken[std::size_t(design_.sought)];
    QString sentence
        = QStringLiteral("%1 = %2 %3")
              .arg(QString::fromUtf16(quantity.symbol),
                  // the number the field shows, as a textbook writes it
                  QString::fromStdString(physics::TextbookNumber(physics::ReadNumber(text))),
                  QString::fromUtf16(quantity.unit));
    if (design_.guessLabel) {
        // Far from every listed substance, no name is offered.
        auto* guess = control<controls::Label>(design_.guessLabel);
        const QString name = solution.substance
            ? fromUtf8(physics::SubstanceTable[*solution.substance].Name)
            : QString();
        guess->setText(name);
        guess->sizeToText();
        if (!name.isEmpty())
            sentence += QStringLiteral(". Можливо, це речовина: %1").arg(name);
    }
    // The focus stays where the pupil left it; the sentence reaches a screen reader all the same.
    announcer_->say(sentence);
    showStale(false);
    const std::optional<std::size_t> substance
        = picker_ ? std::optional<std::size_t>(std::size_t(picker_->currentIndex())) : std::nullopt;
    solution_
        = physics::WorkedSolution(given, solution, substance, { design_.width, design_.decimals });
    control<controls::PictureButton>("SolutionButton")->show();
    emit solved();
}

void SolverWindow::showStale(bool stale)
{
    control<controls::Edit>(design_.resultField)->setMuted(stale);
    if (design_.guessLabel)
        control<controls::Label>(design_.guessLabel)->setMuted(stale);
}

void SolverWindow::keyPressEvent(QKeyEvent* event)
{
    // Enter calculates, wherever the focus is in the window (the picker's open list takes
    // Enter itself, to pick its row).
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        calculate();
        return;
    }
    Form::keyPressEvent(event);
}

void SolverWindow::startOver() { close(); }

// SPDX-License-Identifier: MIT
#include "windows/solver.h"

#include "controls/widgets.h"
#include "physics/physics.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace solver {

namespace {
    using controls::Control;
    using controls::Kind;
    namespace style = controls::style;

    // The substance group is the same in every solver: the picker, c and its unit, laid out
    // here with "Назва речовини" at top 176; a window moves it down as a whole.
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
} // namespace

double readEntry(controls::Edit* field)
{
    try {
        return physics::ReadNumber(field->text().toStdString());
    } catch (const physics::EntryError&) {
        field->setFocus(Qt::OtherFocusReason);
        field->selectAll();
        throw;
    }
}

} // namespace solver

SolverForm::SolverForm(const controls::FormDesign& form, const solver::SolverDesign& design)
    : Form(form)
    , design_(design)
{
    using controls::Edit;
    build(*this, design.controls);
    std::array<controls::Control, std::size(solver::substanceGroup)> group;
    std::copy(std::begin(solver::substanceGroup), std::end(solver::substanceGroup), group.begin());
    for (controls::Control& row : group)
        row.top += design.substanceTop - solver::groupTop;
    build(*this, group);
    controls::setTabOrder(*this, design.tabOrder);

    Label2 = control<controls::Label>("Label2");
    Edit1 = control<Edit>("Edit1");
    Edit2 = control<Edit>("Edit2");
    Edit3 = control<Edit>("Edit3");
    Edit4 = control<Edit>("Edit4");
    Edit5 = control<Edit>("Edit5");
    ComboBox1 = control<controls::Picker>("ComboBox1");
    SpeedButton1 = control<controls::PictureButton>("SpeedButton1");
    SpeedButton2 = control<controls::PictureButton>("SpeedButton2");

    FormCreate();
    connect(ComboBox1, &controls::Picker::selectedRowChanged, this, &SolverForm::ComboBox1Select);
    connect(SpeedButton1, &QAbstractButton::clicked, this, &SolverForm::SpeedButton1Click);
    connect(SpeedButton2, &QAbstractButton::clicked, this, &SolverForm::SpeedButton2Click);
}

void SolverForm::FormCreate()
{
    // Filling the list would select its first row; the picker starts with nothing picked.
    const QSignalBlocker quiet(ComboBox1);
    for (const physics::tdani& substance : physics::SubstanceTable)
        ComboBox1->addItem(
            QString::fromUtf8(substance.Name.data(), qsizetype(substance.Name.size())));
    ComboBox1->setCurrentIndex(-1);
    ComboBox1->clearEditText();
}

void SolverForm::ComboBox1Select(int row)
{
    if (row < 0 || std::size_t(row) >= physics::SubstanceTable.size())
        return;
    SelectedCapacity = physics::SubstanceTable[std::size_t(row)].C;
    Edit3->setText(QString::fromStdString(physics::FormatCapacity(SelectedCapacity)));
}

void SolverForm::SpeedButton1Click()
{
    // Everything is computed before anything is shown: a failure changes nothing.
    solver::Given given;
    for (const solver::Entry& entry : design_.reads)
        given.*entry.quantity = solver::readEntry(control<controls::Edit>(entry.field));
    const double result = design_.compute(given, double(SelectedCapacity));
    const std::string text = physics::FormatResult(result, 17, design_.decimals);
    control<controls::Edit>(design_.resultField)->setText(QString::fromStdString(text));
}

void SolverForm::SpeedButton2Click() { close(); }

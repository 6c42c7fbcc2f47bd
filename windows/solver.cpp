// SPDX-License-Identifier: MIT
#include "windows/solver.h"

#include "controls/widgets.h"
#include "physics/physics.h"

#include <algorithm>
#include <cmath>

namespace solver {

namespace {
    template <class T> T* child(const controls::Form& form, const char* name)
    {
        T* found = form.client()->findChild<T*>(QLatin1String(name));
        Q_ASSERT(found);
        return found;
    }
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

void chainTabOrder(controls::Form& form, std::span<const char* const> names)
{
    QWidget* previous = nullptr;
    for (const char* name : names) {
        QWidget* widget = child<QWidget>(form, name);
        if (previous)
            QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}

} // namespace solver

SolverForm::SolverForm(const controls::FormDesign& form, const solver::SolverDesign& design)
    : Form(form)
    , design_(design)
{
    using controls::Edit;
    using solver::child;
    build(*this, design.controls);
    solver::chainTabOrder(*this, design.tabOrder);

    Label2 = child<controls::Label>(*this, "Label2");
    Edit1 = child<Edit>(*this, "Edit1");
    Edit2 = child<Edit>(*this, "Edit2");
    Edit3 = child<Edit>(*this, "Edit3");
    Edit4 = child<Edit>(*this, "Edit4");
    Edit5 = child<Edit>(*this, "Edit5");
    ComboBox1 = child<controls::Picker>(*this, "ComboBox1");
    SpeedButton1 = child<controls::PictureButton>(*this, "SpeedButton1");
    SpeedButton2 = child<controls::PictureButton>(*this, "SpeedButton2");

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
        given.*entry.quantity
            = solver::readEntry(solver::child<controls::Edit>(*this, entry.field));
    const double result = design_.compute(given, double(SelectedCapacity));
    const std::string text = physics::FormatResult(result, 17, design_.decimals);
    solver::child<controls::Edit>(*this, design_.resultField)
        ->setText(QString::fromStdString(text));
}

void SolverForm::SpeedButton2Click() { close(); }

// SPDX-License-Identifier: MIT
#include "windows/heat_balance.h"

#include "controls/announcer.h"
#include "controls/design.h"
#include "controls/text.h"
#include "controls/widgets.h"
#include "pages/page.h"
#include "pages/pages.h"
#include "physics/physics.h"
#include "tasks/tasks.h"

#include <QKeyEvent>
#include <QShortcut>

using namespace Qt::StringLiterals;

namespace {
using namespace controls;
using K = Kind;
using physics::Quantity;

constexpr int width = 640;
constexpr int height = 520;

const FormDesign design { "HeatBalance", "Теплова рівновага", Frame::Tool, { width, height },
    std::nullopt, colour::SkyBlue };

// Large enough to read on a projector: the entries as large as the practice window's.
constexpr TextStyle field { Family::Sans, 18, Plain, colour::WindowText };
constexpr TextStyle bodyTitle { Family::Sans, 20, Bold, colour::Navy };
constexpr TextStyle capacityUnit { Family::Sans, 16, Bold | Italic, colour::Fuchsia };

// A body's controls have the role of their kind plus the body's number (1 or 2).
enum Role : int {
    Substance = 0,
    Capacity = 10,
    Mass = 20,
    Start = 30,
    Final = 40,
    Calculate,
    Solution,
};

constexpr TextStyle panel { Family::Sans, 11, Plain, colour::Plate };

// A control on a body's panel, in the panel's coordinates.
constexpr Control on(const char* panel, Control row)
{
    row.panel = panel;
    return row;
}

// The two bodies stand side by side, each on its panel.
const Control table[] = {
    { K::Label, "Label1", 24, 12, 592, 58,
        "Кінцева температура тіл визначається з рівняння теплового балансу", style::heading },
    // θ = (c₁m₁t₁ + c₂m₂t₂) / (c₁m₁ + c₂m₂)
    { K::Label, "Label2", 112, 98, 0, 0, "θ =", style::formulaLetter },
    { K::Label, "Label3", 184, 76, 0, 0, "c₁m₁t₁ + c₂m₂t₂", style::formulaBar },
    { K::Label, "Label4", 213, 120, 0, 0, "c₁m₁ + c₂m₂", style::formulaLetter },

    { K::Panel, "Body1", 16, 176, 296, 216, "", panel },
    on("Body1", { K::Label, "Label5", 12, 6, 0, 0, "Перше тіло", bodyTitle }),
    on("Body1",
        as(Substance + 1,
            { K::Picker, "Substance1", 12, 38, 272, 30, "Речовина першого тіла", field,
                "Речовина, з якої зроблене перше тіло" })),
    on("Body1", { K::Label, "Label6", 12, 80, 0, 0, "c₁ =", style::rowLabel }),
    on("Body1", as(Capacity + 1, { K::Result, "Capacity1", 84, 82, 96, 30, "", field })),
    on("Body1", { K::Label, "Label7", 186, 88, 0, 0, "Дж/(кг·°C)", capacityUnit }),
    on("Body1", { K::Label, "Label8", 12, 124, 0, 0, "m₁ =", style::rowLabel }),
    on("Body1", as(Mass + 1, { K::Edit, "Mass1", 84, 126, 140, 30, "", field })),
    on("Body1", { K::Label, "Label9", 232, 124, 0, 0, "кг", style::unit }),
    on("Body1", { K::Label, "Label10", 12, 168, 0, 0, "t₁ =", style::rowLabel }),
    on("Body1", as(Start + 1, { K::Edit, "Start1", 84, 170, 140, 30, "", field })),
    on("Body1", { K::Label, "Label11", 232, 168, 0, 0, "°C", style::unit }),

    { K::Panel, "Body2", 328, 176, 296, 216, "", panel },
    on("Body2", { K::Label, "Label12", 12, 6, 0, 0, "Друге тіло", bodyTitle }),
    on("Body2",
        as(Substance + 2,
            { K::Picker, "Substance2", 12, 38, 272, 30, "Речовина другого тіла", field,
                "Речовина, з якої зроблене друге тіло" })),
    on("Body2", { K::Label, "Label13", 12, 80, 0, 0, "c₂ =", style::rowLabel }),
    on("Body2", as(Capacity + 2, { K::Result, "Capacity2", 84, 82, 96, 30, "", field })),
    on("Body2", { K::Label, "Label14", 186, 88, 0, 0, "Дж/(кг·°C)", capacityUnit }),
    on("Body2", { K::Label, "Label15", 12, 124, 0, 0, "m₂ =", style::rowLabel }),
    on("Body2", as(Mass + 2, { K::Edit, "Mass2", 84, 126, 140, 30, "", field })),
    on("Body2", { K::Label, "Label16", 232, 124, 0, 0, "кг", style::unit }),
    on("Body2", { K::Label, "Label17", 12, 168, 0, 0, "t₂ =", style::rowLabel }),
    on("Body2", as(Start + 2, { K::Edit, "Start2", 84, 170, 140, 30, "", field })),
    on("Body2", { K::Label, "Label18", 232, 168, 0, 0, "°C", style::unit }),

    as(Calculate, button("CalculateButton", 279, 406, 81, 33, "Обчислити", "plate-calculate")),
    { K::Label, "Label19", 164, 460, 0, 0, "θ =", style::rowLabel },
    as(Final, { K::Result, "FinalTemperature", 230, 462, 140, 30, "", field }),
    { K::Label, "Label20", 378, 460, 0, 0, "°C", style::unit },
    as(Solution, button("SolutionButton", 480, 460, 89, 33, "Розв'язання", "plate-solution")),

    { K::Picture, "Image1", -1, -5, 10, height + 5, "framestrip" },
    { K::Picture, "Image2", width - 9, 0, 9, height, "framestrip" },
    { K::Picture, "Image3", -33, height - 17, width + 33, 17, "framestrip" },
    { K::Picture, "Image4", -19, -4, width + 19, 17, "framestrip" },
};

// The formula drawn from three labels is read as one.
const Reading readings[] = {
    { "θ = (c₁·m₁·t₁ + c₂·m₂·t₂) / (c₁·m₁ + c₂·m₂)", { "Label2", "Label3", "Label4" } },
};

// Each body as the page reads it, picker first; then the fields that only show.
const char* const tabOrder[] = { "Substance1", "Mass1", "Start1", "Substance2", "Mass2", "Start2",
    "FinalTemperature", "Capacity1", "Capacity2" };

using controls::fromUtf8;

QString capitalised(const std::string& text) { return fromUtf8(physics::Capitalised(text)); }

// An entry of a body's quantity, named and described from the table of quantities.
void describe(QWidget* widget, Quantity quantity, int body)
{
    const std::string_view whose = physics::OfBody(body);
    widget->setAccessibleName(capitalised(physics::NameOf(quantity, whose)));
    widget->setAccessibleDescription(fromUtf8(physics::DescriptionOf(quantity, whose)));
}
} // namespace

HeatBalanceWindow::HeatBalanceWindow()
    : WorkedWindow(design)
{
    const Built built = build(*this, table);
    readTogether(*this, readings);
    // The entries are lettered in their rows' style, large enough for a projector.
    for (std::size_t at = 0; at < built.rows().size(); ++at) {
        const Control& row = built.rows()[at];
        if (row.kind == K::Edit || row.kind == K::Result || row.kind == K::Picker)
            built.widgets()[at]->setFont(fontFor(row.style));
    }
    for (int number = 1; number <= Bodies; ++number) {
        Body& body = bodies_[std::size_t(number - 1)];
        body.substance = built.get<Picker>(Substance + number);
        body.capacity = built.get<Edit>(Capacity + number);
        body.mass = built.get<Edit>(Mass + number);
        body.start = built.get<Edit>(Start + number);
        body.substance->lineEdit()->setFont(fontFor(field));
        describe(body.capacity, Quantity::c, number);
        describe(body.mass, Quantity::m, number);
        describe(body.start, Quantity::t1, number);

        // Filling the list would select its first row; the picker starts with nothing picked.
        {
            const QSignalBlocker quiet(body.substance);
            for (const physics::tdani& substance : physics::SubstanceTable)
                body.substance->addItem(fromUtf8(substance.Name));
            body.substance->setCurrentIndex(-1);
            body.substance->clearEditText();
        }
        connect(body.substance, &Picker::selectedRowChanged, this,
            [this, number](int row) { pickSubstance(number, row); });
        for (Edit* entry : { body.mass, body.start })
            connect(entry, &QLineEdit::textChanged, this, [this] { showStale(true); });
    }
    result_ = built.get<Edit>(Final);
    const physics::QuantityRow& theta = physics::Describe(Quantity::theta);
    result_->setAccessibleName(u"Результат: "_s + fromUtf8(theta.name));
    result_->setAccessibleDescription(fromUtf8(theta.description));

    connect(built.get<PictureButton>(Calculate), &QAbstractButton::clicked, this,
        &HeatBalanceWindow::calculate);
    solutionButton_ = built.get<PictureButton>(Solution);
    solutionButton_->setToolTip(u"Розв'язання задачі (F2)"_s);
    solutionButton_->hide();
    connect(solutionButton_, &QAbstractButton::clicked, this, &HeatBalanceWindow::askForSolution);
    auto* key = new QShortcut(QKeySequence(Qt::Key_F2), this);
    connect(key, &QShortcut::activated, this, &HeatBalanceWindow::askForSolution);

    controls::setTabOrder(*this, tabOrder);
    bodies_.front().substance->setFocus();
    announcer_ = new Announcer(client());
}

void HeatBalanceWindow::pickSubstance(int body, int row)
{
    const bool known = row >= 0 && std::size_t(row) < physics::SubstanceTable.size();
    bodies_[std::size_t(body - 1)].capacity->setText(known
            ? QString::fromStdString(
                physics::FormatCapacity(physics::SubstanceTable[std::size_t(row)].C))
            : QString());
    showStale(true);
}

QWidget* HeatBalanceWindow::fieldOf(physics::Term term, int body) const
{
    if (body < 1 || body > Bodies)
        return nullptr;
    const Body& of = bodies_[std::size_t(body - 1)];
    switch (term) {
    case physics::Term::m:
        return of.mass;
    case physics::Term::t1:
        return of.start;
    case physics::Term::c:
        return of.substance;
    default:
        return nullptr;
    }
}

void HeatBalanceWindow::calculate()
{
    // Everything is computed before anything is shown: a failure changes nothing.
    physics::BalanceGiven given;
    given.bodies.resize(Bodies);
    for (int number = 1; number <= Bodies; ++number) {
        const Body& body = bodies_[std::size_t(number - 1)];
        physics::BalanceBody& values = given.bodies[std::size_t(number - 1)];
        for (const auto& [entry, quantity, value] :
            { std::tuple { body.mass, Quantity::m, &values.m },
                std::tuple { body.start, Quantity::t1, &values.t } }) {
            const physics::Term term = physics::Describe(quantity).term;
            try {
                *value = physics::ReadQuantity(entry->text().toStdString(), term);
            } catch (const physics::EntryError& failure) {
                // The box names the field with its body's number: "m₂".
                const physics::EntryError named(
                    failure.text(), failure.reason(), failure.quantity(), number);
                showError(QString::fromUtf8(named.what()), {}, entry);
                entry->selectAll();
                return;
            } catch (const physics::CalculationError& failure) {
                // A value too large for a double.
                const physics::CalculationError named(failure.kind(), failure.cause(), number);
                showError(QString::fromUtf8(named.what()),
                    QString::fromStdString(physics::Reason(named)), entry);
                entry->selectAll();
                return;
            }
        }
    }
    std::vector<physics::BodyWords> words;
    for (int number = 1; number <= Bodies; ++number) {
        const Body& body = bodies_[std::size_t(number - 1)];
        const int row = body.substance->currentIndex();
        if (row < 0) {
            showError(u"Оберіть у списку речовину %1"_s.arg(fromUtf8(physics::OfBody(number))), {},
                body.substance);
            body.substance->lineEdit()->selectAll();
            return;
        }
        given.bodies[std::size_t(number - 1)].c = physics::SubstanceTable[std::size_t(row)].C;
        words.push_back({ {}, std::size_t(row) }); // the page says «перше тіло», «друге тіло»
    }
    physics::BalanceSolution solution;
    try {
        solution = physics::SolveBalance({ Quantity::theta }, given);
    } catch (const physics::CalculationError& failure) {
        QWidget* field = fieldOf(failure.cause(), failure.body());
        showError(QString::fromUtf8(failure.what()),
            QString::fromStdString(physics::Reason(failure)), field);
        if (auto* entry = qobject_cast<QLineEdit*>(field))
            entry->selectAll();
        return;
    }
    // The field shows θ as the page's answer writes it.
    using physics::page::Style;
    const physics::page::Value theta
        = physics::page::Computed(solution.value, Style::Exchange, Quantity::theta);
    result_->setText(QString::fromStdString(physics::TextbookNumber(theta.number)));
    const physics::QuantityRow& row = physics::Describe(Quantity::theta);
    // The focus stays where the pupil left it; the sentence reaches a screen reader all the same.
    announcer_->say(fromUtf8(row.symbol)
        + QString::fromStdString(physics::page::Is(theta, Style::Exchange)
            + physics::page::Amount(theta.number, Quantity::theta))
        + u". Розв'язання — F2."_s);
    showStale(false);
    solution_ = physics::BalancePage(solution, words);
    solutionButton_->show();
    emit solved();
}

void HeatBalanceWindow::askForSolution()
{
    offerSolution(
        announcer_, solutionButton_, u"Розв'язання з'явиться після обчислення: натисніть Enter."_s);
}

void HeatBalanceWindow::showStale(bool stale)
{
    outdated_ = stale;
    result_->setMuted(stale);
}

void HeatBalanceWindow::keyPressEvent(QKeyEvent* event)
{
    // Enter calculates, wherever the focus is in the window (the picker's open list takes Enter
    // itself, to pick its row).
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        calculate();
        return;
    }
    Form::keyPressEvent(event);
}

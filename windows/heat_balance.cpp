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

constexpr int width = 772;
constexpr int height = 510;

const FormDesign design { "HeatBalance", "Теплова рівновага", Frame::Tool, { width, height },
    std::nullopt, colour::SkyBlue };

// Large enough to read on a projector: the entries as large as the practice window's.
constexpr TextStyle field { Family::Sans, 18, Plain, colour::WindowText };
constexpr TextStyle bodyTitle { Family::Sans, 20, Bold, colour::Navy };
constexpr TextStyle capacityUnit { Family::Sans, 13, Bold | Italic, colour::Fuchsia };
constexpr TextStyle law { Family::Sans, 30, Bold, colour::Blue };
constexpr TextStyle lawNote { Family::Sans, 13, Wrap | Centre, colour::WindowText };

// A body's controls have the role of their kind plus the body's number (1 to 3).
enum Role : int {
    Substance = 0,
    Capacity = 10,
    Mass = 20,
    Start = 30,
    Final = 40,
    Calculate,
    Solution,
    FinalState,
};

constexpr TextStyle panel { Family::Sans, 11, Plain, colour::Plate };

// A control on a body's panel, in the panel's coordinates.
constexpr Control on(const char* panel, Control row)
{
    row.panel = panel;
    return row;
}

// The three bodies stand side by side, each on its panel; the third may stay empty.
const Control table[] = {
    { K::Label, "Label1", 24, 12, 724, 58,
        "Кінцева температура тіл визначається з рівняння теплового балансу", style::heading },
    // The balance by energy: every stage's heat, melting and boiling included.
    { K::Label, "Label2", 276, 74, 0, 0, "Q₁ + Q₂ + Q₃ = 0", law },
    { K::Label, "Label3", 86, 114, 600, 34,
        "(теплота, яку тіло віддає, береться зі знаком «−»; враховано плавлення, тверднення, "
        "кипіння й конденсацію)",
        lawNote },

    { K::Panel, "Body1", 8, 150, 244, 216, "", panel },
    on("Body1", { K::Label, "Label5", 12, 6, 0, 0, "Перше тіло", bodyTitle }),
    on("Body1",
        as(Substance + 1,
            { K::Picker, "Substance1", 12, 38, 220, 30, "Речовина першого тіла", field,
                "Речовина, з якої зроблене перше тіло" })),
    on("Body1", { K::Label, "Label6", 12, 80, 0, 0, "c₁ =", style::rowLabel }),
    on("Body1", as(Capacity + 1, { K::Result, "Capacity1", 78, 82, 66, 30, "", field })),
    on("Body1", { K::Label, "Label7", 148, 90, 0, 0, "Дж/(кг·°C)", capacityUnit }),
    on("Body1", { K::Label, "Label8", 12, 124, 0, 0, "m₁ =", style::rowLabel }),
    on("Body1", as(Mass + 1, { K::Edit, "Mass1", 78, 126, 114, 30, "", field })),
    on("Body1", { K::Label, "Label9", 200, 124, 0, 0, "кг", style::unit }),
    on("Body1", { K::Label, "Label10", 12, 168, 0, 0, "t₁ =", style::rowLabel }),
    on("Body1", as(Start + 1, { K::Edit, "Start1", 78, 170, 114, 30, "", field })),
    on("Body1", { K::Label, "Label11", 200, 168, 0, 0, "°C", style::unit }),

    { K::Panel, "Body2", 264, 150, 244, 216, "", panel },
    on("Body2", { K::Label, "Label12", 12, 6, 0, 0, "Друге тіло", bodyTitle }),
    on("Body2",
        as(Substance + 2,
            { K::Picker, "Substance2", 12, 38, 220, 30, "Речовина другого тіла", field,
                "Речовина, з якої зроблене друге тіло" })),
    on("Body2", { K::Label, "Label13", 12, 80, 0, 0, "c₂ =", style::rowLabel }),
    on("Body2", as(Capacity + 2, { K::Result, "Capacity2", 78, 82, 66, 30, "", field })),
    on("Body2", { K::Label, "Label14", 148, 90, 0, 0, "Дж/(кг·°C)", capacityUnit }),
    on("Body2", { K::Label, "Label15", 12, 124, 0, 0, "m₂ =", style::rowLabel }),
    on("Body2", as(Mass + 2, { K::Edit, "Mass2", 78, 126, 114, 30, "", field })),
    on("Body2", { K::Label, "Label16", 200, 124, 0, 0, "кг", style::unit }),
    on("Body2", { K::Label, "Label17", 12, 168, 0, 0, "t₂ =", style::rowLabel }),
    on("Body2", as(Start + 2, { K::Edit, "Start2", 78, 170, 114, 30, "", field })),
    on("Body2", { K::Label, "Label18", 200, 168, 0, 0, "°C", style::unit }),

    { K::Panel, "Body3", 520, 150, 244, 216, "", panel },
    on("Body3", { K::Label, "Label21", 12, 6, 0, 0, "Третє тіло", bodyTitle }),
    on("Body3",
        as(Substance + 3,
            { K::Picker, "Substance3", 12, 38, 220, 30, "Речовина третього тіла", field,
                "Речовина, з якої зроблене третє тіло; порожньо, якщо тіл два" })),
    on("Body3", { K::Label, "Label22", 12, 80, 0, 0, "c₃ =", style::rowLabel }),
    on("Body3", as(Capacity + 3, { K::Result, "Capacity3", 78, 82, 66, 30, "", field })),
    on("Body3", { K::Label, "Label23", 148, 90, 0, 0, "Дж/(кг·°C)", capacityUnit }),
    on("Body3", { K::Label, "Label24", 12, 124, 0, 0, "m₃ =", style::rowLabel }),
    on("Body3", as(Mass + 3, { K::Edit, "Mass3", 78, 126, 114, 30, "", field })),
    on("Body3", { K::Label, "Label25", 200, 124, 0, 0, "кг", style::unit }),
    on("Body3", { K::Label, "Label26", 12, 168, 0, 0, "t₃ =", style::rowLabel }),
    on("Body3", as(Start + 3, { K::Edit, "Start3", 78, 170, 114, 30, "", field })),
    on("Body3", { K::Label, "Label27", 200, 168, 0, 0, "°C", style::unit }),

    as(Calculate, button("CalculateButton", 345, 378, 81, 33, "Обчислити", "plate-calculate")),
    { K::Label, "Label19", 230, 420, 0, 0, "θ =", style::rowLabel },
    as(Final, { K::Result, "FinalTemperature", 296, 422, 140, 30, "", field }),
    { K::Label, "Label20", 444, 420, 0, 0, "°C", style::unit },
    as(Solution, button("SolutionButton", 546, 420, 89, 33, "Розв'язання", "plate-solution")),
    as(FinalState,
        { K::Result, "FinalState", 24, 462, 724, 30, "Кінцевий стан тіл", field,
            "Що стається з тілами: яка частина плавиться, твердне, кипить чи конденсується" }),

    { K::Picture, "Image1", -1, -5, 10, height + 5, "framestrip" },
    { K::Picture, "Image2", width - 9, 0, 9, height, "framestrip" },
    { K::Picture, "Image3", -33, height - 17, width + 33, 17, "framestrip" },
    { K::Picture, "Image4", -19, -4, width + 19, 17, "framestrip" },
};

// Each body as the page reads it, picker first; then the fields that only show.
const char* const tabOrder[]
    = { "Substance1", "Mass1", "Start1", "Substance2", "Mass2", "Start2", "Substance3", "Mass3",
          "Start3", "FinalTemperature", "FinalState", "Capacity1", "Capacity2", "Capacity3" };

// The pickers list the substance table's rows, then steam, which no row of it is: water let in
// as steam at 100 °C.
constexpr int SteamRow = int(physics::SubstanceTable.size());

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
            body.substance->addItem(capitalised(
                std::string(physics::FindMatter("Вода")->form(physics::State::Vapour).nominative)));
            body.substance->setCurrentIndex(-1);
            body.substance->clearEditText();
        }
        connect(body.substance, &Picker::selectedRowChanged, this,
            [this, number](int row) { pickSubstance(number, row); });
        for (Edit* entry : { body.mass, body.start })
            connect(entry, &QLineEdit::textChanged, this, [this] { showStale(true); });
        connect(
            body.start, &QLineEdit::textChanged, this, [this, number] { showCapacity(number); });
    }
    result_ = built.get<Edit>(Final);
    state_ = built.get<Edit>(FinalState);
    state_->setFont(fontFor(field));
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

std::optional<physics::MatterState> HeatBalanceWindow::matterOf(int row)
{
    if (row == SteamRow)
        return physics::MatterState { physics::FindMatter("Вода"), physics::State::Vapour };
    if (row < 0 || row > SteamRow)
        return std::nullopt;
    return physics::MatterOfSubstance(std::size_t(row));
}

void HeatBalanceWindow::pickSubstance(int body, int)
{
    showCapacity(body);
    showStale(true);
}

void HeatBalanceWindow::showCapacity(int number)
{
    // The capacity of the state the body starts in: water typed at −5 °C is ice, 2100.
    const Body& body = bodies_[std::size_t(number - 1)];
    const std::optional<physics::MatterState> picked = matterOf(body.substance->currentIndex());
    if (!picked) {
        body.capacity->clear();
        return;
    }
    physics::State state = picked->state;
    try {
        const double t = physics::ReadNumber(body.start->text().toStdString());
        state = physics::StateAt(*picked->matter, t, picked->state);
    } catch (const physics::Error&) {
        // No temperature yet: the state picked.
    }
    const std::int32_t c = picked->matter->form(state).c;
    body.capacity->setText(c > 0 ? QString::fromStdString(physics::FormatCapacity(c)) : u"—"_s);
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
    // Everything is computed before anything is shown: a failure changes nothing. The third
    // body takes part where anything of it is given.
    const Body& third = bodies_.back();
    const bool withThird = third.substance->currentIndex() >= 0
        || !third.substance->currentText().trimmed().isEmpty()
        || !third.mass->text().trimmed().isEmpty() || !third.start->text().trimmed().isEmpty();
    const int count = withThird ? Bodies : Bodies - 1;
    std::vector<physics::PhaseBody> given(static_cast<std::size_t>(count));
    for (int number = 1; number <= count; ++number) {
        const Body& body = bodies_[std::size_t(number - 1)];
        physics::PhaseBody& values = given[std::size_t(number - 1)];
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
    for (int number = 1; number <= count; ++number) {
        const Body& body = bodies_[std::size_t(number - 1)];
        const std::optional<physics::MatterState> picked = matterOf(body.substance->currentIndex());
        if (!picked) {
            showError(u"Оберіть у списку речовину %1"_s.arg(fromUtf8(physics::OfBody(number))), {},
                body.substance);
            body.substance->lineEdit()->selectAll();
            return;
        }
        // The state follows from the temperature; at a point of change (0 °C, 100 °C) it is
        // the state picked: ice or water, water or steam.
        given[std::size_t(number - 1)].matter = picked->matter;
        given[std::size_t(number - 1)].state = picked->state;
    }
    physics::PhaseBalance balance;
    try {
        balance = physics::SolvePhaseBalance(given);
    } catch (const physics::CalculationError& failure) {
        QWidget* field = fieldOf(failure.cause(), failure.body());
        showError(QString::fromUtf8(failure.what()),
            QString::fromStdString(physics::Reason(failure)), field);
        if (auto* entry = qobject_cast<QLineEdit*>(field))
            entry->selectAll();
        return;
    }
    // The field shows θ as the page's answer writes it; the line below, what became of the
    // bodies («розплавиться 0,038 кг льоду»).
    using physics::page::Style;
    const physics::page::Value theta = balance.mixedAt
        ? physics::page::Value { physics::Decimal::Of(balance.theta), false }
        : physics::page::Computed(balance.theta, Style::Exchange, Quantity::theta);
    result_->setText(QString::fromStdString(physics::TextbookNumber(theta.number)));
    const std::string line = physics::ResultLine(balance);
    const std::size_t comma = line.find(", ");
    state_->setText(comma == std::string::npos ? u"Агрегатний стан тіл не змінюється."_s
                                               : capitalised(line.substr(comma + 2)) + u'.');
    state_->setCursorPosition(0);
    // The focus stays where the pupil left it; the sentence reaches a screen reader all the same.
    announcer_->say(fromUtf8(line) + u". Розв'язання — F2."_s);
    showStale(false);
    solution_ = physics::PhaseBalancePage(balance);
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
    state_->setMuted(stale);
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

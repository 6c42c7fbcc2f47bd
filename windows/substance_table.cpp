// SPDX-License-Identifier: MIT
#include "windows/substance_table.h"

#include "controls/announcer.h"
#include "controls/design.h"
#include "controls/speech.h"
#include "controls/text.h"
#include "controls/widgets.h"
#include "physics/fuels.h"
#include "physics/quantities.h"
#include "physics/states.h"
#include "physics/substances.h"
#include "physics/textbook.h"

#include <QApplication>
#include <QClipboard>
#include <QCollator>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QProxyStyle>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>

#include <algorithm>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace {
using namespace controls;

// The tabs' bar with less room either side of a title, so that the five tables' tabs all fit the
// width of one table: half the style's own.
class TabRoom : public QProxyStyle {
public:
    int pixelMetric(
        PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        const int room = QProxyStyle::pixelMetric(metric, option, widget);
        return metric == PM_TabBarTabHSpace ? room / 2 : room;
    }
};
QStyle* tabRoom()
{
    static QStyle* const style = new TabRoom; // for the program's life
    return style;
}
using Table = SubstanceTableWindow::Table;
using physics::State;

// A red heading over the tabs, each a table of two columns; the longest, of the 28 substances,
// all in view: the window is as large as it is and its margins.
constexpr int margin = 12;
constexpr int headingTop = 8;
constexpr int headingHeight = 24; // one line of the heading's font
constexpr int tabBarHeight = 30;
constexpr int headerHeight = 24;
constexpr int rowHeight = 20;
constexpr int nameWidth = 200;
constexpr int valueWidth = 170;
// A table of a change of state has two columns of numbers: the temperature and the heat.
constexpr int changeNameWidth = 150;
constexpr int pointWidth = 100;
constexpr int changeHeatWidth = nameWidth + valueWidth - changeNameWidth - pointWidth;
// The capacities' table has a third column, the textbook's value where it differs: the three
// share the same width.
constexpr int capacityNameWidth = 150;
constexpr int capacityValueWidth = 110;
constexpr int textbookWidth = nameWidth + valueWidth - capacityNameWidth - capacityValueWidth;
constexpr int tabsTop = headingTop + headingHeight + 8;
constexpr int gridWidth = nameWidth + valueWidth + 2; // and the frame
constexpr int gridHeight = headerHeight + rowHeight * int(physics::SubstanceTable.size()) + 2;
constexpr int pageMargin = 4; // between the tabs' frame and the table
constexpr int tabsWidth = gridWidth + 2 * pageMargin;
constexpr int tabsHeight = tabBarHeight + gridHeight + 2 * pageMargin;

const FormDesign design { "Substances", "Довідкові таблиці", Frame::Tool,
    { tabsWidth + 2 * margin, tabsTop + tabsHeight + margin }, std::nullopt, colour::SkyBlue };

constexpr TextStyle title { Family::Sans, 20, Bold | Centre, colour::Red };
constexpr TextStyle cell { Family::Sans, 13, Plain, colour::WindowText };
constexpr TextStyle columnHeading { Family::Sans, 13, Bold, colour::WindowText };

constexpr TextStyle note { Family::Sans, 13, Italic | Wrap, colour::WindowText };

enum Role : int { Heading = 1, Tabs, Grid, Note = Grid + SubstanceTableWindow::TableCount };

// What the keys do in a table, told to a screen reader with its description.
#define KEYS                                                                                                                                              \
    " Ctrl+S упорядковує рядки за стовпцем, де курсор, ще раз — у зворотному порядку; Ctrl+C " \
    "копіює рядок."

const Control table[] = {
    as(Heading,
        { Kind::Label, "Label1", margin, headingTop, tabsWidth, headingHeight,
            "Питома теплоємність речовин", title }),
    as(Tabs, { Kind::Tabs, "Tables", margin, tabsTop, tabsWidth, tabsHeight, "Таблиці", cell }),
    { Kind::Page, "CapacityPage", 0, 0, 0, 0, "Теплоємність", cell, nullptr, std::nullopt,
        "Tables" },
    as(Grid + int(Table::Capacities),
        { Kind::Grid, "SubstanceGrid", pageMargin, pageMargin, gridWidth, gridHeight,
            "Питома теплоємність речовин", cell,
            "Речовини та їхня питома теплоємність, Дж/(кг·°C), за таблицею програми і, де "
            "вона інша, за підручником." KEYS,
            std::nullopt, "CapacityPage" }),
    { Kind::Page, "DensityPage", 0, 0, 0, 0, "Густина", cell, nullptr, std::nullopt, "Tables" },
    as(Grid + int(Table::Densities),
        { Kind::Grid, "DensityGrid", pageMargin, pageMargin, gridWidth, gridHeight, "Густина рідин",
            cell, "Рідини та їхня густина, кг/м³." KEYS, std::nullopt, "DensityPage" }),
    // Under the table, once it is filled.
    as(Note + int(Table::Densities),
        { Kind::Note, "DensityNote", pageMargin, 0, gridWidth, 60,
            "Густина — за кімнатної температури; фреону-12 — за −30\u00A0°C, бо за кімнатної він "
            "газ.",
            note, nullptr, std::nullopt, "DensityPage" }),
    { Kind::Page, "FuelPage", 0, 0, 0, 0, "Згоряння", cell, nullptr, std::nullopt, "Tables" },
    as(Grid + int(Table::Fuels),
        { Kind::Grid, "FuelGrid", pageMargin, pageMargin, gridWidth, gridHeight,
            "Питома теплота згоряння палива", cell,
            "Паливо та його питома теплота згоряння, МДж/кг." KEYS, std::nullopt, "FuelPage" }),
    as(Note + int(Table::Fuels),
        { Kind::Note, "FuelNote", pageMargin, 0, gridWidth, 60,
            "Питома теплота згоряння q — кількість теплоти, що виділяється під час повного "
            "згоряння 1\u00A0кг палива: 1\u00A0МДж/\u2060кг = "
            "1\u00A0000\u00A0000\u00A0Дж/\u2060кг.",
            note, nullptr, std::nullopt, "FuelPage" }),
    { Kind::Page, "MeltingPage", 0, 0, 0, 0, "Плавлення", cell, nullptr, std::nullopt, "Tables" },
    as(Grid + int(Table::Melting),
        { Kind::Grid, "MeltingGrid", pageMargin, pageMargin, gridWidth, gridHeight,
            "Температура плавлення і питома теплота плавлення", cell,
            "Речовини, їхня температура плавлення, °C, і питома теплота плавлення, кДж/кг." KEYS,
            std::nullopt, "MeltingPage" }),
    as(Note + int(Table::Melting),
        { Kind::Note, "MeltingNote", pageMargin, 0, gridWidth, 60,
            "За нормального атмосферного тиску. Питома теплота плавлення λ — кількість теплоти, "
            "потрібна, щоб розплавити 1 кг речовини, узятої за температури плавлення.",
            note, nullptr, std::nullopt, "MeltingPage" }),
    { Kind::Page, "BoilingPage", 0, 0, 0, 0, "Кипіння", cell, nullptr, std::nullopt, "Tables" },
    as(Grid + int(Table::Boiling),
        { Kind::Grid, "BoilingGrid", pageMargin, pageMargin, gridWidth, gridHeight,
            "Температура кипіння і питома теплота пароутворення", cell,
            "Рідини, їхня температура кипіння, °C, і питома теплота пароутворення, кДж/кг." KEYS,
            std::nullopt, "BoilingPage" }),
    as(Note + int(Table::Boiling),
        { Kind::Note, "BoilingNote", pageMargin, 0, gridWidth, 60,
            "За нормального атмосферного тиску. Питома теплота пароутворення r — кількість "
            "теплоти, потрібна, щоб перетворити на пару 1 кг рідини, узятої за температури "
            "кипіння.",
            note, nullptr, std::nullopt, "BoilingPage" }),
};
#undef KEYS

// A column of numbers: the quantity its values are of, in its own unit or in the unit the table
// gives; a temperature of a change of state has its symbol's subscript ("tпл") and is read by
// its name.
struct ColumnDesign {
    physics::Quantity quantity;
    const physics::UnitRow* unit = nullptr;
    const char* subscript = nullptr;
    const char* spoken = nullptr; // "температура плавлення", for a screen reader
    int width = valueWidth;
    // A value beside the one before, of the same quantity, with a heading of its own ("у
    // підручнику"): empty where it is the same; copied after it, "; у підручнику — 400 …".
    const char* beside = nullptr;
};
// Each table: its heading, its name column and its columns of numbers (one or two).
struct TableDesign {
    const char* title;
    const char* nameHeader;
    std::array<ColumnDesign, 2> columns;
    int numbers = 1;
    int nameWidth = ::nameWidth;
};
constexpr TableDesign tables[] = {
    { "Питома теплоємність речовин", "Речовина",
        { { { physics::Quantity::c, nullptr, nullptr, nullptr, capacityValueWidth },
            { physics::Quantity::c, nullptr, nullptr, nullptr, textbookWidth, "у підручнику" } } },
        2, capacityNameWidth },
    { "Густина рідин", "Рідина", { { { physics::Quantity::rho } } } },
    { "Питома теплота згоряння палива", "Паливо",
        { { { physics::Quantity::q, &physics::TableHeatOfCombustion } } } },
    { "Плавлення речовин", "Речовина",
        { { { physics::Quantity::t1, nullptr, "пл", "температура плавлення", pointWidth },
            { physics::Quantity::lambda, &physics::TableHeatOfFusion, nullptr, nullptr,
                changeHeatWidth } } },
        2, changeNameWidth },
    { "Кипіння рідин", "Рідина",
        { { { physics::Quantity::t1, nullptr, "кип", "температура кипіння", pointWidth },
            { physics::Quantity::r, &physics::TableHeatOfVaporisation, nullptr, nullptr,
                changeHeatWidth } } },
        2, changeNameWidth },
};

using controls::fromUtf8;

QString symbolOf(const ColumnDesign& design)
{
    // t₁ is the quantity of a temperature: a point of change is t with its own subscript.
    if (design.subscript)
        return u"t"_s + fromUtf8(design.subscript);
    return fromUtf8(physics::Describe(design.quantity).symbol);
}
QString unitOf(const ColumnDesign& design)
{
    return fromUtf8(design.unit ? design.unit->unit : physics::Describe(design.quantity).unit);
}
QString headerOf(const ColumnDesign& design)
{
    return design.beside ? fromUtf8(design.beside) : symbolOf(design) + u", "_s + unitOf(design);
}

const QCollator& ukrainian()
{
    static const QCollator collator(QLocale(QLocale::Ukrainian, QLocale::Ukraine));
    return collator;
}

// The rows of a table from the core's tables: each name with its values in the table's units.
struct Row {
    QString name;
    std::array<double, 2> values {};
    bool same = false; // the value beside is the one before it: its cell stays empty
};
std::vector<Row> rowsOf(Table which)
{
    std::vector<Row> rows;
    // A matter is named by the state that changes, as the school tables name it: ice melts,
    // water boils.
    const auto changes = [&rows](const std::vector<physics::ChangeRow>& table, State state) {
        for (const physics::ChangeRow& row : table) {
            const std::optional<std::size_t> listed = row.matter->form(state).substance;
            const QString name
                = fromUtf8(listed ? physics::SubstanceTable[*listed].Name : row.matter->name);
            rows.push_back({ name, { row.point.at, row.point.heat / 1e3 } }); // J/kg in кДж/кг
        }
        // In alphabetical order of the names shown, as the other tables list theirs: water's
        // matter melts as «Лід».
        std::sort(rows.begin(), rows.end(), [](const Row& one, const Row& other) {
            return ukrainian().compare(one.name, other.name) < 0;
        });
    };
    switch (which) {
    case Table::Capacities:
        // The textbook's value where it differs; where it does not, the cell is empty and sorts
        // as the program's.
        for (const physics::tdani& substance : physics::SubstanceTable)
            rows.push_back({ fromUtf8(substance.Name),
                { double(substance.C), double(physics::TaskCapacity(substance)) },
                substance.textbookC == 0 });
        break;
    case Table::Densities:
        for (const physics::tdani& substance : physics::SubstanceTable)
            if (physics::IsLiquid(substance))
                rows.push_back({ fromUtf8(substance.Name), { double(substance.density) } });
        break;
    case Table::Fuels:
        for (const physics::Fuel& fuel : physics::FuelTable)
            rows.push_back({ fromUtf8(fuel.name), { fuel.q / 1e6 } }); // J/kg in МДж/кг
        break;
    case Table::Melting:
        changes(physics::MeltingTable(), State::Solid);
        break;
    case Table::Boiling:
        changes(physics::BoilingTable(), State::Liquid);
        break;
    }
    return rows;
}

// A name sorts in Ukrainian alphabetical order, not by its characters' codes.
class NameItem : public QTableWidgetItem {
public:
    using QTableWidgetItem::QTableWidgetItem;
    bool operator<(const QTableWidgetItem& other) const override
    {
        return SubstanceTableWindow::alphabetical(text(), other.text());
    }
};

// A number is written as a textbook prints it ("13 600", "3,8") and sorts by its value.
class NumberItem : public QTableWidgetItem {
public:
    explicit NumberItem(double value)
        : QTableWidgetItem(QString::fromStdString(physics::TextbookNumber(value)))
    {
        setData(Qt::UserRole, value);
        setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    bool operator<(const QTableWidgetItem& other) const override
    {
        return data(Qt::UserRole).toDouble() < other.data(Qt::UserRole).toDouble();
    }
};

QTableWidgetItem* readOnly(QTableWidgetItem* item)
{
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    return item;
}

// A cell's text as typing finds it: in lower case, without the spaces of digit groups, a
// decimal point the same as a comma.
QString searchable(QString text)
{
    text = text.toLower();
    text.remove(u' ').remove(QChar(0x00A0));
    text.replace(u'.', u',');
    text.replace(QChar(0x2212), u'-'); // the minus sign as the keyboard types it
    return text;
}
} // namespace

SubstanceTableWindow::SubstanceTableWindow()
    : Form(design)
{
    const Built built = build(*this, table);
    heading_ = built.get<Label>(Heading);
    tabs_ = built.get<QTabWidget>(Tabs);
    for (int which = 0; which < TableCount; ++which) {
        grids_[std::size_t(which)] = built.get<QTableWidget>(Grid + which);
        fill(Table(which));
    }
    for (const Table which : { Table::Densities, Table::Fuels, Table::Melting, Table::Boiling }) {
        const QRect below = grids_[std::size_t(which)]->geometry();
        built.get<QLabel>(Note + int(which))->move(below.left(), below.bottom() + 1 + 8);
    }
    tabs_->tabBar()->setStyle(tabRoom());
    // Where the tabs do not fit (a large font), their bar scrolls with two buttons: named too.
    for (QToolButton* scroll : tabs_->tabBar()->findChildren<QToolButton*>())
        scroll->setAccessibleName(
            scroll->arrowType() == Qt::LeftArrow ? u"Попередні таблиці"_s : u"Наступні таблиці"_s);
    announcer_ = new Announcer(client());
    connect(tabs_, &QTabWidget::currentChanged, this, [this](int which) {
        if (which < 0 || which >= TableCount)
            return;
        heading_->setText(QString::fromUtf8(tables[which].title));
        // Ctrl+Tab: the table's name, where the system does not say the tab itself.
        if (isActiveWindow() && !controls::systemSaysTabChanges())
            announcer_->say(tabs_->tabText(which) + u". "_s + heading_->text());
    });
}

void SubstanceTableWindow::fill(Table which)
{
    QTableWidget* grid = grids_[std::size_t(which)];
    const TableDesign& design = tables[int(which)];
    const auto rows = rowsOf(which);
    grid->setRowCount(int(rows.size()));
    grid->setColumnCount(1 + design.numbers);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    grid->setCornerButtonEnabled(false);
    grid->setTabKeyNavigation(false);
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The style's least row height is larger on Windows (23 pixels): every row would not fit.
    grid->verticalHeader()->setMinimumSectionSize(rowHeight);
    grid->verticalHeader()->setDefaultSectionSize(rowHeight);
    // Only as high as its rows: no empty space below the last.
    grid->setFixedHeight(headerHeight + rowHeight * int(rows.size()) + 2);

    QStringList headers { QString::fromUtf8(design.nameHeader) };
    for (int column = 0; column < design.numbers; ++column)
        headers << headerOf(design.columns[std::size_t(column)]);
    grid->setHorizontalHeaderLabels(headers);
    QHeaderView* header = grid->horizontalHeader();
    header->setFont(fontFor(columnHeading));
    header->setFixedHeight(headerHeight);
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->resizeSection(0, design.nameWidth);
    for (int column = 0; column < design.numbers; ++column) {
        const ColumnDesign& numbers = design.columns[std::size_t(column)];
        header->resizeSection(1 + column, numbers.width);
        // "tпл" read as its name: "температура плавлення, °C".
        if (numbers.spoken)
            grid->horizontalHeaderItem(1 + column)
                ->setData(Qt::AccessibleTextRole,
                    QString::fromUtf8(numbers.spoken) + u", "_s + unitOf(numbers));
    }
    header->setHighlightSections(false);

    int at = 0;
    for (const Row& row : rows) {
        grid->setItem(at, 0, readOnly(new NameItem(row.name)));
        for (int column = 0; column < design.numbers; ++column) {
            auto* item = new NumberItem(row.values[std::size_t(column)]);
            if (design.columns[std::size_t(column)].beside && row.same)
                item->setText({});
            grid->setItem(at, 1 + column, readOnly(item));
        }
        ++at;
    }
    // Nothing is picked out until the pupil picks a row.
    grid->setCurrentItem(nullptr);

    // No column is sorted until its header is clicked, or Ctrl+S pressed; a second time
    // reverses the order.
    header->setSortIndicator(-1, Qt::AscendingOrder);
    header->setSortIndicatorShown(true);
    header->setSectionsClickable(true);
    connect(header, &QHeaderView::sortIndicatorChanged, this,
        [this, grid, which](int column, Qt::SortOrder order) {
            if (column < 0)
                return;
            grid->sortItems(column, order);
            if (QTableWidgetItem* current = grid->currentItem())
                grid->scrollToItem(current);
            sayOrder(which, column, order);
        });
    grid->installEventFilter(this);
}

int SubstanceTableWindow::spareHeight() const
{
    // The lowest of the other pages' tables and notes.
    int lowest = 0;
    for (const Table which : { Table::Densities, Table::Fuels, Table::Melting, Table::Boiling })
        for (const QWidget* part :
            grids_[std::size_t(which)]->parentWidget()->findChildren<QWidget*>(
                Qt::FindDirectChildrenOnly))
            lowest = std::max(lowest, part->geometry().bottom() + 1);
    return std::max(0, gridHeight + pageMargin - lowest);
}

void SubstanceTableWindow::giveHeight(int given)
{
    tabs_->resize(tabs_->width(), tabsHeight - given);
    QTableWidget* grid = grids_[std::size_t(Table::Capacities)];
    grid->setFixedHeight(gridHeight - given);
    // The scroll bar the rows then need takes its width from the names, not from the values.
    const int bar
        = given > 0 ? grid->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, grid) : 0;
    grid->horizontalHeader()->resizeSection(0, tables[int(Table::Capacities)].nameWidth - bar);
}

void SubstanceTableWindow::showTable(Table which) { tabs_->setCurrentIndex(int(which)); }

SubstanceTableWindow::Table SubstanceTableWindow::shownTable() const
{
    return Table(tabs_->currentIndex());
}

bool SubstanceTableWindow::eventFilter(QObject* watched, QEvent* event)
{
    auto* grid = qobject_cast<QTableWidget*>(watched);
    if (!grid || event->type() != QEvent::KeyPress)
        return Form::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->matches(QKeySequence::Copy)) {
        copyRow();
        return true;
    }
    const bool back = key->key() == Qt::Key_Backtab
        || (key->key() == Qt::Key_Tab && (key->modifiers() & Qt::ShiftModifier));
    if ((key->key() == Qt::Key_Tab || back) && (key->modifiers() & Qt::ControlModifier)) {
        turnTable(!back);
        return true;
    }
    if (key->key() == Qt::Key_S && key->modifiers() == Qt::ControlModifier) {
        sortByCurrentColumn(grid);
        return true;
    }
    const QString typed = key->text();
    const bool printable = !typed.isEmpty() && typed.at(0).isPrint()
        && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (printable) {
        typeAhead(grid, typed);
        return true;
    }
    search_.clear(); // another key: the next letter starts a new search
    return Form::eventFilter(watched, event);
}

void SubstanceTableWindow::sortByCurrentColumn(QTableWidget* grid)
{
    const int column = std::max(grid->currentColumn(), 0);
    QHeaderView* header = grid->horizontalHeader();
    const bool reverse = header->sortIndicatorSection() == column
        && header->sortIndicatorOrder() == Qt::AscendingOrder;
    header->setSortIndicator(column, reverse ? Qt::DescendingOrder : Qt::AscendingOrder);
}

void SubstanceTableWindow::sayOrder(Table which, int column, Qt::SortOrder order)
{
    // A heading of a symbol with its subscript ("tпл, °C") is said by its name.
    const QTableWidgetItem* header = grids_[std::size_t(which)]->horizontalHeaderItem(column);
    const QString spoken = header->data(Qt::AccessibleTextRole).toString();
    const QString name = spoken.isEmpty() ? header->text() : spoken;
    const bool up = order == Qt::AscendingOrder;
    const QString how = column == 0 ? (up ? u"за абеткою"_s : u"за абеткою, від кінця"_s)
                                    : (up ? u"за зростанням"_s : u"за спаданням"_s);
    announcer_->say(u"Упорядковано за стовпцем «%1» %2."_s.arg(name, how));
}

QString SubstanceTableWindow::rowText() const
{
    const Table which = shownTable();
    const QTableWidget* grid = grids_[std::size_t(which)];
    const int row = grid->currentRow();
    if (row < 0)
        return {};
    const TableDesign& design = tables[int(which)];
    QString text = grid->item(row, 0)->text() + u": "_s;
    for (int column = 0; column < design.numbers; ++column) {
        const ColumnDesign& numbers = design.columns[std::size_t(column)];
        const QString value = grid->item(row, 1 + column)->text() + QChar(0x00A0) + unitOf(numbers);
        if (numbers.beside) {
            if (!grid->item(row, 1 + column)->text().isEmpty())
                text += u"; %1 — %2"_s.arg(QString::fromUtf8(numbers.beside), value);
        } else {
            text += (column > 0 ? u", "_s : QString()) + symbolOf(numbers) + u" = "_s + value;
        }
    }
    return text;
}

void SubstanceTableWindow::copyRow()
{
    const QString text = rowText();
    if (text.isEmpty()) {
        announcer_->say(u"Жоден рядок не вибрано: нічого не скопійовано."_s);
        return;
    }
    QApplication::clipboard()->setText(text);
    announcer_->say(u"Скопійовано: %1."_s.arg(text));
}

QWidget* SubstanceTableWindow::openingFocus() const
{
    return grids_[std::size_t(tabs_->currentIndex())];
}

void SubstanceTableWindow::turnTable(bool forward)
{
    // The tabs alone would take the focus to their bar, where Ctrl+C copies nothing and the
    // arrows move no row: it stays in a table, the one now shown.
    const int next = (tabs_->currentIndex() + (forward ? 1 : TableCount - 1)) % TableCount;
    tabs_->setCurrentIndex(next);
    QTableWidget* grid = grids_[std::size_t(next)];
    grid->setFocus(Qt::TabFocusReason);
    // The row Ctrl+C copies is the one picked out; a table not yet looked at has its first.
    if (grid->currentRow() < 0)
        grid->setCurrentCell(0, 0);
}

void SubstanceTableWindow::typeAhead(QTableWidget* grid, const QString& typed)
{
    // Keys typed quickly one after another make one search.
    if (!lastKey_.isValid() || lastKey_.elapsed() > QApplication::keyboardInputInterval())
        search_.clear();
    lastKey_.start();
    search_ += typed;
    const QString wanted = searchable(search_);
    const int rows = grid->rowCount();
    const int column = std::max(grid->currentColumn(), 0);
    const int current = grid->currentRow();
    // A first letter looks from the row after the current one; more letters from it.
    const int first = current < 0 ? 0 : search_.size() == typed.size() ? current + 1 : current;
    for (int step = 0; step < rows; ++step) {
        const int row = (first + step) % rows;
        if (searchable(grid->item(row, column)->text()).startsWith(wanted)) {
            grid->setCurrentCell(row, column);
            grid->scrollToItem(grid->item(row, column));
            return;
        }
    }
}

bool SubstanceTableWindow::alphabetical(const QString& first, const QString& second)
{
    return ukrainian().compare(first, second) < 0;
}

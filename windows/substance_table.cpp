// SPDX-License-Identifier: MIT
#include "windows/substance_table.h"

#include "controls/announcer.h"
#include "controls/design.h"
#include "controls/speech.h"
#include "controls/text.h"
#include "controls/widgets.h"
#include "physics/fuels.h"
#include "physics/quantities.h"
#include "physics/substances.h"
#include "physics/textbook.h"

#include <QApplication>
#include <QClipboard>
#include <QCollator>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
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
using Table = SubstanceTableWindow::Table;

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
    { Kind::Page, "DensityPage", 0, 0, 0, 0, "Густина рідин", cell, nullptr, std::nullopt,
        "Tables" },
    as(Grid + int(Table::Densities),
        { Kind::Grid, "DensityGrid", pageMargin, pageMargin, gridWidth, gridHeight, "Густина рідин",
            cell, "Рідини та їхня густина, кг/м³." KEYS, std::nullopt, "DensityPage" }),
    // Under the table, once it is filled.
    as(Note + int(Table::Densities),
        { Kind::Note, "DensityNote", pageMargin, 0, gridWidth, 60,
            "Густина — за кімнатної температури; фреону-12 — за −30\u00A0°C, бо за кімнатної він "
            "газ.",
            note, nullptr, std::nullopt, "DensityPage" }),
    { Kind::Page, "FuelPage", 0, 0, 0, 0, "Теплота згоряння", cell, nullptr, std::nullopt,
        "Tables" },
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
};
#undef KEYS

// Each table: its heading, its columns, and the quantity its values are of, in its own unit or
// in the unit the table gives.
struct TableDesign {
    const char* title;
    const char* nameHeader;
    physics::Quantity quantity;
    const physics::UnitRow* unit = nullptr;
};
constexpr TableDesign tables[] = {
    { "Питома теплоємність речовин", "Речовина", physics::Quantity::c },
    { "Густина рідин", "Рідина", physics::Quantity::rho },
    { "Питома теплота згоряння палива", "Паливо", physics::Quantity::q,
        &physics::TableHeatOfCombustion },
};

QString symbolOf(const TableDesign& design)
{
    const std::string_view symbol = physics::Describe(design.quantity).symbol;
    return QString::fromUtf8(symbol.data(), qsizetype(symbol.size()));
}
QString unitOf(const TableDesign& design)
{
    const std::string_view unit
        = design.unit ? design.unit->unit : physics::Describe(design.quantity).unit;
    return QString::fromUtf8(unit.data(), qsizetype(unit.size()));
}

using controls::fromUtf8;

// The rows of a table from the core's tables: each name with its value in the table's unit.
std::vector<std::pair<QString, double>> rowsOf(Table which)
{
    std::vector<std::pair<QString, double>> rows;
    switch (which) {
    case Table::Capacities:
        for (const physics::tdani& substance : physics::SubstanceTable)
            rows.emplace_back(fromUtf8(substance.Name), double(substance.C));
        break;
    case Table::Densities:
        for (const physics::tdani& substance : physics::SubstanceTable)
            if (physics::IsLiquid(substance))
                rows.emplace_back(fromUtf8(substance.Name), double(substance.density));
        break;
    case Table::Fuels:
        for (const physics::Fuel& fuel : physics::FuelTable)
            rows.emplace_back(fromUtf8(fuel.name), fuel.q / 1e6); // J/kg in МДж/кг
        break;
    }
    return rows;
}

const QCollator& ukrainian()
{
    static const QCollator collator(QLocale(QLocale::Ukrainian, QLocale::Ukraine));
    return collator;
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
    for (const Table which : { Table::Densities, Table::Fuels }) {
        const QRect below = grids_[std::size_t(which)]->geometry();
        built.get<QLabel>(Note + int(which))->move(below.left(), below.bottom() + 1 + 8);
    }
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
    const bool capacities = which == Table::Capacities;
    grid->setRowCount(int(rows.size()));
    grid->setColumnCount(capacities ? 3 : 2);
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

    QStringList headers
        = { QString::fromUtf8(design.nameHeader), symbolOf(design) + u", "_s + unitOf(design) };
    if (capacities)
        headers << u"у підручнику"_s;
    grid->setHorizontalHeaderLabels(headers);
    QHeaderView* header = grid->horizontalHeader();
    header->setFont(fontFor(columnHeading));
    header->setFixedHeight(headerHeight);
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->resizeSection(0, capacities ? capacityNameWidth : nameWidth);
    header->resizeSection(1, capacities ? capacityValueWidth : valueWidth);
    if (capacities)
        header->resizeSection(2, textbookWidth);
    header->setHighlightSections(false);

    int row = 0;
    for (const auto& [name, value] : rows) {
        grid->setItem(row, 0, readOnly(new NameItem(name)));
        grid->setItem(row, 1, readOnly(new NumberItem(value)));
        if (capacities) {
            // The textbook's value where it differs; where it does not, the cell is empty and
            // sorts as the program's.
            const physics::tdani& substance = physics::SubstanceTable[std::size_t(row)];
            auto* textbook = new NumberItem(physics::TaskCapacity(substance));
            if (substance.textbookC == 0)
                textbook->setText({});
            grid->setItem(row, 2, readOnly(textbook));
        }
        ++row;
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
    for (const Table which : { Table::Densities, Table::Fuels })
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
    grid->horizontalHeader()->resizeSection(0, nameWidth - bar);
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
    const QString name = grids_[std::size_t(which)]->horizontalHeaderItem(column)->text();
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
    QString text = u"%1: %2 = %3"_s.arg(grid->item(row, 0)->text(), symbolOf(design),
        grid->item(row, 1)->text() + QChar(0x00A0) + unitOf(design));
    if (grid->columnCount() > 2 && !grid->item(row, 2)->text().isEmpty())
        text += u"; у підручнику — %1"_s.arg(
            grid->item(row, 2)->text() + QChar(0x00A0) + unitOf(design));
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

// SPDX-License-Identifier: MIT
#include "windows/substance_table.h"

#include "controls/design.h"
#include "physics/substances.h"

#include <QCollator>
#include <QHeaderView>
#include <QTableWidget>

namespace {
using namespace controls;

// A red heading over two columns of 28 rows, all in view: the window is as large as they are
// and their margins.
constexpr int margin = 12;
constexpr int headingTop = 8;
constexpr int headingHeight = 24; // one line of the heading's font
constexpr int headerHeight = 24;
constexpr int rowHeight = 20;
constexpr int nameWidth = 190;
constexpr int capacityWidth = 150;
constexpr int gridTop = headingTop + headingHeight + 8;
constexpr int gridWidth = nameWidth + capacityWidth + 2; // and the frame
constexpr int gridHeight = headerHeight + rowHeight * int(physics::SubstanceTable.size()) + 2;

const FormDesign design { "Substances", "Питома теплоємність речовин", Frame::Tool,
    { gridWidth + 2 * margin, gridTop + gridHeight + margin }, std::nullopt, colour::SkyBlue };

constexpr TextStyle title { Family::Sans, 20, Bold | Centre, colour::Red };
constexpr TextStyle cell { Family::Sans, 13, Plain, colour::WindowText };
constexpr TextStyle columnHeading { Family::Sans, 13, Bold, colour::WindowText };

enum Role : int { Grid = 1 };

const Control table[] = {
    { Kind::Label, "Label1", margin, headingTop, gridWidth, headingHeight,
        "Питома теплоємність речовин", title },
    as(Grid,
        { Kind::Grid, "SubstanceGrid", margin, gridTop, gridWidth, gridHeight,
            "Питома теплоємність речовин", cell,
            "Речовини та їхня питома теплоємність, Дж/(кг·°C)" }),
};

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

QTableWidgetItem* readOnly(QTableWidgetItem* item)
{
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    return item;
}
} // namespace

SubstanceTableWindow::SubstanceTableWindow()
    : Form(design)
{
    auto* grid = build(*this, table).get<QTableWidget>(Grid);
    grid->setRowCount(int(physics::SubstanceTable.size()));
    grid->setColumnCount(2);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setCornerButtonEnabled(false);
    grid->setTabKeyNavigation(false);
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid->verticalHeader()->setDefaultSectionSize(rowHeight);

    grid->setHorizontalHeaderLabels(
        { QStringLiteral("Речовина"), QStringLiteral("c, Дж/(кг·°C)") });
    QHeaderView* header = grid->horizontalHeader();
    header->setFont(fontFor(columnHeading));
    header->setFixedHeight(headerHeight);
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->resizeSection(0, nameWidth);
    header->resizeSection(1, capacityWidth);
    header->setHighlightSections(false);

    int row = 0;
    for (const physics::tdani& substance : physics::SubstanceTable) {
        grid->setItem(row, 0,
            readOnly(new NameItem(
                QString::fromUtf8(substance.Name.data(), qsizetype(substance.Name.size())))));
        // The capacity is held as a number, so that the column sorts by value.
        auto* capacity = readOnly(new QTableWidgetItem);
        capacity->setData(Qt::DisplayRole, int(substance.C));
        capacity->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->setItem(row, 1, capacity);
        ++row;
    }
    // Nothing is picked out until the pupil picks a row.
    grid->setCurrentItem(nullptr);

    // No column is sorted until its header is clicked; a second click reverses the order.
    header->setSortIndicator(-1, Qt::AscendingOrder);
    header->setSortIndicatorShown(true);
    header->setSectionsClickable(true);
    connect(
        header, &QHeaderView::sortIndicatorChanged, grid, [grid](int column, Qt::SortOrder order) {
            if (column >= 0)
                grid->sortItems(column, order);
        });
}

bool SubstanceTableWindow::alphabetical(const QString& first, const QString& second)
{
    return ukrainian().compare(first, second) < 0;
}

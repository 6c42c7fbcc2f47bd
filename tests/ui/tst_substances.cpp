// SPDX-License-Identifier: MIT
// The reference tables: opened from the menu, built then; the capacities, the densities of the
// liquids and the heats of combustion, each from its core table; read only; sorted by the column
// whose header is clicked or by keys, said to a screen reader; found by typing in any column; a
// row copied as text; closed with Escape.
#include "uitest.h"

#include "controls/announcer.h"
#include "controls/speech.h"
#include "controls/text.h"
#include "physics/fuels.h"
#include "physics/states.h"
#include "physics/substances.h"
#include "physics/textbook.h"
#include "windows/substance_table.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>

using namespace Qt::StringLiterals;

using Table = SubstanceTableWindow::Table;
// Lets a Table be held in a QVariant and passed through the test data columns that QFETCH reads.
// The macro specialises a Qt template, so it stands at global scope, outside the unnamed namespace
// below.
Q_DECLARE_METATYPE(Table)

namespace {
// Asking for the window does not build it: the result is null until the window has been opened
// once, which commandOpensTheTable checks first of all.
controls::Form* table() { return uitest::windows().window(Window::Substances); }
// The cast is unchecked and holds because the window kept under Window::Substances is of this
// class. A null stays null, so the callers need the window built already.
SubstanceTableWindow* tables() { return static_cast<SubstanceTableWindow*>(table()); }

// The grid of the capacities alone; the densities and the fuels are reached through
// tables()->grid().
QTableWidget* grid() { return uitest::control<QTableWidget>(u"Substances"_s, u"SubstanceGrid"_s); }

// The announcer is found by its type, not by a name. Read it straight after the key press under
// test, before another action can say something else.
QString said() { return table()->findChild<controls::Announcer*>()->lastSentence(); }

using controls::fromUtf8;

// A table shown and in its first order, its current cell in the column given, with the focus.
QTableWidget* shown(Table which, int column)
{
    // Opening comes first, as the focus set below needs a visible window. The window must have
    // been built by an earlier test, since tables() is null before that.
    tables()->open();
    tables()->showTable(which);
    QTableWidget* view = tables()->grid(which);
    view->sortItems(0); // the tables list their rows alphabetically at first
    // sortItems leaves its mark on column 0. Taking it off makes the first Ctrl+S of a test sort
    // upwards; with the mark left on, a sort by name would start out reversed.
    view->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    // The cell sets both where a search starts and which column is searched or sorted by Ctrl+S.
    view->setCurrentCell(0, column);
    view->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(view, Qt::Key_Shift); // a key that starts no search
    return view;
}

// The texts of a column from top to bottom as the rows stand now, so the result depends on the
// last sort. A cell without an item would give a null pointer here.
QStringList columnOf(const QTableWidget* view, int which)
{
    QStringList texts;
    for (int row = 0; row < view->rowCount(); ++row)
        texts << view->item(row, which)->text();
    return texts;
}

QString designName(std::size_t row) { return fromUtf8(physics::SubstanceTable[row].Name); }

QStringList column(int which)
{
    QStringList texts;
    for (int row = 0; row < grid()->rowCount(); ++row)
        texts << grid()->item(row, which)->text();
    return texts;
}

// The position of each letter in the Ukrainian alphabet; other characters after the letters.
QList<int> alphabetKey(const QString& name)
{
    // 33 letters, positions 0 to 32. «Гас» gives 3, 0, 21 and «Гліцерин» begins 3, 15, so «Гас»
    // comes first; lists compare element by element, and a shorter one goes before its own
    // continuation. The key is worked out apart from SubstanceTableWindow::alphabetical, so that
    // the sorting is checked against something other than itself.
    static const QString alphabet = u"абвгґдеєжзиіїйклмнопрстуфхцчшщьюя"_s;
    QList<int> key;
    for (const QChar letter : name.toLower()) {
        const qsizetype at = alphabet.indexOf(letter);
        // Adding 100 keeps a space or a hyphen behind я, which is 32: a space becomes 132.
        key << (at < 0 ? 100 + letter.unicode() : int(at));
    }
    return key;
}

void clickHeader(int section)
{
    QHeaderView* header = grid()->horizontalHeader();
    // The middle of the section, away from its edges, where a press would start resizing the
    // column. A section that starts at 200 and is 100 wide is clicked at 250.
    const QPoint middle(header->sectionViewportPosition(section) + header->sectionSize(section) / 2,
        header->height() / 2);
    // Mouse events of a header go to its viewport, and the position above is in the viewport's
    // coordinates.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, middle);
}
} // namespace

class SubstancesTest : public QObject {
    Q_OBJECT
private slots:
    void commandOpensTheTable();
    void designOrderAtFirst();
    void readOnly();
    void sorting_data();
    void sorting();
    void ukrainianOrder_data();
    void ukrainianOrder();
    void everyTableFromTheCore_data();
    void everyTableFromTheCore();
    void sortByKeys_data();
    void sortByKeys();
    void typeAhead_data();
    void typeAhead();
    void changeTablesFromTheCore_data();
    void changeTablesFromTheCore();
    void changeTablesByKeys();
    void everyTabInView();
    void copyTheRow();
    void copyAfterCtrlTab();
    void escapeCloses();
    void capacitiesWhicheverTableWasReadLast();
    void ctrlTabSaysTheTable();
};

void SubstancesTest::commandOpensTheTable()
{
    // Nothing of it is made at start-up.
    QVERIFY(!table());
    QVERIFY(!uitest::form(u"Substances"_s));
    auto* command = uitest::form(u"Form1"_s)->findChild<QAction*>(u"N22"_s);
    QVERIFY(command);
    QCOMPARE(command->text(), u"Таблиця питомих теплоємностей"_s);
    // In «Довідка», between the magic triangle and About.
    const QList<QAction*> help = uitest::form(u"Form1"_s)->findChild<QMenu*>(u"N3"_s)->actions();
    QStringList names;
    for (const QAction* action : help)
        names << action->objectName();
    QCOMPARE(names, QStringList({ u"N18"_s, u"N22"_s, u"N20"_s }));

    command->trigger();
    QVERIFY(table());
    QCOMPARE(table()->objectName(), u"Substances"_s);
    QVERIFY(table()->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(table()));
    QCOMPARE(table()->windowTitle(), u"Довідкові таблиці"_s);
    QCOMPARE(tables()->shownTable(), Table::Capacities);
    // The focus in the table shown, for the arrows to read its rows at once.
    QCOMPARE(table()->focusWidget(), tables()->grid(Table::Capacities));
    QCOMPARE(table()->windowType(), Qt::Tool);
    QStringList shown;
    for (controls::Form* form : uitest::windows().built())
        if (form->isVisible())
            shown << form->objectName();
    QCOMPARE(shown, QStringList({ u"Form1"_s, u"Substances"_s }));
    // Once built, it is the same window every time.
    command->trigger();
    QCOMPARE(uitest::windows().window(Window::Substances), table());
    QCOMPARE(uitest::windows().built().size(), DesignWindowCount + 1);
}

void SubstancesTest::designOrderAtFirst()
{
    QVERIFY(table());
    QTableWidget* substances = grid();
    QCOMPARE(substances->rowCount(), int(physics::SubstanceTable.size()));
    QCOMPARE(substances->columnCount(), 3);
    QCOMPARE(substances->horizontalHeaderItem(0)->text(), u"Речовина"_s);
    QCOMPARE(substances->horizontalHeaderItem(1)->text(), u"c, Дж/(кг·°C)"_s);
    QCOMPARE(substances->horizontalHeaderItem(2)->text(), u"у підручнику"_s);
    // The program's capacity, and the textbook's beside it where it differs.
    int differing = 0;
    for (std::size_t row = 0; row < physics::SubstanceTable.size(); ++row) {
        const physics::tdani& substance = physics::SubstanceTable[row];
        QCOMPARE(substances->item(int(row), 0)->text(), designName(row));
        QCOMPARE(substances->item(int(row), 1)->text(), QString::number(substance.C));
        QCOMPARE(substances->item(int(row), 2)->text(),
            substance.textbookC ? QString::number(substance.textbookC) : QString());
        differing += substance.textbookC ? 1 : 0;
    }
    QCOMPARE(differing, 12);
    // Every column's header is whole in its section.
    for (int column = 0; column < substances->columnCount(); ++column)
        QVERIFY2(QFontMetrics(substances->horizontalHeader()->font())
                        .horizontalAdvance(substances->horizontalHeaderItem(column)->text())
                    + 16
                <= substances->horizontalHeader()->sectionSize(column),
            qPrintable(substances->horizontalHeaderItem(column)->text()));
    QCOMPARE(substances->horizontalHeader()->sortIndicatorSection(), -1);
    // Every row is in view, none cut off at the bottom.
    const int last = substances->rowCount() - 1;
    QVERIFY(substances->rowViewportPosition(last) + substances->rowHeight(last)
        <= substances->viewport()->height());
}

void SubstancesTest::readOnly()
{
    QTableWidget* substances = grid();
    QCOMPARE(substances->editTriggers(), QAbstractItemView::NoEditTriggers);
    QTableWidgetItem* capacity = substances->item(3, 1);
    const QString before = capacity->text();
    const QRect cell = substances->visualItemRect(capacity);
    QTest::mouseDClick(substances->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    QTest::keyClick(substances, Qt::Key_F2);
    uitest::type(substances, u"5"_s);
    QTest::keyClick(substances, Qt::Key_Return);
    QVERIFY(substances->findChildren<QLineEdit*>().isEmpty()); // no editor was opened
    QCOMPARE(capacity->text(), before);
    // A click picks out the whole row.
    QTest::mouseClick(substances->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    QCOMPARE(substances->selectedItems().size(), 3);
    QCOMPARE(substances->selectedItems().at(0)->row(), capacity->row());
    substances->clearSelection();
}

void SubstancesTest::sorting_data()
{
    QTest::addColumn<QList<int>>("clicks"); // the header sections clicked, in turn
    QTest::addColumn<int>("sorted"); // the column then sorted
    QTest::addColumn<bool>("ascending");
    QTest::addColumn<QStringList>("inOrder"); // names found in this order, first and last too

    // The first and last names must stand at the very ends of the column; those between need only
    // follow one another, with other rows allowed in the gaps.
    QTest::newRow("by capacity") << QList<int> { 1 } << 1 << true
                                 << QStringList { u"Свинець"_s, u"Ртуть"_s, u"Олово"_s,
                                        u"Алюміній"_s, u"Гас"_s, u"Вода"_s };
    // A second click on the same header turns the order round.
    QTest::newRow("by capacity, reversed") << QList<int> { 1,
        1 } << 1 << false << QStringList { u"Вода"_s, u"Парафін"_s, u"Срібло"_s, u"Свинець"_s };
    // Sorted by capacity first, so that sorting by name has to reorder the rows.
    QTest::newRow("by name") << QList<int> { 1, 0 } << 0 << true
                             << QStringList { u"Алюміній"_s, u"Гас"_s, u"Гліцерин"_s, u"Дерево"_s,
                                    u"Залізо"_s, u"Полівінілхлорид"_s, u"Ртуть"_s, u"Чавун"_s };
    // The first click sorts by capacity, the second by name, the third reverses. Цинк comes before
    // Цегла here because и stands at 10 in the alphabet and е at 6.
    QTest::newRow("by name, reversed") << QList<int> { 1, 0, 0 } << 0 << false
                                       << QStringList { u"Чавун"_s, u"Цинк"_s, u"Цегла"_s,
                                              u"Нікель"_s, u"Нафталін"_s, u"Алюміній"_s };
}

void SubstancesTest::sorting()
{
    QFETCH(QList<int>, clicks);
    QFETCH(int, sorted);
    QFETCH(bool, ascending);
    QFETCH(QStringList, inOrder);
    QHeaderView* header = grid()->horizontalHeader();
    // Without this the row before would leave its column marked, and one click on that same header
    // would reverse the order instead of starting upwards.
    header->setSortIndicator(-1, Qt::AscendingOrder); // no column sorted yet
    for (const int section : clicks)
        clickHeader(section);
    QCOMPARE(header->sortIndicatorSection(), sorted);
    QCOMPARE(header->sortIndicatorOrder(), ascending ? Qt::AscendingOrder : Qt::DescendingOrder);

    const QStringList names = column(0);
    QCOMPARE(names.size(), int(physics::SubstanceTable.size()));
    QCOMPARE(names.first(), inOrder.first());
    QCOMPARE(names.last(), inOrder.last());
    for (qsizetype at = 1; at < inOrder.size(); ++at)
        QVERIFY2(names.indexOf(inOrder.at(at - 1)) < names.indexOf(inOrder.at(at)),
            qPrintable(inOrder.at(at - 1) + u" before "_s + inOrder.at(at)));
    // The whole column in order, and each row still with its own capacity.
    const QStringList capacities = column(1);
    for (qsizetype row = 1; row < names.size(); ++row) {
        // Names must differ strictly, while equal capacities may stand side by side in either
        // order, hence <= for the numbers.
        const bool inTurn = sorted == 0
            ? alphabetKey(names.at(row - 1)) < alphabetKey(names.at(row))
            : capacities.at(row - 1).toInt() <= capacities.at(row).toInt();
        const bool reversed = sorted == 0
            ? alphabetKey(names.at(row)) < alphabetKey(names.at(row - 1))
            : capacities.at(row).toInt() <= capacities.at(row - 1).toInt();
        QVERIFY2(ascending ? inTurn : reversed, qPrintable(names.at(row)));
    }
    // Rows are matched by name, since their positions have changed; a sort that moved one column
    // without the other would fail here.
    for (std::size_t row = 0; row < physics::SubstanceTable.size(); ++row) {
        const qsizetype at = names.indexOf(designName(row));
        QVERIFY(at >= 0);
        QCOMPARE(capacities.at(at).toInt(), physics::SubstanceTable[row].C);
    }
}

void SubstancesTest::ukrainianOrder_data()
{
    // Where the alphabet and the characters' codes disagree: є, і, ї and ґ have codes after я.
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    // By code ґ is U+0491 and д U+0434, so comparing plain codes would put the second word first.
    QTest::newRow("г, ґ") << u"Ґудзик"_s << u"Дуб"_s;
    QTest::newRow("е, є, ж") << u"Єнот"_s << u"Жито"_s;
    // The capitals go wrong the other way: І is U+0406 and И is U+0418, so plain codes would put
    // Іній first.
    QTest::newRow("и, і") << u"Ирій"_s << u"Іній"_s;
    QTest::newRow("і, ї, й") << u"Їжак"_s << u"Йод"_s;
    QTest::newRow("і inside a word") << u"Ніж"_s << u"Ножиці"_s;
    // Small в has a higher code than capital Г, so this pair fails unless case is set aside.
    QTest::newRow("capital or not") << u"вода"_s << u"Гас"_s;
}

void SubstancesTest::ukrainianOrder()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QVERIFY(SubstanceTableWindow::alphabetical(first, second));
    // Asked the other way round as well, so that a comparison that says yes to everything does not
    // pass.
    QVERIFY(!SubstanceTableWindow::alphabetical(second, first));
}

void SubstancesTest::everyTableFromTheCore_data()
{
    QTest::addColumn<Table>("which");
    QTest::addColumn<QString>("tab");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QStringList>("headers");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QList<double>>("values");

    QStringList names;
    QList<double> values;
    for (const physics::tdani& substance : physics::SubstanceTable) {
        names << fromUtf8(substance.Name);
        values << substance.C;
    }
    QTest::newRow("capacities") << Table::Capacities << u"Теплоємність"_s
                                << u"Питома теплоємність речовин"_s
                                << QStringList { u"Речовина"_s, u"c, Дж/(кг·°C)"_s } << names
                                << values;
    names.clear();
    values.clear();
    for (const physics::tdani& substance : physics::SubstanceTable)
        if (physics::IsLiquid(substance)) {
            names << fromUtf8(substance.Name);
            values << substance.density;
        }
    QTest::newRow("densities") << Table::Densities << u"Густина"_s << u"Густина рідин"_s
                               << QStringList { u"Рідина"_s, u"ρ, кг/м³"_s } << names << values;
    names.clear();
    values.clear();
    for (const physics::Fuel& fuel : physics::FuelTable) {
        names << fromUtf8(fuel.name);
        values << fuel.q / 1e6;
    }
    QTest::newRow("heats of combustion")
        << Table::Fuels << u"Згоряння"_s << u"Питома теплота згоряння палива"_s
        << QStringList { u"Паливо"_s, u"q, МДж/кг"_s } << names << values;
}

void SubstancesTest::everyTableFromTheCore()
{
    QFETCH(Table, which);
    QFETCH(QString, tab);
    QFETCH(QString, heading);
    QFETCH(QStringList, headers);
    QFETCH(QStringList, names);
    QFETCH(QList<double>, values);
    tables()->open();
    auto* tabs = table()->findChild<QTabWidget*>(u"Tables"_s);
    QCOMPARE(tabs->tabText(int(which)), tab);
    // The tab is changed through the tab widget, as a click would do, and the heading is read
    // before shown() calls showTable. This proves that the heading follows the tab; the indexes of
    // the tabs must match the values of Table.
    tabs->setCurrentIndex(int(which));
    QCOMPARE(table()->findChild<QLabel*>(u"Label1"_s)->text(), heading);
    QTableWidget* view = shown(which, 0);
    QVERIFY(view->isVisible());
    QCOMPARE(view->horizontalHeaderItem(0)->text() + u'|' + view->horizontalHeaderItem(1)->text(),
        headers.join(u'|'));
    // shown() has sorted the view by name, while these names are in core order, so the core tables
    // must themselves be alphabetical. A new entry put out of turn fails here.
    QCOMPARE(columnOf(view, 0), names);
    // Each value as a textbook prints it, beside its own name; every row in view.
    for (int row = 0; row < view->rowCount(); ++row)
        QCOMPARE(view->item(row, 1)->text(),
            QString::fromStdString(physics::TextbookNumber(values.at(row))));
    const int last = view->rowCount() - 1;
    QVERIFY(view->rowViewportPosition(last) + view->rowHeight(last) <= view->viewport()->height());
    QVERIFY(!view->accessibleDescription().isEmpty());
    QVERIFY(view->accessibleDescription().contains(u"Ctrl+S"_s));
}

void SubstancesTest::sortByKeys_data()
{
    QTest::addColumn<Table>("which");
    QTest::addColumn<int>("column"); // of the current cell
    QTest::addColumn<QString>("first"); // the first row's name, sorted upwards
    QTest::addColumn<QString>("firstReversed"); // and the other way
    QTest::addColumn<QString>("upwards"); // what a screen reader is told, sorted upwards
    QTest::addColumn<QString>("reversed");

    // Columns of numbers are announced as rising or falling, columns of names as alphabetical or
    // alphabetical from the end.
    QTest::newRow("capacities by value")
        << Table::Capacities << 1 << u"Свинець"_s << u"Вода"_s
        << u"Упорядковано за стовпцем «c, Дж/(кг·°C)» за зростанням."_s
        << u"Упорядковано за стовпцем «c, Дж/(кг·°C)» за спаданням."_s;
    QTest::newRow("liquids by name")
        << Table::Densities << 0 << u"Бензин"_s << u"Фреон-12"_s
        << u"Упорядковано за стовпцем «Рідина» за абеткою."_s
        << u"Упорядковано за стовпцем «Рідина» за абеткою, від кінця."_s;
    QTest::newRow("liquids by density") << Table::Densities << 1 << u"Бензин"_s << u"Ртуть"_s
                                        << u"Упорядковано за стовпцем «ρ, кг/м³» за зростанням."_s
                                        << u"Упорядковано за стовпцем «ρ, кг/м³» за спаданням."_s;
    QTest::newRow("fuels by heat") << Table::Fuels << 1 << u"Порох"_s << u"Водень"_s
                                   << u"Упорядковано за стовпцем «q, МДж/кг» за зростанням."_s
                                   << u"Упорядковано за стовпцем «q, МДж/кг» за спаданням."_s;
}

void SubstancesTest::sortByKeys()
{
    QFETCH(Table, which);
    QFETCH(int, column);
    QFETCH(QString, first);
    QFETCH(QString, firstReversed);
    QFETCH(QString, upwards);
    QFETCH(QString, reversed);
    QTableWidget* view = shown(which, column);
    // Looks for a neighbouring pair in the wrong order, so equal values pass. It relies on the
    // items' own comparison; the expected first names check that independently. Compared as text,
    // a density beginning with 8 would beat «13 600», and Ртуть would not lead the reversed order.
    const auto inOrder = [view, column](bool ascending) {
        for (int row = 1; row < view->rowCount(); ++row) {
            const QTableWidgetItem* before = view->item(row - 1, column);
            const QTableWidgetItem* after = view->item(row, column);
            if (ascending ? *after < *before : *before < *after)
                return false;
        }
        return true;
    };
    // The current row stays current, wherever it goes.
    view->setCurrentCell(view->rowCount() / 2, column);
    // Remembered by name, because the row number changes with the sort.
    const QString current = view->item(view->currentRow(), 0)->text();
    QTest::keyClick(view, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(view->horizontalHeader()->sortIndicatorSection(), column);
    QCOMPARE(view->item(0, 0)->text(), first);
    QVERIFY(inOrder(true));
    QCOMPARE(said(), upwards);
    QCOMPARE(view->item(view->currentRow(), 0)->text(), current);
    QTest::keyClick(view, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(view->item(0, 0)->text(), firstReversed);
    QVERIFY(inOrder(false));
    QCOMPARE(said(), reversed);
    // A third time, upwards again; every name still beside its own value.
    const QStringList pairs = [view] {
        QStringList rows;
        for (int row = 0; row < view->rowCount(); ++row)
            rows << view->item(row, 0)->text() + u'=' + view->item(row, 1)->text();
        rows.sort();
        return rows;
    }();
    QTest::keyClick(view, Qt::Key_S, Qt::ControlModifier);
    QVERIFY(inOrder(true));
    QStringList again;
    for (int row = 0; row < view->rowCount(); ++row)
        again << view->item(row, 0)->text() + u'=' + view->item(row, 1)->text();
    again.sort();
    QCOMPARE(again, pairs);
}

void SubstancesTest::typeAhead_data()
{
    QTest::addColumn<Table>("which");
    QTest::addColumn<int>("column"); // of the current cell
    // Typed quickly each, a Shift between them; from the first row, a first letter looks on
    // from the next.
    QTest::addColumn<QStringList>("searches");
    QTest::addColumn<QStringList>("found"); // the name of the row each search finds

    QTest::newRow("names, in any case")
        << Table::Capacities << 0 << QStringList { u"ст"_s } << QStringList { u"Сталь"_s };
    // A search looks on from the row after the current one, so the same letter steps through
    // Свинець, Скло and Смола; the last is typed as a capital.
    QTest::newRow("a letter again goes on to the next")
        << Table::Capacities << 0 << QStringList { u"с"_s, u"с"_s, u"С"_s }
        << QStringList { u"Свинець"_s, u"Скло"_s, u"Смола"_s };
    // After Залізо, 4 must go on to Нікель. A search from the top would meet Вода, 4200, before
    // it.
    QTest::newRow("capacities by their digits")
        << Table::Capacities << 1 << QStringList { u"46"_s, u"4"_s, u"126"_s }
        << QStringList { u"Залізо"_s, u"Нікель"_s, u"Свинець"_s };
    // The cell reads «13 600» with a space inside, and 136 must still find it.
    QTest::newRow("a density in groups of digits")
        << Table::Densities << 1 << QStringList { u"136"_s, u"8"_s }
        << QStringList { u"Ртуть"_s, u"Спирт"_s };
    // Both signs find the same number. Водень stands above Порох, so the second search has to go
    // past the end and round to the top.
    QTest::newRow("a heat with a point or a comma")
        << Table::Fuels << 1 << QStringList { u"3.8"_s, u"12"_s, u"3,"_s }
        << QStringList { u"Порох"_s, u"Водень"_s, u"Порох"_s };
    QTest::newRow("a fuel of two words")
        << Table::Fuels << 0 << QStringList { u"дер"_s } << QStringList { u"Деревне вугілля"_s };
    // No fuel begins with «Вода», so the last letter finds nothing and the row reached by «Вод»
    // stays current.
    QTest::newRow("nothing found: the row stays")
        << Table::Fuels << 0 << QStringList { u"Вод"_s, u"Вода"_s }
        << QStringList { u"Водень"_s, u"Водень"_s };
}

void SubstancesTest::typeAhead()
{
    QFETCH(Table, which);
    QFETCH(int, column);
    QFETCH(QStringList, searches);
    QFETCH(QStringList, found);
    QTableWidget* view = shown(which, column); // the first row current
    QStringList seen;
    for (const QString& search : searches) {
        uitest::type(view, search);
        QVERIFY(view->currentRow() >= 0);
        // A search moves the row but keeps the column, or the next one would look through other
        // texts.
        QCOMPARE(view->currentColumn(), column);
        seen << view->item(view->currentRow(), 0)->text();
        QTest::keyClick(view, Qt::Key_Shift); // the next search starts anew
    }
    QCOMPARE(seen, found);
    QVERIFY(view->findChildren<QLineEdit*>().isEmpty()); // typing edits nothing
}

void SubstancesTest::changeTablesFromTheCore_data()
{
    QTest::addColumn<Table>("which");
    QTest::addColumn<QString>("tab");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QStringList>("headers");
    QTest::addColumn<QString>("spoken"); // the temperature's heading, as a screen reader says it

    QTest::newRow("melting") << Table::Melting << u"Плавлення"_s << u"Плавлення речовин"_s
                             << QStringList { u"Речовина"_s, u"tпл, °C"_s, u"λ, кДж/кг"_s }
                             << u"температура плавлення, °C"_s;
    QTest::newRow("boiling") << Table::Boiling << u"Кипіння"_s << u"Кипіння рідин"_s
                             << QStringList { u"Рідина"_s, u"tкип, °C"_s, u"r, кДж/кг"_s }
                             << u"температура кипіння, °C"_s;
}

// The tabs of melting and boiling: each matter of the core's table with its point and its heat
// per kilogram in kJ, every row in view.
void SubstancesTest::changeTablesFromTheCore()
{
    QFETCH(Table, which);
    QFETCH(QString, tab);
    QFETCH(QString, heading);
    QFETCH(QStringList, headers);
    QFETCH(QString, spoken);
    tables()->open();
    auto* tabs = table()->findChild<QTabWidget*>(u"Tables"_s);
    QCOMPARE(tabs->tabText(int(which)), tab);
    tabs->setCurrentIndex(int(which));
    QCOMPARE(table()->findChild<QLabel*>(u"Label1"_s)->text(), heading);
    QTableWidget* view = shown(which, 0);
    QVERIFY(view->isVisible());
    QStringList seen;
    for (int column = 0; column < view->columnCount(); ++column)
        seen << view->horizontalHeaderItem(column)->text();
    QCOMPARE(seen, headers);
    QCOMPARE(view->horizontalHeaderItem(1)->data(Qt::AccessibleTextRole).toString(), spoken);
    const std::vector<physics::ChangeRow> rows
        = which == Table::Melting ? physics::MeltingTable() : physics::BoilingTable();
    QVERIFY(rows.size() >= 5);
    if (which == Table::Melting)
        QCOMPARE(view->findItems(u"Лід"_s, Qt::MatchExactly).size(), 1);
    else
        QCOMPARE(view->findItems(u"Вода"_s, Qt::MatchExactly).size(), 1);
    QCOMPARE(view->rowCount(), int(rows.size()));
    for (const physics::ChangeRow& row : rows) {
        // Named by the state that changes: ice melts, water boils.
        const std::optional<std::size_t> listed
            = row.matter
                  ->form(which == Table::Melting ? physics::State::Solid : physics::State::Liquid)
                  .substance;
        const QString name
            = fromUtf8(listed ? physics::SubstanceTable[*listed].Name : row.matter->name);
        const QList<QTableWidgetItem*> found = view->findItems(name, Qt::MatchExactly);
        QCOMPARE(found.size(), 1);
        const int at = found.front()->row();
        QCOMPARE(view->item(at, 1)->text(),
            QString::fromStdString(physics::TextbookNumber(row.point.at)));
        QCOMPARE(view->item(at, 2)->text(),
            QString::fromStdString(physics::TextbookNumber(row.point.heat / 1e3)));
    }
    // Every column inside the table, every row in view.
    int widths = 0;
    for (int column = 0; column < view->columnCount(); ++column)
        widths += view->columnWidth(column);
    QVERIFY(widths <= view->viewport()->width());
    const int last = view->rowCount() - 1;
    QVERIFY(view->rowViewportPosition(last) + view->rowHeight(last) <= view->viewport()->height());
    QVERIFY(view->accessibleDescription().contains(u"Ctrl+S"_s));
}

// Sorted by either number, found by typing a negative point, and a row copied whole.
void SubstancesTest::changeTablesByKeys()
{
    for (const Table which : { Table::Melting, Table::Boiling }) {
        const std::vector<physics::ChangeRow> rows
            = which == Table::Melting ? physics::MeltingTable() : physics::BoilingTable();
        for (const int column : { 1, 2 }) {
            QTableWidget* view = shown(which, column);
            const auto byColumn
                = [column](const physics::ChangeRow& a, const physics::ChangeRow& b) {
                      return column == 1 ? a.point.at < b.point.at : a.point.heat < b.point.heat;
                  };
            const physics::ChangeRow& least = *std::min_element(rows.begin(), rows.end(), byColumn);
            const physics::ChangeRow& most = *std::max_element(rows.begin(), rows.end(), byColumn);
            QTest::keyClick(view, Qt::Key_S, Qt::ControlModifier);
            QCOMPARE(view->item(0, column)->text(),
                QString::fromStdString(physics::TextbookNumber(
                    column == 1 ? least.point.at : least.point.heat / 1e3)));
            QTest::keyClick(view, Qt::Key_S, Qt::ControlModifier);
            QCOMPARE(view->item(0, column)->text(),
                QString::fromStdString(
                    physics::TextbookNumber(column == 1 ? most.point.at : most.point.heat / 1e3)));
            // The temperature's column is said by its name.
            if (column == 1)
                QVERIFY2(said().contains(which == Table::Melting ? u"«температура плавлення, °C»"_s
                                                                 : u"«температура кипіння, °C»"_s),
                    qPrintable(said()));
        }
    }
    // Mercury melts at −39 °C: typed with the keyboard's minus, it is found.
    const physics::Matter* mercury = physics::FindMatter("Ртуть");
    QVERIFY(mercury && mercury->melting);
    QTableWidget* view = shown(Table::Melting, 1);
    const QString point = QString::fromStdString(physics::TextbookNumber(mercury->melting->at));
    uitest::type(view, point.left(3).replace(QChar(0x2212), u'-'));
    QCOMPARE(view->item(view->currentRow(), 0)->text(), u"Ртуть"_s);
    QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
    const QString noBreak(QChar(0x00A0));
    QCOMPARE(QApplication::clipboard()->text(),
        u"Ртуть: tпл = "_s + point + noBreak + u"°C, λ = "_s
            + QString::fromStdString(physics::TextbookNumber(mercury->melting->heat / 1e3))
            + noBreak + u"кДж/кг"_s);
    tables()->showTable(Table::Capacities);
}

// The five tables' tabs all in view at once, whichever is open: the bar has no scroll buttons and
// no tab past its ends.
void SubstancesTest::everyTabInView()
{
    uitest::windows().open(Window::Substances);
    auto* tabs = table()->findChild<QTabWidget*>(u"Tables"_s);
    QCOMPARE(tabs->count(), int(SubstanceTableWindow::TableCount));
    QTabBar* bar = tabs->tabBar();
    for (const int open : { 0, tabs->count() - 1 }) {
        tabs->setCurrentIndex(open);
        QCoreApplication::processEvents();
        for (int at = 0; at < tabs->count(); ++at)
            QVERIFY2(bar->rect().contains(bar->tabRect(at)), qPrintable(tabs->tabText(at)));
        for (const QToolButton* scroll : bar->findChildren<QToolButton*>())
            QVERIFY(!scroll->isVisible());
    }
    tabs->setCurrentIndex(0);
}

void SubstancesTest::copyTheRow()
{
    QClipboard* clipboard = QApplication::clipboard();
    clipboard->setText(u"before"_s);
    // With no row picked nothing is copied, and the pupil is told so.
    QTableWidget* view = shown(Table::Capacities, 0);
    view->setCurrentItem(nullptr);
    QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(clipboard->text(), u"before"_s);
    QCOMPARE(said(), u"Жоден рядок не вибрано: нічого не скопійовано."_s);
    // The whole row, its name and its value with the unit, whichever column the cell is in.
    const QString noBreak(QChar(0x00A0));
    uitest::type(view, u"вод"_s);
    QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(clipboard->text(), u"Вода: c = 4200"_s + noBreak + u"Дж/(кг·°C)"_s);
    QCOMPARE(said(), u"Скопійовано: Вода: c = 4200"_s + noBreak + u"Дж/(кг·°C)."_s);
    // Where the textbook gives another value, it too.
    QTest::keyClick(view, Qt::Key_Shift);
    uitest::type(view, u"мід"_s);
    QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(clipboard->text(),
        u"Мідь: c = 380"_s + noBreak + u"Дж/(кг·°C); у підручнику — 400"_s + noBreak
            + u"Дж/(кг·°C)"_s);
    view = shown(Table::Fuels, 1);
    uitest::type(view, u"27"_s);
    QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(clipboard->text(), u"Кам'яне вугілля: q = 27"_s + noBreak + u"МДж/кг"_s);
    view = shown(Table::Densities, 1);
    uitest::type(view, u"13"_s);
    QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(clipboard->text(), u"Ртуть: ρ = 13"_s + noBreak + u"600"_s + noBreak + u"кг/м³"_s);
    tables()->showTable(Table::Capacities);
}

// Ctrl+Tab, as the window system sends it: no text.
void nextTable()
{
    QWidget* focus = table()->focusWidget();
    QTest::sendKeyEvent(QTest::Press, focus, Qt::Key_Tab, QString(), Qt::ControlModifier);
    QTest::sendKeyEvent(QTest::Release, focus, Qt::Key_Tab, QString(), Qt::ControlModifier);
}

void SubstancesTest::copyAfterCtrlTab()
{
    // Ctrl+C right after Ctrl+Tab copies from the table now shown, never from the one left.
    QClipboard* clipboard = QApplication::clipboard();
    const QString noBreak(QChar(0x00A0));
    QTableWidget* fuels = shown(Table::Fuels, 0);
    uitest::type(fuels, u"торф"_s);
    QTableWidget* capacities = shown(Table::Capacities, 0);
    uitest::type(capacities, u"вод"_s);
    clipboard->setText(u"before"_s);
    // Capacities → densities: no row picked there yet, so its first row is picked out and
    // copied.
    tables()->grid(Table::Densities)->setCurrentItem(nullptr);
    nextTable();
    QCOMPARE(tables()->shownTable(), Table::Densities);
    QTableWidget* densities = tables()->grid(Table::Densities);
    QCOMPARE(table()->focusWidget(), densities);
    QCOMPARE(densities->currentRow(), 0);
    QTest::keyClick(table()->focusWidget(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(clipboard->text(),
        densities->item(0, 0)->text() + u": ρ = "_s + densities->item(0, 1)->text() + noBreak
            + u"кг/м³"_s);
    // Densities → fuels, where peat was picked before.
    nextTable();
    QCOMPARE(table()->focusWidget(), tables()->grid(Table::Fuels));
    QTest::keyClick(table()->focusWidget(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(clipboard->text(), u"Торф: q = 14"_s + noBreak + u"МДж/кг"_s);
    // And back with Ctrl+Shift+Tab: the densities' row.
    QWidget* focus = table()->focusWidget();
    QTest::sendKeyEvent(
        QTest::Press, focus, Qt::Key_Backtab, QString(), Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(table()->focusWidget(), densities);
    QTest::keyClick(densities, Qt::Key_C, Qt::ControlModifier);
    QVERIFY(clipboard->text().startsWith(densities->item(0, 0)->text() + u": ρ = "_s));
    tables()->showTable(Table::Capacities);
}

void SubstancesTest::escapeCloses()
{
    uitest::windows().open(Window::Substances);
    QVERIFY(QTest::qWaitForWindowActive(table()));
    grid()->setFocus(Qt::OtherFocusReason);
    // The key goes to the grid, not to the window, so it has to get through the table and its
    // search to close the form.
    QTest::keyClick(grid(), Qt::Key_Escape);
    // table() is still used after closing: the window is hidden, not destroyed.
    QVERIFY(!table()->isVisible());
    QVERIFY(uitest::form(u"Form1"_s)->isVisible());
}

void SubstancesTest::capacitiesWhicheverTableWasReadLast()
{
    // «Таблиця питомих теплоємностей» in the menu (and «Таблиця теплоємностей» in «Перевір
    // себе») asks for the capacities, whichever table the pupil read last.
    auto* command = uitest::form(u"Form1"_s)->findChild<QAction*>(u"N22"_s);
    command->trigger();
    auto* tables = qobject_cast<SubstanceTableWindow*>(table());
    QVERIFY(tables);
    for (const auto last :
        { SubstanceTableWindow::Table::Fuels, SubstanceTableWindow::Table::Densities }) {
        tables->showTable(last);
        tables->close();
        command->trigger();
        QVERIFY(tables->isVisible());
        QCOMPARE(tables->shownTable(), SubstanceTableWindow::Table::Capacities);
        // Asked again while it is open, on another table, too.
        tables->showTable(last);
        command->trigger();
        QCOMPARE(tables->shownTable(), SubstanceTableWindow::Table::Capacities);
    }
    tables->close();
}

void SubstancesTest::ctrlTabSaysTheTable()
{
    // Ctrl+Tab brings the next table forward; where the system's accessibility says nothing of
    // the tab (UI Automation), the window says the tab's name and the table's title; where it
    // does (AT-SPI), the window adds nothing.
    shown(Table::Capacities, 0);
    QVERIFY(QTest::qWaitForWindowActive(table()));
    const QString before = said();
    nextTable();
    QCOMPARE(tables()->shownTable(), Table::Densities);
    auto* tabs = table()->findChild<QTabWidget*>();
    QVERIFY(tabs);
    if (controls::systemSaysTabChanges())
        QCOMPARE(said(), before);
    else
        QVERIFY2(
            said().startsWith(tabs->tabText(int(Table::Densities)) + u". "_s), qPrintable(said()));
    table()->close();
}

// The moc file is included after this because a class with Q_OBJECT is defined in this source file
// and not in a header.
TALMERA_UI_TEST_MAIN(SubstancesTest)
#include "tst_substances.moc"

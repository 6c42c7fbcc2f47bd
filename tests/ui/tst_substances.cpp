// SPDX-License-Identifier: MIT
// The table of specific heat capacities: opened from the menu, built then, read only, sorted by
// the column whose header is clicked, closed with Escape.
#include "uitest.h"

#include "physics/substances.h"
#include "windows/substance_table.h"

#include <QAction>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QTableWidget>

using namespace Qt::StringLiterals;

namespace {
controls::Form* table() { return uitest::windows().window(Window::Substances); }

QTableWidget* grid() { return uitest::control<QTableWidget>(u"Substances"_s, u"SubstanceGrid"_s); }

QString designName(std::size_t row)
{
    const std::string_view name = physics::SubstanceTable[row].Name;
    return QString::fromUtf8(name.data(), qsizetype(name.size()));
}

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
    static const QString alphabet = u"абвгґдеєжзиіїйклмнопрстуфхцчшщьюя"_s;
    QList<int> key;
    for (const QChar letter : name.toLower()) {
        const qsizetype at = alphabet.indexOf(letter);
        key << (at < 0 ? 100 + letter.unicode() : int(at));
    }
    return key;
}

void clickHeader(int section)
{
    QHeaderView* header = grid()->horizontalHeader();
    const QPoint middle(header->sectionViewportPosition(section) + header->sectionSize(section) / 2,
        header->height() / 2);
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
    void escapeCloses();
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
    QCOMPARE(table()->windowTitle(), u"Питома теплоємність речовин"_s);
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
    QCOMPARE(substances->columnCount(), 2);
    QCOMPARE(substances->horizontalHeaderItem(0)->text(), u"Речовина"_s);
    QCOMPARE(substances->horizontalHeaderItem(1)->text(), u"c, Дж/(кг·°C)"_s);
    for (std::size_t row = 0; row < physics::SubstanceTable.size(); ++row) {
        QCOMPARE(substances->item(int(row), 0)->text(), designName(row));
        QCOMPARE(
            substances->item(int(row), 1)->text(), QString::number(physics::SubstanceTable[row].C));
    }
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
    QCOMPARE(substances->selectedItems().size(), 2);
    QCOMPARE(substances->selectedItems().at(0)->row(), capacity->row());
    substances->clearSelection();
}

void SubstancesTest::sorting_data()
{
    QTest::addColumn<QList<int>>("clicks"); // the header sections clicked, in turn
    QTest::addColumn<int>("sorted"); // the column then sorted
    QTest::addColumn<bool>("ascending");
    QTest::addColumn<QStringList>("inOrder"); // names found in this order, first and last too

    QTest::newRow("by capacity") << QList<int> { 1 } << 1 << true
                                 << QStringList { u"Свинець"_s, u"Ртуть"_s, u"Олово"_s,
                                        u"Алюміній"_s, u"Гас"_s, u"Вода"_s };
    QTest::newRow("by capacity, reversed") << QList<int> { 1,
        1 } << 1 << false << QStringList { u"Вода"_s, u"Парафін"_s, u"Срібло"_s, u"Свинець"_s };
    // Sorted by capacity first, so that sorting by name has to reorder the rows.
    QTest::newRow("by name") << QList<int> { 1, 0 } << 0 << true
                             << QStringList { u"Алюміній"_s, u"Гас"_s, u"Гліцерин"_s, u"Дерево"_s,
                                    u"Залізо"_s, u"Полівінілхлорид"_s, u"Ртуть"_s, u"Чавун"_s };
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
        const bool inTurn = sorted == 0
            ? alphabetKey(names.at(row - 1)) < alphabetKey(names.at(row))
            : capacities.at(row - 1).toInt() <= capacities.at(row).toInt();
        const bool reversed = sorted == 0
            ? alphabetKey(names.at(row)) < alphabetKey(names.at(row - 1))
            : capacities.at(row).toInt() <= capacities.at(row - 1).toInt();
        QVERIFY2(ascending ? inTurn : reversed, qPrintable(names.at(row)));
    }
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
    QTest::newRow("г, ґ") << u"Ґудзик"_s << u"Дуб"_s;
    QTest::newRow("е, є, ж") << u"Єнот"_s << u"Жито"_s;
    QTest::newRow("и, і") << u"Ирій"_s << u"Іній"_s;
    QTest::newRow("і, ї, й") << u"Їжак"_s << u"Йод"_s;
    QTest::newRow("і inside a word") << u"Ніж"_s << u"Ножиці"_s;
    QTest::newRow("capital or not") << u"вода"_s << u"Гас"_s;
}

void SubstancesTest::ukrainianOrder()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QVERIFY(SubstanceTableWindow::alphabetical(first, second));
    QVERIFY(!SubstanceTableWindow::alphabetical(second, first));
}

void SubstancesTest::escapeCloses()
{
    uitest::windows().open(Window::Substances);
    QVERIFY(QTest::qWaitForWindowActive(table()));
    grid()->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(grid(), Qt::Key_Escape);
    QVERIFY(!table()->isVisible());
    QVERIFY(uitest::form(u"Form1"_s)->isVisible());
}

TALMERA_UI_TEST_MAIN(SubstancesTest)
#include "tst_substances.moc"

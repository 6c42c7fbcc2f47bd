// SPDX-License-Identifier: MIT
// «Теплова рівновага» as the pupil uses it: opened from the menu and built then, two bodies
// picked and typed, the final temperature, what a screen reader hears, the boxes and where the
// focus goes after them, the worked page, the keys, everything kept while the window is hidden.
#include "uitest.h"

#include "controls/announcer.h"
#include "controls/widgets.h"
#include "pages/pages.h"
#include "physics/physics.h"
#include "windows/heat_balance.h"
#include "windows/solution_window.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QSignalSpy>

#include <memory>

using namespace Qt::StringLiterals;
using controls::Edit;
using controls::Picker;

namespace {
constexpr int Water = 3; // rows of the substance table
constexpr int Ice = 9;
constexpr int Copper = 10;

HeatBalanceWindow* balance()
{
    return qobject_cast<HeatBalanceWindow*>(uitest::windows().window(Window::HeatBalance));
}

template <class T> T* part(const char* name) { return balance()->control<T>(name); }
Edit* field(const char* name) { return part<Edit>(name); }
Picker* picker(int body) { return part<Picker>(body == 1 ? "Substance1" : "Substance2"); }

using uitest::activate;

// The two bodies: each its substance's row (-1: none picked), mass and temperature typed.
struct Bodies {
    int substance1;
    QString mass1, start1;
    int substance2;
    QString mass2, start2;
};

void fill(const Bodies& bodies)
{
    picker(1)->setCurrentIndex(bodies.substance1);
    if (bodies.substance1 < 0)
        picker(1)->clearEditText();
    picker(2)->setCurrentIndex(bodies.substance2);
    if (bodies.substance2 < 0)
        picker(2)->clearEditText();
    field("Mass1")->setText(bodies.mass1);
    field("Start1")->setText(bodies.start1);
    field("Mass2")->setText(bodies.mass2);
    field("Start2")->setText(bodies.start2);
}

QString said() { return balance()->findChild<controls::Announcer*>()->lastSentence(); }

// "~" stands for the no-break space that keeps a number with its unit.
QString unbroken(QString text) { return text.replace(u'~', QChar(0x00A0)); }

void pressCalculate() { uitest::click(part<controls::PictureButton>("CalculateButton")); }

SolutionWindow* page()
{
    return static_cast<SolutionWindow*>(uitest::windows().window(Window::Solution));
}
} // namespace

Q_DECLARE_METATYPE(Bodies)

class BalanceTest : public QObject {
    Q_OBJECT
private slots:
    void commandOpensTheWindowBuiltThen();
    void fieldsAreNamedFromTheTableOfQuantities();
    void calculate_data();
    void calculate();
    void failureChangesNothing_data();
    void failureChangesNothing();
    void staleResultTurnsGrey();
    void workedPage();
    void keyboardAlone();
    void keepEverythingWhileHidden();
    void noControlHidesTheTextOfALabel();
};

void BalanceTest::commandOpensTheWindowBuiltThen()
{
    QVERIFY(!balance()); // nothing of it is made at start-up
    controls::Form* main = uitest::form(u"Form1"_s);
    // In «Файл», beside «Запустити».
    QStringList file;
    for (const QAction* command : main->findChild<QMenu*>(u"N1"_s)->actions())
        file << command->objectName();
    QCOMPARE(file.indexOf(u"N24"_s), file.indexOf(u"N21"_s) + 1);
    auto* command = main->findChild<QAction*>(u"N24"_s);
    QCOMPARE(command->text(), u"Теплова рівновага"_s);
    command->trigger();
    QVERIFY(balance());
    QCOMPARE(balance()->objectName(), u"HeatBalance"_s);
    QVERIFY(QTest::qWaitForWindowActive(balance()));
    QCOMPARE(balance()->windowTitle(), u"Теплова рівновага"_s);
    QCOMPARE(balance()->windowType(), Qt::Tool);
    // It starts empty, nothing picked, the focus in the first body's picker.
    for (int body : { 1, 2 }) {
        QCOMPARE(picker(body)->currentIndex(), -1);
        QCOMPARE(picker(body)->count(), int(physics::SubstanceTable.size()));
    }
    QCOMPARE(field("FinalTemperature")->text(), QString());
    QVERIFY(field("FinalTemperature")->isReadOnly());
    QVERIFY(!part<controls::PictureButton>("SolutionButton")->isVisible());
    QWidget* focused = balance()->focusWidget();
    QVERIFY(focused == picker(1) || focused->parentWidget() == picker(1));
    // Once built, the same window every time.
    command->trigger();
    QCOMPARE(uitest::windows().window(Window::HeatBalance), balance());
}

void BalanceTest::fieldsAreNamedFromTheTableOfQuantities()
{
    // The name a screen reader says, and the description with the unit.
    const auto spoken = [](const char* name) {
        QWidget* widget = part<QWidget>(name);
        return widget->accessibleName() + u" | "_s + widget->accessibleDescription();
    };
    QCOMPARE(spoken("Mass1"), u"Маса першого тіла | Маса першого тіла, кг"_s);
    QCOMPARE(spoken("Start2"),
        u"Початкова температура другого тіла | Початкова температура другого тіла, °C"_s);
    QCOMPARE(spoken("Capacity1"),
        u"Питома теплоємність першого тіла | Питома теплоємність першого тіла, Дж/(кг·°C)"_s);
    QCOMPARE(spoken("FinalTemperature"),
        u"Результат: кінцева температура | Спільна кінцева температура тіл, °C"_s);
    QCOMPARE(picker(2)->accessibleName(), u"Речовина другого тіла"_s);
}

void BalanceTest::calculate_data()
{
    QTest::addColumn<Bodies>("bodies");
    QTest::addColumn<QString>("shown"); // in FinalTemperature
    QTest::addColumn<QString>("spoken"); // what a screen reader is told

    QTest::newRow("the bath") << Bodies { Water, u"40"_s, u"20"_s, Water, u"60"_s, u"80"_s }
                              << u"56"_s << u"θ = 56~°C. Розв'язання — F2."_s;
    // A copper cylinder from boiling water into a glass of water: θ rounded as the page does.
    QTest::newRow("copper in water") << Bodies { Water, u"0,2"_s, u"20"_s, Copper, u"0.15"_s,
        u"100"_s } << u"25,1"_s << u"θ ≈ 25,1~°C. Розв'язання — F2."_s;
    QTest::newRow("ice in a pond, below zero, in groups of digits") << Bodies { Ice, u"200"_s,
        u"-10"_s, Water, u"1 000"_s, u"4"_s } << u"2,73"_s << u"θ ≈ 2,73~°C. Розв'язання — F2."_s;
}

void BalanceTest::calculate()
{
    QFETCH(Bodies, bodies);
    QFETCH(QString, shown);
    QFETCH(QString, spoken);
    activate(balance());
    fill(bodies);
    const uitest::BoxWatch watch;
    pressCalculate();
    QCOMPARE(watch.boxes().size(), 0);
    QCOMPARE(field("FinalTemperature")->text(), shown);
    QCOMPARE(said(), unbroken(spoken));
    QVERIFY(part<controls::PictureButton>("SolutionButton")->isVisible());
    // Its page is the core's page of the same bodies.
    physics::BalanceGiven given;
    for (const auto& [row, mass, start] :
        { std::tuple { bodies.substance1, bodies.mass1, bodies.start1 },
            std::tuple { bodies.substance2, bodies.mass2, bodies.start2 } })
        given.bodies.push_back({ double(physics::SubstanceTable[std::size_t(row)].C),
            physics::ReadNumber(mass.toStdString()), physics::ReadNumber(start.toStdString()) });
    const auto expected
        = physics::BalancePage(physics::SolveBalance({ physics::Quantity::theta }, given),
            { { "перше тіло", std::size_t(bodies.substance1) },
                { "друге тіло", std::size_t(bodies.substance2) } });
    QCOMPARE(physics::PlainText(balance()->solution()), physics::PlainText(expected));
}

void BalanceTest::failureChangesNothing_data()
{
    QTest::addColumn<Bodies>("bodies");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("reason"); // the line below the message
    QTest::addColumn<QString>("focused"); // the field the focus is in afterwards; "" where it was

    const QString impossible = u"За таких даних задача не має розв'язку."_s;
    const auto row = [](const char* name, Bodies bodies, const QString& message,
                         const QString& reason, const char* focused) {
        QTest::newRow(name) << bodies << message << reason << QString::fromLatin1(focused);
    };
    // A forgotten or wrong entry names its field with the body's number.
    row("no mass of the first", { Water, u""_s, u"20"_s, Water, u"1"_s, u"80"_s },
        u"Не введено значення m₁."_s, {}, "Mass1");
    row("t₂ only spaces", { Water, u"1"_s, u"20"_s, Water, u"1"_s, u"  "_s },
        u"Не введено значення t₂."_s, {}, "Start2");
    row("a unit typed in", { Water, u"1"_s, u"20"_s, Water, u"2кг"_s, u"80"_s },
        u"Введене значення m₂ «2кг» не є числом."_s, {}, "Mass2");
    row("a mass too large for the program", { Water, u"1e400"_s, u"20"_s, Water, u"1"_s, u"80"_s },
        u"Floating point overflow."_s,
        u"Маса m₁ завелика: програма обчислює лише з числами до 1,8·10³⁰⁸. Перевірте введені "
        "дані."_s,
        "Mass1");
    // Entries are read first, then the pickers.
    row("no substance for the second", { Water, u"1"_s, u"20"_s, -1, u"1"_s, u"80"_s },
        u"Оберіть у списку речовину другого тіла."_s, {}, "Substance2");
    // What no bodies do: the box puts the focus in the field it names.
    row("a negative mass", { Water, u"1"_s, u"20"_s, Copper, u"-1"_s, u"80"_s }, impossible,
        u"Неможливе значення m₂. Маса тіла може бути лише додатною: перевірте знаки в умові задачі."_s,
        "Mass2");
    row("below absolute zero", { Water, u"1"_s, u"-300"_s, Copper, u"1"_s, u"80"_s }, impossible,
        u"Неможливе значення t₁. Температура не може бути нижчою за абсолютний нуль "
        u"(−273,15\u00A0°C): "
        "перевірте умову задачі."_s,
        "Start1");
    // A body of no mass takes no part in an exchange: a mass is above zero, as the table of
    // quantities has it, however it is written.
    const QString noMass2 = u"Неможливе значення m₂. Маса тіла може бути лише додатною: перевірте "
                            u"знаки в умові задачі."_s;
    row("the second body of no mass", { Water, u"1"_s, u"20"_s, Copper, u"0"_s, u"100"_s },
        impossible, noMass2, "Mass2");
    row("a mass of minus zero", { Water, u"1"_s, u"20"_s, Copper, u"-0"_s, u"100"_s }, impossible,
        noMass2, "Mass2");
    row("a mass too small to count", { Water, u"1"_s, u"20"_s, Copper, u"1e-320"_s, u"100"_s },
        impossible, noMass2, "Mass2");
    row("no masses at all", { Water, u"0"_s, u"20"_s, Copper, u"0"_s, u"80"_s }, impossible,
        u"Неможливе значення m₁. Маса тіла може бути лише додатною: перевірте знаки в умові "
        u"задачі."_s,
        "Mass1");
    // Above 10³⁰⁸ a value is too large, whichever bound its quantity has below.
    row("a mass above 10³⁰⁸", { Water, u"1,5e308"_s, u"20"_s, Copper, u"1"_s, u"80"_s },
        u"Floating point overflow."_s,
        u"Маса m₁ завелика: програма обчислює лише зі значеннями до 10³⁰⁸\u00A0кг. Перевірте "
        u"m₁."_s,
        "Mass1");
    row("a temperature above 10³⁰⁸", { Water, u"1"_s, u"20"_s, Copper, u"1"_s, u"1,5e308"_s },
        u"Floating point overflow."_s,
        u"Початкова температура t₂ завелика: програма обчислює лише зі значеннями до "
        u"10³⁰⁸\u00A0°C. Перевірте t₂."_s,
        "Start2");
}

void BalanceTest::failureChangesNothing()
{
    QFETCH(Bodies, bodies);
    QFETCH(QString, message);
    QFETCH(QString, reason);
    QFETCH(QString, focused);
    activate(balance());
    fill(bodies);
    // A result from an earlier calculation, which the failing one must leave alone.
    field("FinalTemperature")->setText(u"earlier"_s);
    field("Start2")->setFocus(); // the pupil was last in the final entry
    const QList<QString> before { field("Mass1")->text(), field("Start1")->text(),
        field("Mass2")->text(), field("Start2")->text(), field("Capacity1")->text(),
        field("Capacity2")->text(), field("FinalTemperature")->text() };

    const uitest::BoxWatch watch;
    pressCalculate();
    QCOMPARE(watch.boxes().size(), 1);
    const uitest::Box& box = watch.boxes().first();
    QCOMPARE(box.parent, u"HeatBalance"_s);
    QCOMPARE(box.text, message);
    QCOMPARE(box.reason, reason);
    QCOMPARE(box.title, QApplication::applicationName());
    QCOMPARE(box.icon, QMessageBox::Critical);
    QCOMPARE(box.buttons, QList<QMessageBox::StandardButton> { QMessageBox::Ok });
    const QList<QString> after { field("Mass1")->text(), field("Start1")->text(),
        field("Mass2")->text(), field("Start2")->text(), field("Capacity1")->text(),
        field("Capacity2")->text(), field("FinalTemperature")->text() };
    QCOMPARE(after, before);
    // Back in the window, the focus in the field to mend with its text selected, or where it was.
    QTRY_COMPARE(QApplication::activeWindow(), balance());
    QWidget* expected = part<QWidget>(focused.isEmpty() ? "Start2" : qPrintable(focused));
    QWidget* now = balance()->focusWidget();
    QVERIFY2(now == expected || now->parentWidget() == expected, qPrintable(now->objectName()));
    if (auto* entry = qobject_cast<QLineEdit*>(now); entry && !focused.isEmpty())
        QCOMPARE(entry->selectedText(), entry->text());
}

void BalanceTest::staleResultTurnsGrey()
{
    activate(balance());
    fill({ Water, u"40"_s, u"20"_s, Water, u"60"_s, u"80"_s });
    Edit* result = field("FinalTemperature");
    const QColor normal = QApplication::palette(result).color(QPalette::Text);
    const uitest::BoxWatch watch;
    pressCalculate();
    QCOMPARE(result->palette().color(QPalette::Text), normal);
    // A changed entry: the result no longer answers it, but stays to be read.
    field("Start2")->setText(u"90"_s);
    QCOMPARE(result->palette().color(QPalette::Text), QColor(controls::colour::Muted));
    QCOMPARE(result->text(), u"56"_s);
    pressCalculate();
    QCOMPARE(result->text(), u"62"_s);
    QCOMPARE(result->palette().color(QPalette::Text), normal);
    // So does another substance.
    picker(1)->setCurrentIndex(Copper);
    QCOMPARE(field("Capacity1")->text(), u"380"_s);
    QCOMPARE(result->palette().color(QPalette::Text), QColor(controls::colour::Muted));
    // F2 on the grey result: no page of the old values; the pupil is asked to calculate anew,
    // and then F2 opens the page of the values in the window.
    const auto pageShown = [] { return page() && page()->isVisible(); };
    if (page())
        page()->close();
    QTest::keyClick(balance(), Qt::Key_F2);
    QVERIFY(!pageShown());
    QCOMPARE(said(), WorkedWindow::calculateAnew());
    uitest::click(part<controls::PictureButton>("SolutionButton"));
    QVERIFY(!pageShown());
    pressCalculate();
    QVERIFY(!balance()->outdated());
    QTest::keyClick(balance(), Qt::Key_F2);
    QVERIFY(pageShown());
    QVERIFY(page()->plainText().contains(u"380"_s));
    page()->close();
    QCOMPARE(watch.boxes().size(), 0);
}

void BalanceTest::workedPage()
{
    // A window as the program first builds it: F2 before a result opens nothing and says why.
    HeatBalanceWindow fresh;
    activate(&fresh);
    QSignalSpy wanted(&fresh, &HeatBalanceWindow::solutionWanted);
    QTest::keyClick(&fresh, Qt::Key_F2);
    QCOMPARE(wanted.size(), 0);
    QCOMPARE(fresh.findChild<controls::Announcer*>()->lastSentence(),
        u"Розв'язання з'явиться після обчислення: натисніть Enter."_s);
    fresh.close();

    // After a result, F2 brings up the page in the solution window.
    activate(balance());
    fill({ Water, u"40"_s, u"20"_s, Water, u"60"_s, u"80"_s });
    const uitest::BoxWatch watch;
    pressCalculate();
    QTest::keyClick(balance(), Qt::Key_F2);
    QVERIFY(page());
    QTRY_VERIFY(page()->isVisible());
    QVERIFY(page()->showsPageOf(balance()));
    QCOMPARE(
        page()->plainText(), QString::fromStdString(physics::PlainText(balance()->solution())));
    QVERIFY(page()->plainText().contains(unbroken(u"Відповідь: θ = 56~°C."_s)));
    // It follows the next result while it is open.
    activate(balance());
    field("Start2")->setText(u"90"_s);
    pressCalculate();
    QVERIFY(page()->plainText().contains(unbroken(u"Відповідь: θ = 62~°C."_s)));
    page()->close();
    // The button does as F2 does.
    uitest::click(part<controls::PictureButton>("SolutionButton"));
    QTRY_VERIFY(page()->isVisible());
    page()->close();
    QCOMPARE(watch.boxes().size(), 0);
}

void BalanceTest::keyboardAlone()
{
    // The bath typed in Tab order, the substances by their first letters, and Enter.
    HeatBalanceWindow fresh;
    activate(&fresh);
    QTRY_VERIFY(QApplication::focusWidget());
    const uitest::BoxWatch watch;
    QStringList visited;
    for (const QString& typed : { u"Вод"_s, u"40"_s, u"20"_s, u"Вод"_s, u"60"_s, u"80"_s }) {
        QWidget* now = QApplication::focusWidget();
        if (auto* list = qobject_cast<QComboBox*>(now->parentWidget()))
            now = list;
        visited << now->objectName();
        uitest::type(QApplication::focusWidget(), typed);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(visited,
        QStringList({ u"Substance1"_s, u"Mass1"_s, u"Start1"_s, u"Substance2"_s, u"Mass2"_s,
            u"Start2"_s }));
    QCOMPARE(QApplication::focusWidget()->objectName(), u"FinalTemperature"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(watch.boxes().size(), 0);
    QCOMPARE(fresh.control<Edit>("FinalTemperature")->text(), u"56"_s);
    // Escape puts the window away.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!fresh.isVisible());
}

void BalanceTest::keepEverythingWhileHidden()
{
    activate(balance());
    fill({ Copper, u"0,15"_s, u"100"_s, Water, u"0,2"_s, u"20"_s });
    const uitest::BoxWatch watch;
    pressCalculate();
    const auto state = [] {
        QStringList seen;
        for (const Edit* entry : balance()->findChildren<Edit*>())
            seen << entry->objectName() + u'=' + entry->text();
        seen << picker(1)->currentText() << picker(2)->currentText();
        return seen;
    };
    const QStringList shown = state();
    balance()->close();
    QVERIFY(!balance()->isVisible());
    uitest::windows().open(Window::HeatBalance);
    QCOMPARE(state(), shown);
    QCOMPARE(watch.boxes().size(), 0);
}

void BalanceTest::noControlHidesTheTextOfALabel()
{
    balance()->open();
    const QStringList hidden = uitest::coveredLabels(balance());
    if (!hidden.isEmpty())
        QFAIL(qPrintable(u"covered text:\n"_s + hidden.join(u'\n')));
}

TALMERA_UI_TEST_MAIN(BalanceTest)
#include "tst_balance.moc"

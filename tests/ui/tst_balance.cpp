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
constexpr int Aluminium = 0; // rows of the substance table
constexpr int Water = 3;
constexpr int Iron = 7;
constexpr int Ice = 9;
constexpr int Copper = 10;
constexpr int Lead = 17;
constexpr int Steam = int(physics::SubstanceTable.size()); // after the table's rows

HeatBalanceWindow* balance()
{
    return qobject_cast<HeatBalanceWindow*>(uitest::windows().window(Window::HeatBalance));
}

template <class T> T* part(const char* name) { return balance()->control<T>(name); }
Edit* field(const char* name) { return part<Edit>(name); }
Picker* picker(int body)
{
    return part<Picker>(body == 1 ? "Substance1" : body == 2 ? "Substance2" : "Substance3");
}

using uitest::activate;

// The bodies: each its substance's row (-1: none picked), mass and temperature typed; the third
// left empty unless it is given.
struct Bodies {
    int substance1;
    QString mass1, start1;
    int substance2;
    QString mass2, start2;
    int substance3 = -1;
    QString mass3 = {}, start3 = {};
};

void fill(const Bodies& bodies)
{
    const int rows[] = { bodies.substance1, bodies.substance2, bodies.substance3 };
    for (int body = 1; body <= 3; ++body) {
        picker(body)->setCurrentIndex(rows[body - 1]);
        if (rows[body - 1] < 0)
            picker(body)->clearEditText();
    }
    field("Mass1")->setText(bodies.mass1);
    field("Start1")->setText(bodies.start1);
    field("Mass2")->setText(bodies.mass2);
    field("Start2")->setText(bodies.start2);
    field("Mass3")->setText(bodies.mass3);
    field("Start3")->setText(bodies.start3);
}

// The matter and state of a picker's row, as the window takes it.
physics::PhaseBody bodyOf(int row, const QString& mass, const QString& start)
{
    const auto picked = row == Steam
        ? physics::MatterState { physics::FindMatter("Вода"), physics::State::Vapour }
        : *physics::MatterOfSubstance(std::size_t(row));
    return { picked.matter, physics::ReadNumber(mass.toStdString()),
        physics::ReadNumber(start.toStdString()), picked.state };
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
    for (int body : { 1, 2, 3 }) {
        QCOMPARE(picker(body)->currentIndex(), -1);
        // The substance table's rows, then steam.
        QCOMPARE(picker(body)->count(), int(physics::SubstanceTable.size()) + 1);
        QCOMPARE(picker(body)->itemText(Steam), u"Водяна пара"_s);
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
    QTest::addColumn<QString>("state"); // in FinalState
    QTest::addColumn<QString>("spoken"); // what a screen reader is told

    const QString unchanged = u"Агрегатний стан тіл не змінюється."_s;
    QTest::newRow("the bath") << Bodies { Water, u"40"_s, u"20"_s, Water, u"60"_s, u"80"_s }
                              << u"56"_s << unchanged << u"θ = 56~°C. Розв'язання — F2."_s;
    // A copper cylinder from boiling water into a glass of water: θ rounded as the page does.
    QTest::newRow("copper in water")
        << Bodies { Water, u"0,2"_s, u"20"_s, Copper, u"0.15"_s, u"100"_s } << u"25,1"_s
        << unchanged << u"θ ≈ 25,1~°C. Розв'язання — F2."_s;
    // The pond's 16,8 МДж down to 0 °C warm the ice to 0 °C (4,2 МДж) and melt 12,6 МДж of
    // it: 38 кг, not all 200 кг (the one-state formula answered 2,73 °C).
    QTest::newRow("ice in a pond, in groups of digits")
        << Bodies { Ice, u"200"_s, u"-10"_s, Water, u"1 000"_s, u"4"_s } << u"0"_s
        << u"Розплавиться 38~кг льоду."_s
        << u"θ = 0~°C, розплавиться 38~кг льоду. Розв'язання — F2."_s;
    // The cases the one-state formula answered 25,6 °C, 6,67 °C and 427,7 °C.
    QTest::newRow("all the ice melts")
        << Bodies { Ice, u"0,5"_s, u"-10"_s, Water, u"2"_s, u"30"_s } << u"7,19"_s
        << u"Увесь лід розплавиться."_s
        << u"θ ≈ 7,19~°C, увесь лід розплавиться. Розв'язання — F2."_s;
    QTest::newRow("ice left at 0 °C")
        << Bodies { Water, u"1"_s, u"20"_s, Ice, u"1"_s, u"-20"_s } << u"0"_s
        << u"Розплавиться 0,127~кг льоду."_s
        << u"θ = 0~°C, розплавиться 0,127~кг льоду. Розв'язання — F2."_s;
    QTest::newRow("hot iron boils the water away")
        << Bodies { Iron, u"1"_s, u"800"_s, Water, u"0,1"_s, u"20"_s } << u"188,5"_s
        << u"Уся вода перетвориться на пару."_s
        << u"θ ≈ 188,5~°C, уся вода перетвориться на пару. Розв'язання — F2."_s;
    QTest::newRow("steam let into cold water")
        << Bodies { Steam, u"0,01"_s, u"100"_s, Water, u"0,5"_s, u"20"_s } << u"32,3"_s
        << u"Уся водяна пара сконденсується."_s
        << u"θ ≈ 32,3~°C, уся водяна пара сконденсується. Розв'язання — F2."_s;
    QTest::newRow("too little steam for the water: part of it condenses")
        << Bodies { Steam, u"0,1"_s, u"100"_s, Water, u"0,2"_s, u"20"_s } << u"100"_s
        << u"Сконденсується 0,0292~кг водяної пари."_s
        << u"θ = 100~°C, сконденсується 0,0292~кг водяної пари. Розв'язання — F2."_s;
    // At 0 °C the picked substance says the state: water stays water, ice stays ice.
    QTest::newRow("water and ice both at 0 °C") << Bodies { Water, u"1"_s, u"0"_s, Ice, u"1"_s,
        u"0"_s } << u"0"_s << unchanged << u"θ = 0~°C. Розв'язання — F2."_s;
    QTest::newRow("three bodies: a calorimeter, its water and ice at 0 °C")
        << Bodies { Aluminium, u"0,1"_s, u"20"_s, Water, u"0,2"_s, u"20"_s, Ice, u"0,05"_s, u"0"_s }
        << u"1,75"_s << u"Увесь лід розплавиться."_s
        << u"θ ≈ 1,75~°C, увесь лід розплавиться. Розв'язання — F2."_s;
}

void BalanceTest::calculate()
{
    QFETCH(Bodies, bodies);
    QFETCH(QString, shown);
    QFETCH(QString, state);
    QFETCH(QString, spoken);
    activate(balance());
    fill(bodies);
    const uitest::BoxWatch watch;
    pressCalculate();
    QCOMPARE(watch.boxes().size(), 0);
    QCOMPARE(field("FinalTemperature")->text(), shown);
    QCOMPARE(field("FinalState")->text(), unbroken(state));
    QCOMPARE(said(), unbroken(spoken));
    QVERIFY(part<controls::PictureButton>("SolutionButton")->isVisible());
    // Its page is the core's page of the same bodies.
    std::vector<physics::PhaseBody> given { bodyOf(bodies.substance1, bodies.mass1, bodies.start1),
        bodyOf(bodies.substance2, bodies.mass2, bodies.start2) };
    if (bodies.substance3 >= 0)
        given.push_back(bodyOf(bodies.substance3, bodies.mass3, bodies.start3));
    const auto expected = physics::PhaseBalancePage(physics::SolvePhaseBalance(given));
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
    // A third body begun is a third body: what of it is missing is named.
    row("a third body with a mass only",
        { Water, u"1"_s, u"20"_s, Water, u"1"_s, u"80"_s, -1, u"0,5"_s, u""_s },
        u"Не введено значення t₃."_s, {}, "Start3");
    row("a third body with no substance",
        { Water, u"1"_s, u"20"_s, Water, u"1"_s, u"80"_s, -1, u"0,5"_s, u"10"_s },
        u"Оберіть у списку речовину третього тіла."_s, {}, "Substance3");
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
    // Molten lead would cool as a liquid, and the tables give no capacity of liquid lead.
    row("molten lead", { Water, u"1"_s, u"20"_s, Lead, u"1"_s, u"400"_s }, impossible,
        u"У таблицях немає питомої теплоємності рідкого свинцю, тож цей етап програма не "
        u"обчислить."_s,
        "");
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
    // The capacity is that of the state the body starts in.
    picker(2)->setCurrentIndex(Water);
    field("Start2")->setText(u"-5"_s);
    QCOMPARE(field("Capacity2")->text(), u"2100"_s);
    field("Start2")->setText(u"120"_s);
    QCOMPARE(field("Capacity2")->text(), u"2000"_s);
    field("Start2")->setText(u"90"_s);
    QCOMPARE(field("Capacity2")->text(), u"4200"_s);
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
    // The third body comes next; left empty, it takes no part.
    QWidget* third = QApplication::focusWidget();
    QCOMPARE(qobject_cast<QComboBox*>(third->parentWidget()) ? third->parentWidget()->objectName()
                                                             : third->objectName(),
        u"Substance3"_s);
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

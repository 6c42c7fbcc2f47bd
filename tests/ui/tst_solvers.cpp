// SPDX-License-Identifier: MIT
// The five solver windows as the pupil uses them: picking a substance, typing the given
// values, calculating, the error box, and everything kept while a window is hidden.
#include "uitest.h"

#include "controls/announcer.h"
#include "controls/widgets.h"
#include "pages/pages.h"
#include "physics/physics.h"
#include "windows/solver.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QHash>
#include <QLabel>

#include <memory>

using namespace Qt::StringLiterals;

using controls::Edit;
using controls::Label;
using controls::Picker;

namespace {

// Looks the window up by name and narrows it to a SolverWindow. On a wrong type it records a test
// failure but still returns null, and recording a failure does not end the calling test, so
// callers check the pointer with QVERIFY before they use it.
SolverWindow* solverForm(const QString& name)
{
    auto* form = qobject_cast<SolverWindow*>(uitest::form(name));
    if (!form)
        QTest::qFail(qPrintable(name + QStringLiteral(" is no solver")), __FILE__, __LINE__);
    return form;
}

// Null when the window has no such child. state() and failureChangesNothing() test for that,
// because they also run on windows without a picker.
Picker* picker(controls::Form* form) { return form->findChild<Picker*>(u"ComboBox1"_s); }

using uitest::activate;

// Picks a substance as the list does.
void pick(controls::Form* form, int row) { picker(form)->setCurrentIndex(row); }

// Fills fields from "Edit1=2" pairs.
void fill(controls::Form* form, const QStringList& entries)
{
    // An entry is split at its first "=": the name is the part before it, and the text is all that
    // follows, later "=" signs included. "Edit1=" therefore clears the field and "Edit4=   " puts
    // three spaces in it. The QVERIFY2 below returns from this helper alone: the failure is
    // recorded, but the caller goes on with the remaining fields unfilled.
    for (const QString& entry : entries) {
        const QString name = entry.section(QLatin1Char('='), 0, 0);
        auto* field = form->findChild<Edit*>(name);
        QVERIFY2(field, qPrintable(name));
        field->setText(entry.section(QLatin1Char('='), 1));
    }
}

// The field a window writes its result into.
QString resultField(const QString& form)
{
    // Forms differ in where the result goes, since the fields are numbered differently: Edit2 is
    // the result in Form4 but an entry in the other four. A name that is not in the table gives an
    // empty string.
    static const QHash<QString, QString> fields {
        { QStringLiteral("Form3"), QStringLiteral("Edit1") },
        { QStringLiteral("Form4"), QStringLiteral("Edit2") },
        { QStringLiteral("Form5"), QStringLiteral("Edit5") },
        { QStringLiteral("Form6"), QStringLiteral("Edit5") },
        { QStringLiteral("Form7"), QStringLiteral("Edit1") },
    };
    return fields.value(form);
}

// Everything a calculation or a visit may change, by control name.
QStringList state(controls::Form* form)
{
    // A snapshot as "name=value" strings, so two visits can be compared with one QCOMPARE and a
    // mismatch names the control. It holds texts, the picked row and the specific heat. Colours,
    // focus and visibility are not in it, so tests that care about those check them separately.
    QStringList seen;
    for (const Edit* field : form->findChildren<Edit*>())
        seen << field->objectName() + QLatin1Char('=') + field->text();
    for (const Label* label : form->findChildren<Label*>())
        seen << label->objectName() + QLatin1Char('=') + label->text();
    // Row and text of the picker are both kept, as "ComboBox1=3:Вода" for water, because an
    // unlisted name leaves the row at -1 while the text still matters. The specific heat is added
    // since it is held by the window and could change without any text changing.
    if (const auto* solver = qobject_cast<SolverWindow*>(form)) {
        if (const Picker* list = picker(form))
            seen << QStringLiteral("ComboBox1=%1:%2")
                        .arg(list->currentIndex())
                        .arg(list->currentText());
        seen << QStringLiteral("SelectedCapacity=%1").arg(solver->selectedCapacity());
    }
    // Sorting makes the result independent of the order in which the children are found.
    seen.sort();
    return seen;
}

} // namespace

class SolversTest : public QObject {
    Q_OBJECT
private slots:
    void startWithNothingPicked_data();
    void startWithNothingPicked();
    void pickASubstance_data();
    void pickASubstance();
    void typingNoNameDropsTheSubstance();
    void pickerTextNamesARow_data();
    void pickerTextNamesARow();
    void typedNameWithSpacesIsPicked();
    void calculate_data();
    void calculate();
    void failureChangesNothing_data();
    void failureChangesNothing();
    void guessNamesTheNearestSubstance();
    void keepEverythingWhileHidden_data();
    void keepEverythingWhileHidden();
    void tabVisitsTheFieldsInOrder_data();
    void tabVisitsTheFieldsInOrder();
    void keyboardAlone();
    void enterInTheOpenListPicksARow();
    void fractionBarEndsOverTheBracket();
    void staleResultTurnsGrey();
    void remarkBesideAResultPastAChangeOfState_data();
    void remarkBesideAResultPastAChangeOfState();
    void remarkOnTheSubstanceOfC_data();
    void remarkOnTheSubstanceOfC();
    void pastedTextTooLongIsRefused_data();
    void pastedTextTooLongIsRefused();
    void noControlHidesTheTextOfALabel_data();
    void noControlHidesTheTextOfALabel();
};

void SolversTest::startWithNothingPicked_data()
{
    QTest::addColumn<QString>("form");
    // Form7 is left out: it calculates the specific heat itself, so there is no substance to pick
    // in it.
    for (const char* name : { "Form3", "Form4", "Form5", "Form6" })
        QTest::newRow(name) << QString::fromLatin1(name);
}

void SolversTest::startWithNothingPicked()
{
    QFETCH(QString, form);
    SolverWindow* solver = solverForm(form);
    QVERIFY(solver);
    Picker* list = picker(solver);
    QStringList names;
    for (int row = 0; row < list->count(); ++row)
        names << list->itemText(row);
    QStringList table;
    // The name is converted with its explicit size, so the conversion does not depend on a
    // terminating zero.
    for (const physics::tdani& substance : physics::SubstanceTable)
        table << QString::fromUtf8(substance.Name.data(), qsizetype(substance.Name.size()));
    // The whole lists are compared, order included. The other tests rely on this: they pick by row
    // number, such as 3 for water and 7 for iron, and pickASubstance() uses the same number as an
    // index into the table.
    QCOMPARE(names, table);
    // "Nothing picked" has four signs that must agree: row -1, no text, a specific heat of 0, and
    // an empty Edit3 rather than one showing "0".
    QCOMPARE(list->currentIndex(), -1);
    QCOMPARE(list->currentText(), QString());
    QCOMPARE(solver->selectedCapacity(), 0);
    QCOMPARE(uitest::control<Edit>(form, u"Edit3"_s)->text(), QString());
}

void SolversTest::pickASubstance_data()
{
    // Each way of picking, from water: the row picked, its c in the window and in its field.
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("picked");
    QTest::newRow("the mouse on Мідь") << u"Form4"_s << u"mouse"_s << 10;
    QTest::newRow("the down arrow") << u"Form3"_s << u"down"_s << 4;
    QTest::newRow("the up arrow twice") << u"Form3"_s << u"up up"_s << 1;
    // Two letters are enough here: the typed beginning is completed to «Мідь», row 10, and the
    // test then expects the full name in the picker. Text set by the program is not completed,
    // which is why "Вод" names no row in pickerTextNamesARow_data().
    QTest::newRow("typing the beginning") << u"Form5"_s << u"Мі"_s << 10;
}

void SolversTest::pickASubstance()
{
    QFETCH(QString, form);
    QFETCH(QString, how);
    QFETCH(int, picked);
    SolverWindow* solver = solverForm(form);
    QVERIFY(solver);
    activate(solver);
    Picker* box = picker(solver);
    // The arrow keys move relative to the current row, so the start is fixed for all the data
    // rows; otherwise the result would depend on what an earlier row left picked.
    pick(solver, 3); // water
    box->setFocus();
    if (how == u"mouse"_s) {
        box->showPopup();
        QAbstractItemView* list = box->view();
        // The list may take a few turns of the event loop to appear, and the position of a row can
        // be relied on only once it is laid out, hence the wait before anything is measured.
        QTRY_VERIFY(list->isVisible());
        const QModelIndex row = list->model()->index(picked, 0);
        // A row outside the visible part has a rectangle outside the viewport, and a click there
        // would miss it. The scrolling must therefore come before visualRect(). The mouse events
        // go to the viewport because that is the widget of an item view that receives them.
        list->scrollTo(row);
        const QPoint where = list->visualRect(row).center();
        QTest::mouseMove(list->viewport(), where);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, where);
        QTRY_VERIFY(!list->isVisible());
    } else if (how.startsWith(u"up"_s) || how == u"down"_s) {
        // One key press for each word: "up up" goes from row 3 to 2 to 1, and "down" goes from 3
        // to 4.
        for (const QString& key : how.split(u' '))
            QTest::keyClick(box, key == u"up"_s ? Qt::Key_Up : Qt::Key_Down);
    } else {
        // With «Вода» selected, the typed letters replace it; otherwise they would be added to it
        // and name nothing.
        box->lineEdit()->selectAll();
        uitest::type(box, how);
    }
    const physics::tdani& substance = physics::SubstanceTable[std::size_t(picked)];
    QCOMPARE(box->currentIndex(), picked);
    QCOMPARE(box->currentText(),
        QString::fromUtf8(substance.Name.data(), qsizetype(substance.Name.size())));
    QCOMPARE(solver->selectedCapacity(), substance.C);
    // The field shows the bare number, with no unit and no grouping of digits.
    QCOMPARE(solver->findChild<Edit*>(u"Edit3"_s)->text(), QString::number(substance.C));
}

// Follows one picker through three states: a listed name, an unlisted one, and no text at all.
// After each change the row, the specific heat and Edit3 have to move together, so that a
// calculation can't use the heat of a substance whose name is no longer in the picker.
void SolversTest::typingNoNameDropsTheSubstance()
{
    SolverWindow* solver = solverForm(QStringLiteral("Form6"));
    QVERIFY(solver);
    activate(solver);
    pick(solver, 7); // iron
    QLineEdit* text = picker(solver)->lineEdit();
    picker(solver)->setFocus();
    text->selectAll();
    // A name the list does not have: no specific heat is left to calculate with.
    uitest::type(picker(solver), QStringLiteral("Золото"));
    // The unknown name stays as typed. It is neither rejected nor replaced by the last listed
    // name; only the row, the specific heat and the field are reset.
    QCOMPARE(text->text(), QStringLiteral("Золото"));
    QCOMPARE(picker(solver)->currentIndex(), -1);
    QCOMPARE(solver->selectedCapacity(), 0);
    QCOMPARE(solver->findChild<Edit*>(u"Edit3"_s)->text(), QString());
    // Typing a listed name again picks it.
    text->selectAll();
    // Written in lower case on purpose: case is ignored when it leaves a single candidate, so this
    // finds iron in row 7 with its 460.
    uitest::type(picker(solver), QStringLiteral("залізо"));
    QCOMPARE(picker(solver)->currentIndex(), 7);
    QCOMPARE(solver->selectedCapacity(), 460);
    QCOMPARE(solver->findChild<Edit*>(u"Edit3"_s)->text(), QStringLiteral("460"));
    // Cleared, the picker names nothing again.
    text->selectAll();
    QTest::keyClick(picker(solver), Qt::Key_Backspace);
    QCOMPARE(solver->selectedCapacity(), 0);
    QCOMPARE(solver->findChild<Edit*>(u"Edit3"_s)->text(), QString());
}

void SolversTest::pickerTextNamesARow_data()
{
    // The rows spell out how a text is matched. Spaces at the ends are dropped, then a name
    // spelled exactly as listed wins, and failing that a name that differs in case alone, provided
    // there is just one. So "сталь" is row 1 although «Сталь» also fits without case, while
    // "СТАЛЬ" fits rows 0 and 1 equally and gives -1. Spaces inside a name count, and a mere
    // beginning is no match.
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("row"); // in a list of «Сталь», «сталь», «Вода»; -1 for none
    QTest::newRow("a name as listed") << u"Вода"_s << 2;
    QTest::newRow("spaces around it") << u"  Вода "_s << 2;
    QTest::newRow("another case") << u"вОДА"_s << 2;
    QTest::newRow("another case, spaces around") << u" вода  "_s << 2;
    QTest::newRow("two names in two cases: each as listed") << u"сталь"_s << 1;
    QTest::newRow("the other of them") << u" Сталь"_s << 0;
    QTest::newRow("two names in two cases: a third case names neither") << u"СТАЛЬ"_s << -1;
    QTest::newRow("a space inside") << u"Во да"_s << -1;
    QTest::newRow("spaces only") << u"   "_s << -1;
    QTest::newRow("the beginning of a name") << u"Вод"_s << -1;
}

void SolversTest::pickerTextNamesARow()
{
    QFETCH(QString, text);
    QFETCH(int, row);
    // A picker of its own, without a window, because the case rules need two names that differ in
    // case alone.
    Picker list(nullptr);
    list.addItems({ u"Сталь"_s, u"сталь"_s, u"Вода"_s });
    // The lookup is asked directly first, then through the text: setting the text must move the
    // current row to the same answer, -1 included.
    QCOMPARE(list.rowNamed(text), row);
    list.setEditText(text);
    QCOMPARE(list.currentIndex(), row);
}

void SolversTest::typedNameWithSpacesIsPicked()
{
    SolverWindow* solver = solverForm(u"Form4"_s);
    QVERIFY(solver);
    activate(solver);
    fill(solver, { u"Edit1=2"_s, u"Edit4=20"_s, u"Edit5=100"_s });
    picker(solver)->setFocus();
    picker(solver)->lineEdit()->selectAll();
    uitest::type(picker(solver), u" вода "_s);
    // The text keeps its spaces although the row is found, so matching must work on a trimmed copy
    // and leave the field alone.
    QCOMPARE(picker(solver)->lineEdit()->text(), u" вода "_s); // as the pupil typed it
    QCOMPARE(picker(solver)->currentIndex(), 3);
    const uitest::BoxWatch watch;
    uitest::click(solver->findChild<controls::PictureButton*>(u"SpeedButton1"_s));
    QCOMPARE(watch.boxes().size(), 0);
    // 4200 · 2 · (100 − 20) = 672000. The calculation uses the picked row's specific heat, so the
    // spaces in the picker do not matter to it.
    QCOMPARE(solver->findChild<Edit*>(u"Edit2"_s)->text(), u"    672000.000000"_s);
}

// Results are compared as whole texts, leading spaces included. In these rows they are padded to
// 17 characters, with six decimals for Q and m and two for temperatures, so a change of width or
// precision fails here even if the number is right.
void SolversTest::calculate_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<int>("substance"); // row of the table, -1 for the solver of c
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("result"); // the result field
    QTest::addColumn<QString>("shown");

    const QStringList waterHeated { u"Edit1=2"_s, u"Edit4=20"_s, u"Edit5=100"_s };
    QTest::newRow("Q of water") << "Form4" << 3 << waterHeated << "Edit2"
                                << "    672000.000000";
    // The difference is 20 − 100 = −80, so Q = 4200 · 2 · (−80) = −672000. Cooling is a valid
    // result with its sign, not an error.
    QTest::newRow("Q of water cooled")
        << "Form4" << 3 << QStringList { u"Edit1=2"_s, u"Edit4=100"_s, u"Edit5=20"_s } << u"Edit2"_s
        << "   -672000.000000";
    // The sign of a floating point zero survives both reading and multiplying: 4200 · (−0) · 80 is
    // −0, and it is shown with the minus.
    QTest::newRow("Q, a mass of -0 gives -0")
        << "Form4" << 3 << QStringList { u"Edit1=-0"_s, u"Edit4=20"_s, u"Edit5=100"_s }
        << u"Edit2"_s << "        -0.000000";
    // Spaces between groups of three digits are accepted in an entry, and m = 672000 / (4200 · 80)
    // = 2. Groups of two digits are refused: see "m, groups of two digits" in
    // failureChangesNothing_data().
    QTest::newRow("m, heat written in groups of digits")
        << "Form3" << 3 << QStringList { u"Edit2=672 000"_s, u"Edit4=20"_s, u"Edit5=100"_s }
        << u"Edit1"_s << "         2.000000";
    // A decimal comma is read as a point: 4200 · 1.5 · 80 = 504000.
    QTest::newRow("Q, mass written with a comma")
        << "Form4" << 3 << QStringList { u"Edit1=1,5"_s, u"Edit4=20"_s, u"Edit5=100"_s }
        << u"Edit2"_s << "    504000.000000";
    QTest::newRow("m of water") << "Form3" << 3
                                << QStringList { u"Edit2=672000"_s, u"Edit4=20"_s, u"Edit5=100"_s }
                                << "Edit1"
                                << "         2.000000";
    // t₂ = 20 + 46000 / (460 · 1) = 120. The next row goes the other way with the same heat, 120 −
    // 100 = 20, so a mixed-up sign in either solver shows.
    QTest::newRow("t2 of iron") << "Form6" << 7
                                << QStringList { u"Edit2=46000"_s, u"Edit1=1"_s, u"Edit4=20"_s }
                                << u"Edit5"_s << "           120.00";
    QTest::newRow("t1 of iron") << "Form5" << 7
                                << QStringList { u"Edit2=46000"_s, u"Edit1=1"_s, u"Edit4=120"_s }
                                << u"Edit5"_s << "            20.00";
}

void SolversTest::calculate()
{
    QFETCH(QString, form);
    QFETCH(int, substance);
    QFETCH(QStringList, entries);
    QFETCH(QString, result);
    QFETCH(QString, shown);
    SolverWindow* solver = solverForm(form);
    QVERIFY(solver);
    solver->open();
    if (substance >= 0)
        pick(solver, substance);
    fill(solver, entries);
    const uitest::BoxWatch watch;
    uitest::click(solver->findChild<controls::PictureButton*>(u"SpeedButton1"_s));
    // Checked before the result: a failing calculation leaves the old text in the field, and a
    // bare mismatch of texts would hide that a box was the cause.
    QCOMPARE(watch.boxes().size(), 0);
    QCOMPARE(solver->findChild<Edit*>(result)->text(), shown);
}

void SolversTest::failureChangesNothing_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("substance"); // the picker's text: a listed name or not
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("reason"); // the line below the message
    QTest::addColumn<QString>("focused"); // the field the focus is in afterwards

    const QString byZero = QStringLiteral("Floating point division by zero.");
    const QString invalid = QStringLiteral("Invalid floating point operation.");
    const QString overflow = QStringLiteral("Floating point overflow.");
    const QString noSubstance = QStringLiteral("Оберіть речовину у списку «Назва речовини».");
    // The field is named, as a forgotten one is.
    const auto notANumber = [](const QString& symbol, const QString& text) {
        return u"Введене значення "_s + symbol + u" «"_s + text + u"» не є числом."_s;
    };
    // Turns the literals into the QString type the columns were declared with, and keeps the order
    // of the columns in one place. An empty {} for the substance means an empty picker, and for
    // the reason it means that the box has no second line.
    const auto row = [](const char* name, const char* form, const QString& substance,
                         const QStringList& entries, const QString& message, const QString& reason,
                         const char* focused) {
        QTest::newRow(name) << QString::fromLatin1(form) << substance << entries << message
                            << reason << QString::fromLatin1(focused);
    };
    const QString water = u"Вода"_s;

    // A forgotten field is named, and the focus waits in it.
    row("Q, no mass typed", "Form4", water, { u"Edit1="_s, u"Edit4=20"_s, u"Edit5=100"_s },
        u"Не введено значення m."_s, {}, "Edit1");
    // Spaces alone count as a forgotten value, not as text that is no number, so the message is
    // the one for an empty field.
    row("Q, t1 only spaces", "Form4", water, { u"Edit1=2"_s, u"Edit4=   "_s, u"Edit5=100"_s },
        u"Не введено значення t₁."_s, {}, "Edit4");
    // With several fields empty there is one message, about the first field in reading order: Q in
    // Edit2.
    row("c, nothing at all", "Form7", {}, { u"Edit2="_s, u"Edit3="_s, u"Edit4="_s, u"Edit5="_s },
        u"Не введено значення Q."_s, {}, "Edit2");
    // Text with no digit in it, or not a number.
    row("m, a lone minus", "Form3", water, { u"Edit2=-"_s, u"Edit4=20"_s, u"Edit5=100"_s },
        notANumber(u"Q"_s, u"-"_s), {}, "Edit2");
    // An exponent needs digits before it: "e5" is not read as 1e5 or as zero.
    row("c, an exponent alone", "Form7", {},
        { u"Edit2=e5"_s, u"Edit3=1"_s, u"Edit4=20"_s, u"Edit5=30"_s }, notANumber(u"Q"_s, u"e5"_s),
        {}, "Edit2");
    row("Q, malformed mass", "Form4", water, { u"Edit1=1.5x"_s, u"Edit4=20"_s, u"Edit5=100"_s },
        notANumber(u"m"_s, u"1.5x"_s), {}, "Edit1");
    row("m, groups of two digits", "Form3", water,
        { u"Edit2=10 00"_s, u"Edit4=20"_s, u"Edit5=100"_s }, notANumber(u"Q"_s, u"10 00"_s), {},
        "Edit2");
    // t1 is read before Q: its field is the one to mend first.
    row("m, two malformed entries", "Form3", water,
        { u"Edit2=сто"_s, u"Edit4=2 0"_s, u"Edit5=100"_s }, notANumber(u"t₁"_s, u"2 0"_s), {},
        "Edit4");
    // A pasted text is quoted short, and nothing in it can cut or turn the message.
    row("t1, a pasted page", "Form5", water,
        { u"Edit2=1"_s, u"Edit1=1"_s, u"Edit4="_s + QString(6000, u'x') },
        notANumber(u"t₂"_s, QString(40, u'x') + u'…'), {}, "Edit4");
    // The NUL and the two direction marks each come out as U+FFFD while the digits stay, so the
    // five characters typed are quoted as five. A direction mark kept as it is could reorder the
    // rest of the sentence on screen.
    row("t2, a NUL and direction marks", "Form6", water,
        { u"Edit2=1"_s, u"Edit1=\u200F1\u202E"_s + QChar(0) + u"2"_s, u"Edit4=1"_s },
        notANumber(u"m"_s, u"\uFFFD1\uFFFD\uFFFD2"_s), {}, "Edit1");
    // No substance: entries are read first, then the picker is asked for.
    row("t2, nothing picked", "Form6", {}, { u"Edit2=100"_s, u"Edit1=1"_s, u"Edit4=10"_s },
        noSubstance, {}, "ComboBox1");
    // An unlisted name is treated like an empty picker. The three entries are valid here, so the
    // missing substance is what gets reported.
    row("t1, a substance not in the list", "Form5", u"Золото"_s,
        { u"Edit2=100"_s, u"Edit1=1"_s, u"Edit4=10"_s }, noSubstance, {}, "ComboBox1");
    // Both Q and the substance are missing, and Q is the one reported: the picker's turn comes
    // after the entries.
    row("m, nothing picked and no heat typed", "Form3", {},
        { u"Edit2="_s, u"Edit4=0"_s, u"Edit5=10"_s }, u"Не введено значення Q."_s, {}, "Edit2");
    // Arithmetic: the reason in Ukrainian, and the focus in the first field it names.
    row("m, t2 equal to t1", "Form3", water, { u"Edit2=672000"_s, u"Edit4=20"_s, u"Edit5=20"_s },
        byZero,
        u"Різниця температур t₂ − t₁ дорівнює нулю, а ділити на нуль не можна. Перевірте t₁ і "
        "t₂."_s,
        "Edit4");
    // 0 / (4200 · 0) is 0 / 0, which has no value at all, so the message is the one for an invalid
    // operation and not for division by zero. The reason names both zeros, yet the focus goes to
    // t₁, since the temperatures are what it asks to check.
    row("m, no heat and t2 equal to t1", "Form3", water,
        { u"Edit2=0"_s, u"Edit4=20"_s, u"Edit5=20"_s }, invalid,
        u"І кількість теплоти Q, і різниця температур t₂ − t₁ дорівнюють нулю, а частка 0 / 0 "
        "не має певного значення. Перевірте t₁ і t₂."_s,
        "Edit4");
    // The divisor c·m is 4200 · 0 here, so the mass is to blame and the focus goes to Edit1,
    // although the temperature field was the last one used.
    row("t1, no mass", "Form5", water, { u"Edit2=100"_s, u"Edit1=0"_s, u"Edit4=10"_s }, byZero,
        u"Маса m дорівнює нулю, а ділити на нуль не можна. Перевірте m."_s, "Edit1");
    // The entries all fit a double, but 4200 · 1e306 = 4.2e309 is above its limit of about
    // 1.8e308. The reason therefore names the product that overflowed rather than one entry.
    row("Q, product too large", "Form4", water, { u"Edit1=1"_s, u"Edit4=0"_s, u"Edit5=1e306"_s },
        overflow,
        u"Добуток c·(t₂ − t₁) завеликий: програма обчислює лише з числами до 1,8·10³⁰⁸. "
        "Перевірте введені дані."_s,
        "Edit5");
    // 1e400 is a well-formed number that is too large for a double already when read. It is
    // reported as an overflow of that entry, not as text that is no number.
    row("Q, entry too large", "Form4", water, { u"Edit1=1e400"_s, u"Edit4=1"_s, u"Edit5=2"_s },
        overflow,
        u"Маса m завелика: програма обчислює лише з числами до 1,8·10³⁰⁸. Перевірте введені дані."_s,
        "Edit1");
    row("c, t2 equal to t1", "Form7", {},
        { u"Edit2=100"_s, u"Edit3=1"_s, u"Edit4=20"_s, u"Edit5=20"_s }, byZero,
        u"Різниця температур t₂ − t₁ дорівнює нулю, а ділити на нуль не можна. Перевірте t₁ і "
        "t₂."_s,
        "Edit4");
}

// For each kind of failure: one box with the right words, belonging to the right window, no change
// in any text or in the substance, and the focus in the field to mend. The box is checked first,
// then the snapshot, then the focus.
void SolversTest::failureChangesNothing()
{
    QFETCH(QString, form);
    QFETCH(QString, substance);
    QFETCH(QStringList, entries);
    QFETCH(QString, message);
    QFETCH(QString, reason);
    QFETCH(QString, focused);
    controls::Form* window = uitest::form(form);
    QVERIFY(window);
    activate(window);
    if (Picker* list = picker(window)) {
        // Set as text rather than by row, so that unlisted names can be tried. An empty text or
        // «Золото» must leave the row at -1, just as findText() answers.
        list->setEditText(substance);
        QCOMPARE(list->currentIndex(), list->findText(substance));
    }
    fill(window, entries);
    // A result from an earlier calculation, which the failing one must leave alone.
    window->findChild<Edit*>(resultField(form))->setText(QStringLiteral("  earlier result"));
    // The pupil was last in the final entry field.
    Edit* last = window->findChild<Edit*>(entries.last().section(u'=', 0, 0));
    // The focus starts in the last entry, so in most rows it must move for the test to pass; a
    // focus that simply stayed put would be noticed.
    last->setFocus();
    // Taken after the earlier result is in place and before the click, so the comparison below
    // covers that result as well as the entries and the picker.
    const QStringList before = state(window);

    const uitest::BoxWatch watch;
    uitest::click(window->findChild<controls::PictureButton*>(u"SpeedButton1"_s));
    QCOMPARE(watch.boxes().size(), 1);
    const uitest::Box& box = watch.boxes().first();
    QCOMPARE(box.parent, form); // the box belongs to the window in use
    QCOMPARE(box.text, message);
    QCOMPARE(box.reason, reason);
    QCOMPARE(box.title, QApplication::applicationName());
    QCOMPARE(box.icon, QMessageBox::Critical);
    QCOMPARE(box.buttons, QList<QMessageBox::StandardButton> { QMessageBox::Ok });
    QCOMPARE(state(window), before);
    // Back in the window, the focus is in the field to mend, its text selected, or where it
    // was.
    QWidget* expected
        = focused.isEmpty() ? static_cast<QWidget*>(last) : window->findChild<QWidget*>(focused);
    QVERIFY(expected);
    // Activation returns to the window through the event loop after the box closes, so this waits
    // instead of comparing at once.
    QTRY_COMPARE(QApplication::activeWindow(), window);
    // The picker is editable, so the focus is usually held by the line edit inside it. Its parent
    // is accepted as well as the expected widget itself.
    QCOMPARE(window->focusWidget() == expected || window->focusWidget()->parentWidget() == expected,
        true);
    if (auto* field = qobject_cast<Edit*>(expected); field && !focused.isEmpty())
        QCOMPARE(field->selectedText(), field->text());
    // A text in the picker that names no substance is selected too: typing replaces it.
    if (auto* list = qobject_cast<Picker*>(expected))
        QCOMPARE(list->lineEdit()->selectedText(), list->lineEdit()->text());
}

void SolversTest::guessNamesTheNearestSubstance()
{
    controls::Form* form = uitest::form(QStringLiteral("Form7"));
    QVERIFY(form);
    form->open();
    const uitest::BoxWatch watch;
    const auto calculate = [form](const QStringList& entries) {
        fill(form, entries);
        uitest::click(form->findChild<controls::PictureButton*>(u"SpeedButton1"_s));
    };
    Edit* result = form->findChild<Edit*>(u"Edit1"_s);
    Label* guess = form->findChild<Label*>(u"Label9"_s);
    calculate({ u"Edit2=168000"_s, u"Edit3=2"_s, u"Edit4=20"_s, u"Edit5=40"_s });
    QCOMPARE(result->text(), QStringLiteral("  4200.00"));
    QCOMPARE(guess->text(), QStringLiteral("Вода"));
    QVERIFY(guess->width() >= guess->fontMetrics().horizontalAdvance(QStringLiteral("Вода")));

    calculate({ u"Edit2=1100"_s, u"Edit3=1"_s, u"Edit4=0"_s, u"Edit5=1"_s });
    QCOMPARE(result->text(), QStringLiteral("  1100.00"));
    QCOMPARE(guess->text(), QStringLiteral("Фарфор"));
    QVERIFY(guess->width() >= guess->fontMetrics().horizontalAdvance(QStringLiteral("Фарфор")));

    // 20000 is more than 10000 away from every substance: no name.
    calculate({ u"Edit2=40000"_s, u"Edit3=2"_s, u"Edit4=0"_s, u"Edit5=1"_s });
    QCOMPARE(result->text(), QStringLiteral(" 20000.00"));
    QCOMPARE(guess->text(), QString());

    // A capacity no substance has, from the sign of the heat: no name beside it.
    calculate({ u"Edit2=-168000"_s, u"Edit3=2"_s, u"Edit4=20"_s, u"Edit5=40"_s });
    QCOMPARE(result->text(), QStringLiteral(" -4200.00"));
    QCOMPARE(guess->text(), QString());
    QCOMPARE(watch.boxes().size(), 0);
}

void SolversTest::keepEverythingWhileHidden_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<int>("substance");
    QTest::addColumn<QStringList>("entries");
    // The first entry in the order Tab goes: where the caret comes back to.
    QTest::addColumn<QString>("first");
    QTest::newRow("Q") << "Form4" << 12
                       << QStringList { u"Edit1=3"_s, u"Edit4=10"_s, u"Edit5=15"_s } << "Edit1";
    QTest::newRow("m") << "Form3" << 0 << QStringList { u"Edit2=900"_s, u"Edit4=1"_s, u"Edit5=2"_s }
                       << "Edit2";
    QTest::newRow("t1") << "Form5" << 27
                        << QStringList { u"Edit2=543"_s, u"Edit1=1"_s, u"Edit4=7"_s } << "Edit2";
    QTest::newRow("t2") << "Form6" << 20
                        << QStringList { u"Edit2=2425"_s, u"Edit1=1"_s, u"Edit4=7"_s } << "Edit2";
    QTest::newRow("c") << "Form7" << -1
                       << QStringList { u"Edit2=840"_s, u"Edit3=1"_s, u"Edit4=0"_s, u"Edit5=1"_s }
                       << "Edit2";
}

void SolversTest::keepEverythingWhileHidden()
{
    QFETCH(QString, form);
    QFETCH(int, substance);
    QFETCH(QStringList, entries);
    QFETCH(QString, first);
    controls::Form* window = uitest::form(form);
    QVERIFY(window);
    window->open();
    if (auto* solver = qobject_cast<SolverWindow*>(window); solver && substance >= 0) {
        pick(solver, substance);
        QVERIFY(solver->selectedCapacity() != 0);
    }
    fill(window, entries);
    const uitest::BoxWatch watch;
    uitest::click(uitest::control<controls::PictureButton>(form, u"SpeedButton1"_s));
    QCOMPARE(watch.boxes().size(), 0);
    const QStringList shown = state(window);

    // The pupil left it from the substance's name (or the last entry).
    QWidget* last = picker(window) ? static_cast<QWidget*>(picker(window))
                                   : window->findChild<Edit*>(entries.last().section(u'=', 0, 0));
    last->setFocus(Qt::OtherFocusReason);
    QCOMPARE(window->focusWidget(), last);
    uitest::click(uitest::control<controls::PictureButton>(form, u"SpeedButton2"_s));
    QVERIFY(!window->isVisible());
    window->open();
    QVERIFY(window->isVisible());
    QCOMPARE(state(window), shown);
    // Opened again, the caret is in the first entry, its value selected: what is typed
    // replaces it, and never lands in the substance's name.
    auto* firstField = window->findChild<Edit*>(first);
    QCOMPARE(window->focusWidget(), firstField);
    QCOMPARE(firstField->selectedText(), firstField->text());
    QVERIFY(!firstField->text().isEmpty());
}

void SolversTest::tabVisitsTheFieldsInOrder_data()
{
    // Each list ends with the name it began with: the last Tab must wrap round to the first entry,
    // which shows that nothing else in the window takes the focus on the way.
    QTest::addColumn<QString>("form");
    QTest::addColumn<QStringList>("order");
    // The entries as the page reads, the picker, then the fields that only show.
    QTest::newRow("Q") << "Form4"
                       << QStringList { u"Edit1"_s, u"Edit4"_s, u"Edit5"_s, u"ComboBox1"_s,
                              u"Edit2"_s, u"Edit3"_s, u"Edit1"_s };
    QTest::newRow("m") << "Form3"
                       << QStringList { u"Edit2"_s, u"Edit4"_s, u"Edit5"_s, u"ComboBox1"_s,
                              u"Edit1"_s, u"Edit3"_s, u"Edit2"_s };
    QTest::newRow("t1") << "Form5"
                        << QStringList { u"Edit2"_s, u"Edit1"_s, u"Edit4"_s, u"ComboBox1"_s,
                               u"Edit5"_s, u"Edit3"_s, u"Edit2"_s };
    QTest::newRow("t2") << "Form6"
                        << QStringList { u"Edit2"_s, u"Edit1"_s, u"Edit4"_s, u"ComboBox1"_s,
                               u"Edit5"_s, u"Edit3"_s, u"Edit2"_s };
    QTest::newRow("c") << "Form7"
                       << QStringList { u"Edit2"_s, u"Edit3"_s, u"Edit4"_s, u"Edit5"_s, u"Edit1"_s,
                              u"Edit2"_s };
}

void SolversTest::tabVisitsTheFieldsInOrder()
{
    QFETCH(QString, form);
    QFETCH(QStringList, order);
    // A solver as the program first shows it: the focus in its first entry field.
    std::unique_ptr<controls::Form> fresh;
    // A new window is built because the shared one has been used by earlier tests, and its focus
    // may be anywhere by now.
    if (form == u"Form3"_s)
        fresh = std::make_unique<MassSolver>();
    else if (form == u"Form4"_s)
        fresh = std::make_unique<HeatSolver>();
    else if (form == u"Form5"_s)
        fresh = std::make_unique<InitialTemperatureSolver>();
    else if (form == u"Form6"_s)
        fresh = std::make_unique<FinalTemperatureSolver>();
    else
        fresh = std::make_unique<CapacitySolver>();
    activate(fresh.get());
    // The focus arrives with the activation, which may take a moment, and the next line would
    // dereference a null pointer without it.
    QTRY_VERIFY(QApplication::focusWidget());
    QStringList visited { QApplication::focusWidget()->objectName() };
    // Starts at 1 because the field focused at the start is already in the list: seven names take
    // six presses of Tab.
    for (qsizetype step = 1; step < order.size(); ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* now = QApplication::focusWidget();
        // The picker's text field stands for the picker.
        if (now && qobject_cast<QComboBox*>(now->parentWidget()))
            now = now->parentWidget();
        // A lost focus is recorded as an empty name, so it shows up in the comparison at the place
        // where it happened.
        visited << (now ? now->objectName() : QString());
    }
    QCOMPARE(visited, order);
}

void SolversTest::keyboardAlone()
{
    // The worked example of the c solver, typed in reading order with Tab, and Enter.
    CapacitySolver solver;
    activate(&solver);
    const uitest::BoxWatch watch;
    // Relies on the new window having its focus in the first entry: the values land in Edit2,
    // Edit3, Edit4 and Edit5, that is Q, m, t₁ and t₂. A wrong tab order would put a number in the
    // wrong field and change the result.
    for (const QString& value : { u"168000"_s, u"2"_s, u"20"_s, u"40"_s }) {
        uitest::type(QApplication::focusWidget(), value);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    // The fourth Tab has moved on to the result field, so Enter is pressed there and must still
    // calculate: 168000 / (2 · 20) = 4200.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(watch.boxes().size(), 0);
    QCOMPARE(solver.findChild<Edit*>(u"Edit1"_s)->text(), u"  4200.00"_s);
    QCOMPARE(solver.findChild<Label*>(u"Label9"_s)->text(), u"Вода"_s);
    // Escape puts the window away, as its close button does.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!solver.isVisible());
}

void SolversTest::enterInTheOpenListPicksARow()
{
    SolverWindow* solver = solverForm(u"Form5"_s);
    QVERIFY(solver);
    activate(solver);
    // The empty Q is the trap: if Enter also reached the window and started a calculation, the box
    // about the missing value would be counted below.
    fill(solver, { u"Edit2="_s }); // calculating now would raise a box
    Picker* list = picker(solver);
    pick(solver, 3);
    list->setFocus();
    list->showPopup();
    QTRY_VERIFY(list->view()->isVisible());
    const uitest::BoxWatch watch;
    // While the list is open the keys go to it and not to the picker. Down moves from row 3 to row
    // 4, «Гас», and Return takes it.
    QTest::keyClick(list->view(), Qt::Key_Down);
    QTest::keyClick(list->view(), Qt::Key_Return);
    QTRY_VERIFY(!list->view()->isVisible());
    QCOMPARE(list->currentText(), u"Гас"_s);
    QCOMPARE(watch.boxes().size(), 0);
}

void SolversTest::fractionBarEndsOverTheBracket()
{
    // The bar of с = Q / (m(t₂ − t₁)) is as wide as the denominator, to its closing bracket.
    controls::Form* form = uitest::form(u"Form7"_s);
    form->open();
    const QWidget* bar = form->findChild<Label*>(u"Label4"_s);
    const QWidget* bracket = form->findChild<Label*>(u"Label13"_s);
    QCOMPARE(bar->width(), 127);
    // The bar may run a little past the bracket but must not stop short of it.
    QVERIFY(bar->geometry().right() >= bracket->geometry().right());
}

void SolversTest::pastedTextTooLongIsRefused_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("message");
    // 5 kg written in 40 005 characters; cut to what a line edit holds by default, its first
    // 32 767 characters mean 0,5 kg.
    QTest::newRow("5 kg in 40 005 characters") << u"0,5"_s + QString(40000, u'0')
            + u"e1"_s << u"Введене значення задовге: 40\u00A0005 символів."_s;
    // A million digits would make a perfectly regular number, so the refusal rests on the length
    // alone. The count in the message is grouped with no-break spaces.
    QTest::newRow("a million characters")
        << QString(1'000'000, u'1') << u"Введене значення задовге: 1\u00A0000\u00A0000 символів."_s;
}

void SolversTest::pastedTextTooLongIsRefused()
{
    QFETCH(QString, pasted);
    QFETCH(QString, message);
    SolverWindow* solver = solverForm(u"Form4"_s);
    QVERIFY(solver);
    activate(solver);
    pick(solver, 3);
    // The mass is emptied first, so that what the field holds after the paste is the pasted text
    // and nothing else.
    fill(solver, { u"Edit1="_s, u"Edit4=20"_s, u"Edit5=100"_s });
    Edit* result = solver->findChild<Edit*>(u"Edit2"_s);
    result->setText(u"  earlier result"_s);
    Edit* mass = solver->findChild<Edit*>(u"Edit1"_s);
    mass->setFocus();
    // Pasted with Ctrl+V rather than set by the program, because the text has to pass through the
    // field's own handling of a paste, where a length limit would cut it.
    QApplication::clipboard()->setText(pasted);
    QTest::keyClick(mass, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(mass->text().size(), pasted.size()); // nothing cut
    const uitest::BoxWatch watch;
    uitest::click(solver->findChild<controls::PictureButton*>(u"SpeedButton1"_s));
    QCOMPARE(watch.boxes().size(), 1);
    // The other entries and the substance are valid, so the length of the mass is the one thing
    // there is to report.
    QCOMPARE(watch.boxes().first().text, message);
    QCOMPARE(watch.boxes().first().parent, u"Form4"_s);
    QCOMPARE(result->text(), u"  earlier result"_s); // nothing calculated
    QCOMPARE(mass->text(), pasted);
    QCOMPARE(solver->focusWidget(), mass);
}

void SolversTest::staleResultTurnsGrey()
{
    SolverWindow* solver = solverForm(u"Form4"_s);
    QVERIFY(solver);
    activate(solver);
    pick(solver, 3);
    fill(solver, { u"Edit1=2"_s, u"Edit4=20"_s, u"Edit5=100"_s });
    Edit* result = solver->findChild<Edit*>(u"Edit2"_s);
    // Asked of the application and not of the field: the window is shared, so the field may
    // already be grey when this test begins.
    const QColor normal = QApplication::palette(result).color(QPalette::Text);
    const uitest::BoxWatch watch;
    uitest::click(solver->findChild<controls::PictureButton*>(u"SpeedButton1"_s));
    QCOMPARE(result->text(), u"    672000.000000"_s);
    QCOMPARE(result->palette().color(QPalette::Text), normal);
    // A changed entry: the result no longer answers it, but stays to be read.
    fill(solver, { u"Edit1=3"_s });
    // Only the colour changes. The old number stays readable until the next calculation replaces
    // it.
    QCOMPARE(result->palette().color(QPalette::Text), QColor(controls::colour::Muted));
    QCOMPARE(result->text(), u"    672000.000000"_s);
    uitest::click(solver->findChild<controls::PictureButton*>(u"SpeedButton1"_s));
    // 4200 · 3 · 80 = 1008000, and with a fresh answer the normal colour returns.
    QCOMPARE(result->text(), u"   1008000.000000"_s);
    QCOMPARE(result->palette().color(QPalette::Text), normal);
    // So does another substance.
    pick(solver, 10);
    QCOMPARE(result->palette().color(QPalette::Text), QColor(controls::colour::Muted));
    QCOMPARE(watch.boxes().size(), 0);
}

void SolversTest::remarkBesideAResultPastAChangeOfState_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<int>("substance"); // row of the table
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("remark"); // its beginning, a unit after a no-break space; empty
                                         // for none

    // Rows: 3 water, 7 iron, 9 ice, 17 lead.
    QTest::newRow("Q, water heated to 100 °C")
        << "Form4" << 3 << QStringList { u"Edit1=2"_s, u"Edit4=20"_s, u"Edit5=100"_s } << QString();
    QTest::newRow("Q, water heated to 150 °C")
        << "Form4" << 3 << QStringList { u"Edit1=2"_s, u"Edit4=20"_s, u"Edit5=150"_s }
        << u"Вода кипить за 100\u00A0°C"_s;
    QTest::newRow("m, ice heated to 10 °C")
        << "Form3" << 9 << QStringList { u"Edit2=42000"_s, u"Edit4=-10"_s, u"Edit5=10"_s }
        << u"Лід тане за 0\u00A0°C"_s;
    // The temperature found crosses the point: 460 kJ heat 1 kg of lead from 20 °C by 3651 °C.
    QTest::newRow("t2, lead heated past its melting point")
        << "Form6" << 17 << QStringList { u"Edit2=460000"_s, u"Edit1=1"_s, u"Edit4=20"_s }
        << u"Свинець плавиться за 327\u00A0°C"_s;
    QTest::newRow("t2 of iron") << "Form6" << 7
                                << QStringList { u"Edit2=46000"_s, u"Edit1=1"_s, u"Edit4=20"_s }
                                << QString();
    QTest::newRow("t1, water that was steam")
        << "Form5" << 3 << QStringList { u"Edit2=-420000"_s, u"Edit1=1"_s, u"Edit4=50"_s }
        << u"Вода кипить за 100\u00A0°C"_s;
}

// Beside the number the pupil copies stands the remark, and the screen reader hears it; the next
// result that keeps its state takes it away.
void SolversTest::remarkBesideAResultPastAChangeOfState()
{
    QFETCH(QString, form);
    QFETCH(int, substance);
    QFETCH(QStringList, entries);
    QFETCH(QString, remark);
    SolverWindow* solver = solverForm(form);
    QVERIFY(solver);
    activate(solver);
    pick(solver, substance);
    fill(solver, entries);
    const uitest::BoxWatch watch;
    uitest::click(solver->findChild<controls::PictureButton*>(u"SpeedButton1"_s));
    QCOMPARE(watch.boxes().size(), 0);
    auto* note = solver->findChild<QLabel*>(u"StateRemark"_s);
    QVERIFY(note);
    auto* said = solver->findChild<controls::Announcer*>();
    QVERIFY(said);
    if (remark.isEmpty()) {
        QVERIFY(note->isHidden());
        QVERIFY(!said->lastSentence().contains(u"Зміна агрегатного стану"_s));
    } else {
        QVERIFY(note->isVisible());
        QVERIFY2(note->text().startsWith(remark), qPrintable(note->text()));
        QVERIFY(note->text().endsWith(u"Див. «Зміна агрегатного стану»."_s));
        QVERIFY2(said->lastSentence().contains(remark), qPrintable(said->lastSentence()));
        // Beside the result, inside the window, clear of the labels.
        const QRect field = solver->result()->geometry();
        const QRect at(note->mapTo(solver->client(), QPoint(0, 0)), note->size());
        QVERIFY(at.left() >= field.right());
        QVERIFY(at.top() <= field.bottom() && at.bottom() >= field.top());
        QVERIFY(solver->client()->rect().contains(at));
        QVERIFY2(uitest::coveredLabels(solver).isEmpty(),
            qPrintable(uitest::coveredLabels(solver).join(u'\n')));
    }
    // A body that keeps its state: no remark.
    pick(solver, 7);
    fill(solver, { u"Edit4=20"_s });
    if (solver->entry(physics::Quantity::t2))
        solver->entry(physics::Quantity::t2)->setText(u"30"_s);
    uitest::click(solver->findChild<controls::PictureButton*>(u"SpeedButton1"_s));
    QCOMPARE(watch.boxes().size(), 0);
    QVERIFY(note->isHidden());
}

void SolversTest::remarkOnTheSubstanceOfC_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("guess");
    QTest::addColumn<QString>("remark"); // its beginning; empty for none

    QTest::newRow("ice heated to 10 °C")
        << QStringList { u"Edit2=42000"_s, u"Edit3=1"_s, u"Edit4=-10"_s, u"Edit5=10"_s } << u"Лід"_s
        << u"Лід тане за 0\u00A0°C"_s;
    QTest::newRow("water heated to 150 °C")
        << QStringList { u"Edit2=1092000"_s, u"Edit3=2"_s, u"Edit4=20"_s, u"Edit5=150"_s }
        << u"Вода"_s << u"Вода кипить за 100\u00A0°C"_s;
    QTest::newRow("lead heated to 420 °C")
        << QStringList { u"Edit2=50400"_s, u"Edit3=1"_s, u"Edit4=20"_s, u"Edit5=420"_s }
        << u"Свинець"_s << u"Свинець плавиться за 327\u00A0°C"_s;
    QTest::newRow("water that stays water")
        << QStringList { u"Edit2=84000"_s, u"Edit3=2"_s, u"Edit4=20"_s, u"Edit5=30"_s } << u"Вода"_s
        << QString();
}

// The solver of c has no picker: the substance its result may be is the body's, and where that
// substance is past a change of its state at t₁ or t₂ the remark stands under its name, clear of
// every control of the window, and the screen reader hears it.
void SolversTest::remarkOnTheSubstanceOfC()
{
    QFETCH(QStringList, entries);
    QFETCH(QString, guess);
    QFETCH(QString, remark);
    SolverWindow* solver = solverForm(u"Form7"_s);
    QVERIFY(solver);
    activate(solver);
    fill(solver, entries);
    const uitest::BoxWatch watch;
    uitest::click(solver->findChild<controls::PictureButton*>(u"SpeedButton1"_s));
    QCOMPARE(watch.boxes().size(), 0);
    auto* named = solver->findChild<QLabel*>(u"Label9"_s);
    QVERIFY(named);
    QCOMPARE(named->text(), guess);
    auto* note = solver->findChild<QLabel*>(u"StateRemark"_s);
    QVERIFY(note);
    const QString said = solver->findChild<controls::Announcer*>()->lastSentence();
    if (remark.isEmpty()) {
        QVERIFY(note->isHidden());
        QVERIFY(!said.contains(u"Зміна агрегатного стану"_s));
        return;
    }
    QVERIFY(note->isVisible());
    QVERIFY2(note->text().startsWith(remark), qPrintable(note->text()));
    QVERIFY(note->text().endsWith(u"Див. «Зміна агрегатного стану»."_s));
    QVERIFY2(said.contains(remark), qPrintable(said));
    // Under the name, inside the window, over no other control, its whole text in its box.
    const QRect at(note->mapTo(solver->client(), QPoint(0, 0)), note->size());
    QVERIFY(solver->client()->rect().contains(at));
    QVERIFY(at.top() >= named->geometry().bottom());
    for (const QWidget* other : solver->client()->findChildren<QWidget*>()) {
        if (other == note || !other->isVisible() || other->parentWidget() != note->parentWidget()
            || other->objectName().startsWith(u"Image"_s))
            continue;
        QVERIFY2(!other->geometry().intersects(note->geometry()), qPrintable(other->objectName()));
    }
    // Every substance's remark, past its lowest or its highest point, fits the same box.
    const QFontMetrics metrics(note->font());
    for (std::size_t row = 0; row < physics::SubstanceTable.size(); ++row)
        for (const double t : { -270.0, 5000.0 })
            if (const auto text = physics::page::StateNote(row, t, t)) {
                const QString written = QString::fromStdString(*text);
                const QRect needed = metrics.boundingRect(
                    QRect(0, 0, note->width(), 1000), Qt::TextWordWrap, written);
                QVERIFY2(needed.height() <= note->height(), qPrintable(written));
            }
    QVERIFY2(uitest::coveredLabels(solver).isEmpty(),
        qPrintable(uitest::coveredLabels(solver).join(u'\n')));
}

void SolversTest::noControlHidesTheTextOfALabel_data()
{
    QTest::addColumn<QString>("form");
    // Form2 is checked along with the five solvers, since this test needs nothing but labels in a
    // window.
    for (const char* name : { "Form2", "Form3", "Form4", "Form5", "Form6", "Form7" })
        QTest::newRow(name) << QString::fromLatin1(name);
}

// Labels are opaque and later controls are painted over earlier ones: a box laid over a
// neighbour's letters would hide them. Each label's text must come out in the window exactly
// as the label draws it alone.
void SolversTest::noControlHidesTheTextOfALabel()
{
    QFETCH(QString, form);
    controls::Form* window = uitest::form(form);
    QVERIFY(window);
    window->open();
    const QStringList hidden = uitest::coveredLabels(window);
    // The covered labels are joined into one message, so a single run reports them all instead of
    // stopping at the first.
    if (!hidden.isEmpty())
        QFAIL(qPrintable(QStringLiteral("covered text:\n") + hidden.join(QLatin1Char('\n'))));
}

// The test class is declared in this source file, so the code moc generates for its Q_OBJECT is
// included below; without it the class would not link.
TALMERA_UI_TEST_MAIN(SolversTest)
#include "tst_solvers.moc"

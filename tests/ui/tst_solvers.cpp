// SPDX-License-Identifier: MIT
// The five solver windows as the pupil uses them: picking a substance, typing the given
// values, calculating, the error box, and everything kept while a window is hidden.
#include "uitest.h"

#include "controls/widgets.h"
#include "physics/physics.h"
#include "windows/solver.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFontMetrics>
#include <QHash>

#include <memory>

using namespace Qt::StringLiterals;

using controls::Edit;
using controls::Label;
using controls::Picker;

namespace {

SolverWindow* solverForm(const QString& name)
{
    auto* form = qobject_cast<SolverWindow*>(uitest::form(name));
    if (!form)
        QTest::qFail(qPrintable(name + QStringLiteral(" is no solver")), __FILE__, __LINE__);
    return form;
}

Picker* picker(controls::Form* form) { return form->findChild<Picker*>(u"ComboBox1"_s); }

// A solver just as the program builds it, with nothing picked yet, beside the program's own.
std::unique_ptr<SolverWindow> freshSolver(const QString& name)
{
    if (name == u"Form3"_s)
        return std::make_unique<MassSolver>();
    if (name == u"Form4"_s)
        return std::make_unique<HeatSolver>();
    if (name == u"Form5"_s)
        return std::make_unique<InitialTemperatureSolver>();
    if (name == u"Form6"_s)
        return std::make_unique<FinalTemperatureSolver>();
    return std::make_unique<CapacitySolver>();
}

// Makes the window the active one, so that its fields take the keyboard focus.
void activate(controls::Form* form)
{
    form->open();
    form->activateWindow();
    QApplication::setActiveWindow(form);
    // Let the platform's own activation of the window arrive now, not during a later box.
    QCoreApplication::processEvents();
}

// Picks a substance as the list does.
void pick(controls::Form* form, int row) { picker(form)->setCurrentIndex(row); }

// Fills fields from "Edit1=2" pairs.
void fill(controls::Form* form, const QStringList& entries)
{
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
    QStringList seen;
    for (const Edit* field : form->findChildren<Edit*>())
        seen << field->objectName() + QLatin1Char('=') + field->text();
    for (const Label* label : form->findChildren<Label*>())
        seen << label->objectName() + QLatin1Char('=') + label->text();
    if (const auto* solver = qobject_cast<SolverWindow*>(form)) {
        if (const Picker* list = picker(form))
            seen << QStringLiteral("ComboBox1=%1:%2")
                        .arg(list->currentIndex())
                        .arg(list->currentText());
        seen << QStringLiteral("SelectedCapacity=%1").arg(solver->selectedCapacity());
    }
    seen.sort();
    return seen;
}

} // namespace

class SolversTest : public QObject {
    Q_OBJECT
private slots:
    void startWithNothingPicked_data();
    void startWithNothingPicked();
    void pickWithTheMouse();
    void pickWithTheArrowKeys();
    void pickByTypingTheBeginning();
    void typingNoNameChangesNothing();
    void calculate_data();
    void calculate();
    void failureChangesNothing_data();
    void failureChangesNothing();
    void guessNamesTheNearestSubstance();
    void keepEverythingWhileHidden_data();
    void keepEverythingWhileHidden();
    void tabVisitsTheFieldsInOrder_data();
    void tabVisitsTheFieldsInOrder();
    void noControlHidesTheTextOfALabel_data();
    void noControlHidesTheTextOfALabel();
};

void SolversTest::startWithNothingPicked_data()
{
    QTest::addColumn<QString>("form");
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
    for (const physics::tdani& substance : physics::SubstanceTable)
        table << QString::fromUtf8(substance.Name.data(), qsizetype(substance.Name.size()));
    QCOMPARE(names, table);
    QCOMPARE(list->currentIndex(), -1);
    QCOMPARE(list->currentText(), QString());
    QCOMPARE(solver->selectedCapacity(), 0);
    QCOMPARE(uitest::control<Edit>(form, u"Edit3"_s)->text(), QString());
}

void SolversTest::pickWithTheMouse()
{
    SolverWindow* solver = solverForm(QStringLiteral("Form4"));
    QVERIFY(solver);
    activate(solver);
    Picker* box = picker(solver);
    box->showPopup();
    QAbstractItemView* list = box->view();
    QTRY_VERIFY(list->isVisible());
    const QModelIndex copper = list->model()->index(10, 0);
    list->scrollTo(copper);
    const QPoint where = list->visualRect(copper).center();
    QTest::mouseMove(list->viewport(), where);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, where);
    QTRY_VERIFY(!list->isVisible());
    QCOMPARE(box->currentIndex(), 10);
    QCOMPARE(box->currentText(), QStringLiteral("Мідь"));
    QCOMPARE(solver->selectedCapacity(), 380);
    QCOMPARE(solver->findChild<Edit*>(u"Edit3"_s)->text(), QStringLiteral("380"));
}

void SolversTest::pickWithTheArrowKeys()
{
    SolverWindow* solver = solverForm(QStringLiteral("Form3"));
    QVERIFY(solver);
    activate(solver);
    pick(solver, 3); // water
    picker(solver)->setFocus();
    QTest::keyClick(picker(solver), Qt::Key_Down);
    QCOMPARE(picker(solver)->currentText(), QStringLiteral("Гас"));
    QCOMPARE(solver->selectedCapacity(), 2130);
    QCOMPARE(solver->findChild<Edit*>(u"Edit3"_s)->text(), QStringLiteral("2130"));
    QTest::keyClick(picker(solver), Qt::Key_Up);
    QTest::keyClick(picker(solver), Qt::Key_Up);
    QCOMPARE(picker(solver)->currentText(), QStringLiteral("Бетон"));
    QCOMPARE(solver->selectedCapacity(), 880);
    QCOMPARE(solver->findChild<Edit*>(u"Edit3"_s)->text(), QStringLiteral("880"));
}

void SolversTest::pickByTypingTheBeginning()
{
    SolverWindow* solver = solverForm(QStringLiteral("Form5"));
    QVERIFY(solver);
    activate(solver);
    pick(solver, 3); // water
    picker(solver)->setFocus();
    picker(solver)->lineEdit()->selectAll();
    uitest::type(picker(solver), QStringLiteral("Мі"));
    QCOMPARE(picker(solver)->currentIndex(), 10);
    QCOMPARE(picker(solver)->currentText(), QStringLiteral("Мідь"));
    QCOMPARE(solver->selectedCapacity(), 380);
    QCOMPARE(solver->findChild<Edit*>(u"Edit3"_s)->text(), QStringLiteral("380"));
}

void SolversTest::typingNoNameChangesNothing()
{
    SolverWindow* solver = solverForm(QStringLiteral("Form6"));
    QVERIFY(solver);
    activate(solver);
    pick(solver, 7); // iron
    QLineEdit* text = picker(solver)->lineEdit();
    picker(solver)->setFocus();
    text->selectAll();
    uitest::type(picker(solver), QStringLiteral("Жовч"));
    QCOMPARE(text->text(), QStringLiteral("Жовч"));
    QCOMPARE(solver->selectedCapacity(), 460);
    QCOMPARE(solver->findChild<Edit*>(u"Edit3"_s)->text(), QStringLiteral("460"));
    text->selectAll();
    QTest::keyClick(picker(solver), Qt::Key_Backspace);
    QCOMPARE(text->text(), QString());
    QCOMPARE(solver->selectedCapacity(), 460);
    QCOMPARE(solver->findChild<Edit*>(u"Edit3"_s)->text(), QStringLiteral("460"));
}

void SolversTest::calculate_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<int>("substance"); // row of the table, -1 for none
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("result"); // the result field
    QTest::addColumn<QString>("shown");

    const QStringList waterHeated { u"Edit1=2"_s, u"Edit4=20"_s, u"Edit5=100"_s };
    QTest::newRow("Q of water") << "Form4" << 3 << waterHeated << "Edit2"
                                << "    672000.000000";
    QTest::newRow("Q, nothing picked, nothing typed")
        << "Form4" << -1 << QStringList { u"Edit1="_s, u"Edit4="_s, u"Edit5="_s } << u"Edit2"_s
        << "         0.000000";
    QTest::newRow("Q, nothing picked, cooling gives -0")
        << "Form4" << -1 << QStringList { u"Edit1=1"_s, u"Edit4=5"_s, u"Edit5=3"_s } << u"Edit2"_s
        << "        -0.000000";
    QTest::newRow("Q, mass written with a comma")
        << "Form4" << 3 << QStringList { u"Edit1=1,5"_s, u"Edit4=20"_s, u"Edit5=100"_s }
        << u"Edit2"_s << "    504000.000000";
    QTest::newRow("m of water") << "Form3" << 3
                                << QStringList { u"Edit2=672000"_s, u"Edit4=20"_s, u"Edit5=100"_s }
                                << "Edit1"
                                << "         2.000000";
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
    // Nothing picked: a solver as it first comes up.
    const std::unique_ptr<SolverWindow> fresh = substance < 0 ? freshSolver(form) : nullptr;
    SolverWindow* solver = fresh ? fresh.get() : solverForm(form);
    QVERIFY(solver);
    solver->open();
    if (substance >= 0)
        pick(solver, substance);
    fill(solver, entries);
    const uitest::BoxWatch watch;
    uitest::click(solver->findChild<controls::PictureButton*>(u"SpeedButton1"_s));
    QCOMPARE(watch.boxes().size(), 0);
    QCOMPARE(solver->findChild<Edit*>(result)->text(), shown);
}

void SolversTest::failureChangesNothing_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<int>("substance");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focused"); // the field left with the focus, if any

    const QString byZero = QStringLiteral("Floating point division by zero.");
    const QString invalid = QStringLiteral("Invalid floating point operation.");
    const QString overflow = QStringLiteral("Floating point overflow.");
    QTest::newRow("m, t2 equal to t1")
        << "Form3" << 3 << QStringList { u"Edit2=672000"_s, u"Edit4=20"_s, u"Edit5=20"_s } << byZero
        << u""_s;
    QTest::newRow("m, no heat and t2 equal to t1")
        << "Form3" << 3 << QStringList { u"Edit2=0"_s, u"Edit4=20"_s, u"Edit5=20"_s } << invalid
        << u""_s;
    QTest::newRow("m, nothing picked")
        << "Form3" << -1 << QStringList { u"Edit2=100"_s, u"Edit4=0"_s, u"Edit5=10"_s } << byZero
        << u""_s;
    QTest::newRow("t1, no mass") << "Form5" << 3
                                 << QStringList { u"Edit2=100"_s, u"Edit1=0"_s, u"Edit4=10"_s }
                                 << byZero << "";
    QTest::newRow("t2, no mass") << "Form6" << 3
                                 << QStringList { u"Edit2=100"_s, u"Edit1="_s, u"Edit4=10"_s }
                                 << byZero << "";
    QTest::newRow("Q, product too large")
        << "Form4" << 3 << QStringList { u"Edit1=1e300"_s, u"Edit4="_s, u"Edit5=1e300"_s }
        << overflow << u""_s;
    QTest::newRow("Q, entry too large")
        << "Form4" << 3 << QStringList { u"Edit1=1e400"_s, u"Edit4=1"_s, u"Edit5=2"_s } << overflow
        << u""_s;
    QTest::newRow("Q, malformed mass")
        << "Form4" << 3 << QStringList { u"Edit1=1.5x"_s, u"Edit4=20"_s, u"Edit5=100"_s }
        << QStringLiteral("Введене значення «1.5x» не є числом.") << "Edit1";
    // t1 is read before Q: its field is the one to mend first.
    QTest::newRow("m, two malformed entries")
        << "Form3" << 3 << QStringList { u"Edit2=сто"_s, u"Edit4=2 0"_s, u"Edit5=100"_s }
        << QStringLiteral("Введене значення «2 0» не є числом.") << "Edit4";
    QTest::newRow("t1, malformed t2")
        << "Form5" << 3 << QStringList { u"Edit2=1"_s, u"Edit1=1"_s, u"Edit4=1..2"_s }
        << QStringLiteral("Введене значення «1..2» не є числом.") << "Edit4";
    QTest::newRow("c, t2 equal to t1")
        << "Form7" << -1
        << QStringList { u"Edit2=100"_s, u"Edit3=1"_s, u"Edit4=20"_s, u"Edit5=20"_s } << byZero
        << "";
    QTest::newRow("c, nothing at all")
        << "Form7" << -1 << QStringList { u"Edit2="_s, u"Edit3="_s, u"Edit4="_s, u"Edit5="_s }
        << invalid << u""_s;
    QTest::newRow("c, malformed mass")
        << "Form7" << -1
        << QStringList { u"Edit2=100"_s, u"Edit3=2kg"_s, u"Edit4=20"_s, u"Edit5=30"_s }
        << QStringLiteral("Введене значення «2kg» не є числом.") << "Edit3";
}

void SolversTest::failureChangesNothing()
{
    QFETCH(QString, form);
    QFETCH(int, substance);
    QFETCH(QStringList, entries);
    QFETCH(QString, message);
    QFETCH(QString, focused);
    // Nothing picked: a solver as it first comes up.
    const std::unique_ptr<SolverWindow> fresh = substance < 0 ? freshSolver(form) : nullptr;
    controls::Form* window = fresh ? fresh.get() : uitest::form(form);
    QVERIFY(window);
    activate(window);
    if (substance >= 0)
        pick(window, substance);
    fill(window, entries);
    // A result from an earlier calculation, which the failing one must leave alone.
    window->findChild<Edit*>(resultField(form))->setText(QStringLiteral("  earlier result"));
    const QStringList before = state(window);

    const uitest::BoxWatch watch;
    uitest::click(window->findChild<controls::PictureButton*>(u"SpeedButton1"_s));
    QCOMPARE(watch.boxes().size(), 1);
    const uitest::Box& box = watch.boxes().first();
    // The box belongs to the window in use.
    QCOMPARE(box.parent, form);
    QCOMPARE(box.text, message);
    QCOMPARE(box.title, QApplication::applicationName());
    QCOMPARE(box.icon, QMessageBox::Critical);
    QCOMPARE(box.buttons, QList<QMessageBox::StandardButton> { QMessageBox::Ok });
    QCOMPARE(state(window), before);
    if (!focused.isEmpty()) {
        Edit* field = window->findChild<Edit*>(focused);
        // The box took the activation; back in the window, the field has the focus.
        QCOMPARE(window->focusWidget(), field);
        QApplication::setActiveWindow(window);
        QTRY_VERIFY(field->hasFocus());
        QCOMPARE(field->selectedText(), field->text());
    }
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
    QCOMPARE(watch.boxes().size(), 0);
}

void SolversTest::keepEverythingWhileHidden_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<int>("substance");
    QTest::addColumn<QStringList>("entries");
    QTest::newRow("Q") << "Form4" << 12
                       << QStringList { u"Edit1=3"_s, u"Edit4=10"_s, u"Edit5=15"_s };
    QTest::newRow("m") << "Form3" << 0
                       << QStringList { u"Edit2=900"_s, u"Edit4=1"_s, u"Edit5=2"_s };
    QTest::newRow("t1") << "Form5" << 27
                        << QStringList { u"Edit2=543"_s, u"Edit1=1"_s, u"Edit4=7"_s };
    QTest::newRow("t2") << "Form6" << 20
                        << QStringList { u"Edit2=2425"_s, u"Edit1=1"_s, u"Edit4=7"_s };
    QTest::newRow("c") << "Form7" << -1
                       << QStringList { u"Edit2=840"_s, u"Edit3=1"_s, u"Edit4=0"_s, u"Edit5=1"_s };
}

void SolversTest::keepEverythingWhileHidden()
{
    QFETCH(QString, form);
    QFETCH(int, substance);
    QFETCH(QStringList, entries);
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

    uitest::click(uitest::control<controls::PictureButton>(form, u"SpeedButton2"_s));
    QVERIFY(!window->isVisible());
    window->open();
    QVERIFY(window->isVisible());
    QCOMPARE(state(window), shown);
}

void SolversTest::tabVisitsTheFieldsInOrder_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QStringList>("order");
    const QStringList usual { u"Edit1"_s, u"Edit2"_s, u"Edit4"_s, u"Edit5"_s, u"Edit3"_s,
        u"ComboBox1"_s };
    QTest::newRow("Q") << "Form4" << usual;
    QTest::newRow("m") << "Form3" << usual;
    QTest::newRow("t1") << "Form5"
                        << QStringList { u"Edit2"_s, u"Edit1"_s, u"Edit4"_s, u"Edit5"_s, u"Edit3"_s,
                               u"ComboBox1"_s };
    QTest::newRow("t2") << "Form6" << usual;
    QTest::newRow("c") << "Form7"
                       << QStringList { u"Edit1"_s, u"Edit2"_s, u"Edit4"_s, u"Edit5"_s,
                              u"Edit3"_s };
}

void SolversTest::tabVisitsTheFieldsInOrder()
{
    QFETCH(QString, form);
    QFETCH(QStringList, order);
    controls::Form* window = uitest::form(form);
    QVERIFY(window);
    activate(window);
    uitest::control<QWidget>(form, order.first())->setFocus();
    QStringList visited { QApplication::focusWidget()->objectName() };
    for (qsizetype step = 1; step < order.size(); ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* now = QApplication::focusWidget();
        // The picker's text field stands for the picker.
        if (now && qobject_cast<QComboBox*>(now->parentWidget()))
            now = now->parentWidget();
        visited << (now ? now->objectName() : QString());
    }
    QCOMPARE(visited, order);
}

void SolversTest::noControlHidesTheTextOfALabel_data()
{
    QTest::addColumn<QString>("form");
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
    const QImage whole = window->client()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QStringList hidden;
    for (Label* label : window->client()->findChildren<Label*>()) {
        if (label->text().trimmed().isEmpty())
            continue;
        const QImage alone = label->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRgb background = label->palette().color(QPalette::Window).rgb();
        const QPoint offset = label->mapTo(window->client(), QPoint(0, 0));
        int differing = 0;
        QPoint first;
        for (int y = 0; y < alone.height(); ++y) {
            for (int x = 0; x < alone.width(); ++x) {
                const QRgb ink = alone.pixel(x, y);
                const QPoint at = offset + QPoint(x, y);
                if (ink == background || !whole.rect().contains(at))
                    continue;
                if (whole.pixel(at) != ink && differing++ == 0)
                    first = at;
            }
        }
        if (differing > 0)
            hidden << QStringLiteral("%1 \"%2\": %3 pixels, the first at %4, %5")
                          .arg(label->objectName(), label->text())
                          .arg(differing)
                          .arg(first.x())
                          .arg(first.y());
    }
    if (!hidden.isEmpty())
        QFAIL(qPrintable(QStringLiteral("covered text:\n") + hidden.join(QLatin1Char('\n'))));
}

TALMERA_UI_TEST_MAIN(SolversTest)
#include "tst_solvers.moc"

// SPDX-License-Identifier: MIT
// The question window: the way from the main window to each solver, and what a second visit
// does with the option chosen last time.
#include "uitest.h"

#include "controls/widgets.h"
#include "windows/question_window.h"

#include <QApplication>

using namespace Qt::StringLiterals;

using controls::OptionButton;

namespace {

OptionButton* option(const char* name)
{
    return uitest::control<OptionButton>(QStringLiteral("Form2"), QLatin1String(name));
}

// The main window's continue button, as the pupil presses it.
void askTheQuestion()
{
    uitest::click(uitest::control<controls::PictureButton>(
        QStringLiteral("Form1"), QStringLiteral("SpeedButton2")));
}

// Stands in for the window set: records what the question window asks to open.
struct Opened : Navigator {
    QList<Window> windows;
    void open(Window window) override { windows << window; }
};

} // namespace

class QuestionTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void startsHiddenWithNothingChosen();
    void optionOpensItsSolver_data();
    void optionOpensItsSolver();
    void secondVisitKeepsTheLastChoice();
    void questionComesUpOverAnOpenSolver();
    void firstVisitByKeyboard();
    void letterAndDescriptionActAsTheOption();
    void aClickOnTheWindowItselfChoosesNothing();
};

void QuestionTest::initTestCase() { uitest::form(QStringLiteral("Form1"))->open(); }

void QuestionTest::init() { uitest::hideAllButMain(); }

void QuestionTest::startsHiddenWithNothingChosen()
{
    QVERIFY(!uitest::form(QStringLiteral("Form2"))->isVisible());
    for (const char* name :
        { "RadioButton1", "RadioButton2", "RadioButton3", "RadioButton4", "RadioButton5" }) {
        OptionButton* button = option(name);
        QVERIFY(button);
        QVERIFY2(!button->isChecked(), name);
    }
}

void QuestionTest::optionOpensItsSolver_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("solver");
    QTest::newRow("Q") << "RadioButton2"
                       << "Form4";
    QTest::newRow("m") << "RadioButton1"
                       << "Form3";
    QTest::newRow("t1") << "RadioButton3"
                        << "Form5";
    QTest::newRow("t2") << "RadioButton4"
                        << "Form6";
    QTest::newRow("c") << "RadioButton5"
                       << "Form7";
}

void QuestionTest::optionOpensItsSolver()
{
    QFETCH(QString, option);
    QFETCH(QString, solver);
    controls::Form* question = uitest::form(QStringLiteral("Form2"));
    askTheQuestion();
    QVERIFY(question->isVisible());

    auto* button = uitest::control<OptionButton>(QStringLiteral("Form2"), option);
    QVERIFY(button);
    uitest::click(button);
    QVERIFY(button->isChecked());
    QVERIFY(uitest::form(solver)->isVisible());
    QVERIFY(!question->isVisible());
    // No other solver came up with it.
    for (const char* other : { "Form3", "Form4", "Form5", "Form6", "Form7" }) {
        if (solver != QLatin1String(other))
            QVERIFY2(!uitest::form(QLatin1String(other))->isVisible(), other);
    }
}

void QuestionTest::secondVisitKeepsTheLastChoice()
{
    controls::Form* question = uitest::form(QStringLiteral("Form2"));
    askTheQuestion();
    uitest::click(option("RadioButton1"));
    QVERIFY(uitest::form(QStringLiteral("Form3"))->isVisible());
    uitest::hideAllButMain();

    askTheQuestion();
    QVERIFY(question->isVisible());
    QVERIFY(option("RadioButton1")->isChecked());
    // The option already checked does nothing.
    uitest::click(option("RadioButton1"));
    QVERIFY(question->isVisible());
    QVERIFY(option("RadioButton1")->isChecked());
    for (const char* solver : { "Form3", "Form4", "Form5", "Form6", "Form7" })
        QVERIFY2(!uitest::form(QLatin1String(solver))->isVisible(), solver);
    // Any other one works as on the first visit.
    uitest::click(option("RadioButton2"));
    QVERIFY(uitest::form(QStringLiteral("Form4"))->isVisible());
    QVERIFY(!question->isVisible());
    QVERIFY(!option("RadioButton1")->isChecked());
}

void QuestionTest::questionComesUpOverAnOpenSolver()
{
    askTheQuestion();
    uitest::click(option("RadioButton4"));
    controls::Form* solver = uitest::form(QStringLiteral("Form6"));
    QVERIFY(solver->isVisible());
    askTheQuestion();
    QVERIFY(uitest::form(QStringLiteral("Form2"))->isVisible());
    QVERIFY(solver->isVisible());
}

void QuestionTest::firstVisitByKeyboard()
{
    // A question window as it first comes up: nothing checked.
    Opened opened;
    QuestionWindow question(opened);
    question.open();
    QApplication::setActiveWindow(&question);
    QTRY_VERIFY(question.isActiveWindow());
    // Tab reaches the first option, and stays with it: the others are not tab stops yet.
    OptionButton* first = question.findChild<OptionButton*>(u"RadioButton2"_s);
    QTest::keyClick(&question, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), first);
    QTest::keyClick(first, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), first);
    // Space chooses it as a click does.
    QTest::keyClick(first, Qt::Key_Space);
    QVERIFY(first->isChecked());
    QCOMPARE(opened.windows, QList<Window> { Window::HeatSolver });
    QVERIFY(!question.isVisible());
}

void QuestionTest::letterAndDescriptionActAsTheOption()
{
    Opened opened;
    QuestionWindow question(opened);
    question.open();
    const auto clickOn = [&question](const char* name) {
        auto* label = question.findChild<QWidget*>(QLatin1String(name));
        QVERIFY(label);
        QTest::mouseClick(label, Qt::LeftButton, {}, label->rect().center());
    };
    clickOn("Label3"); // the letter m
    QCOMPARE(opened.windows, QList<Window> { Window::MassSolver });
    QVERIFY(question.findChild<OptionButton*>(u"RadioButton1"_s)->isChecked());
    // On the next visit its description does nothing, as the checked option does; another
    // option's description chooses that one.
    question.open();
    clickOn("Label10");
    QCOMPARE(opened.windows.size(), 1);
    QVERIFY(question.isVisible());
    clickOn("Label11"); // "Кінцеву температуру тіла"
    QCOMPARE(
        opened.windows, (QList<Window> { Window::MassSolver, Window::FinalTemperatureSolver }));
    QVERIFY(!question.isVisible());
}

void QuestionTest::aClickOnTheWindowItselfChoosesNothing()
{
    // The window watches its own handle, which is no widget, as well as the options' labels: a
    // click that reaches the handle is no option's (under the sanitizers, taking the handle for
    // a widget is caught as a bad cast).
    Opened opened;
    QuestionWindow question(opened);
    question.open();
    QWindow* handle = question.windowHandle();
    QVERIFY(handle);
    const QPointF at(5, 5);
    QMouseEvent release(QEvent::MouseButtonRelease, at, handle->mapToGlobal(at), Qt::LeftButton,
        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(handle, &release);
    QVERIFY(opened.windows.isEmpty());
    QVERIFY(question.isVisible());
}

TALMERA_UI_TEST_MAIN(QuestionTest)
#include "tst_question.moc"

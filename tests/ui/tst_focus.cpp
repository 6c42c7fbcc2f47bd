// SPDX-License-Identifier: MIT
// Where the pupil is: a window opened from another is owned by it, and however it closes, the
// window it was opened from is active again with the focus where it was; the same after a print
// dialog. A field reached by Tab takes the focus before it selects its text.
#include "uitest.h"

#include "controls/focus_frame.h"
#include "controls/widgets.h"
#include "physics/states.h"
#include "windows/solution_window.h"
#include "windows/state_change.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QWindow>

using namespace Qt::StringLiterals;

using controls::Form;

namespace {
Form* form(const QString& name) { return uitest::form(name); }

bool becomesActive(QWidget* window);

// Every window put away but the main window, which is made active. (Headless, a hidden window
// stays the focus window until another is activated.)
void hideAllButMain()
{
    for (Form* window : uitest::windows().built())
        if (window->objectName() != u"Form1"_s)
            window->hide();
    Form* main = uitest::form(u"Form1"_s);
    main->activateWindow();
    QVERIFY(becomesActive(main));
}

// Whether the window becomes the active one. (QTest::qWaitForWindowActive counts a window as
// active while a window it owns has the focus.)
bool becomesActive(QWidget* window)
{
    return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; });
}

bool activate(Form* window)
{
    window->open();
    return becomesActive(window);
}

// A result in the quantity-of-heat window, so that it has a worked solution.
void calculateHeat()
{
    Form* solver = form(u"Form4"_s);
    solver->findChild<QComboBox*>(u"ComboBox1"_s)->setCurrentIndex(3); // water
    solver->findChild<QLineEdit*>(u"Edit1"_s)->setText(u"2"_s);
    solver->findChild<QLineEdit*>(u"Edit4"_s)->setText(u"20"_s);
    solver->findChild<QLineEdit*>(u"Edit5"_s)->setText(u"100"_s);
    uitest::click(solver->findChild<controls::PictureButton*>(u"SpeedButton1"_s));
}

// The way a window closes: by Escape, by the frame's close button (or Alt+F4, which the window
// system turns into the same request), or by its own «Закрити» pressed with Enter.
void close(Form* window, const QString& way)
{
    if (way == u"Escape"_s) {
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus && focus->window() == window ? focus : window, Qt::Key_Escape);
    } else if (way == u"frame"_s) {
        QCloseEvent request;
        QCoreApplication::sendEvent(window->windowHandle(), &request);
    } else {
        auto* button = window->findChild<QPushButton*>(way);
        QVERIFY(button);
        button->setFocus();
        QTest::keyClick(button, Qt::Key_Return);
    }
}
} // namespace

class FocusTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void closingGivesTheFocusBack_data();
    void closingGivesTheFocusBack();
    void printDialogGivesTheFocusBack_data();
    void printDialogGivesTheFocusBack();
    void aWindowWhoseOpenerClosesGoesToTheOpenersOwner();
    void closingAWindowBehindLeavesTheFrontOne();
    void tabReachesAFieldBeforeItsSelection();
    void everyFocusedControlIsFramed_data();
    void everyFocusedControlIsFramed();
};

void FocusTest::initTestCase()
{
    QVERIFY(activate(form(u"Form1"_s)));
    const uitest::BoxWatch watch;
    form(u"Form4"_s)->open();
    calculateHeat();
    QCOMPARE(watch.boxes().size(), 0);
    // The windows built when first opened.
    for (const Window window :
        { Window::Practice, Window::Solution, Window::Substances, Window::StateChange })
        uitest::windows().open(window);
    // Ice made warm water, for its page.
    auto* change = static_cast<StateChangeWindow*>(form(u"StateChange"_s));
    change->control<controls::Picker>("Matter")->setCurrentIndex(
        int(physics::FindMatter("Вода") - physics::Matters().data()));
    for (const auto& [name, text] : { std::pair { "Mass", u"0,5"_s },
             std::pair { "Start", u"-10"_s }, std::pair { "End", u"20"_s } })
        change->control<QLineEdit>(name)->setText(text);
    change->calculate();
    QVERIFY(!change->solution().empty());
    QCOMPARE(watch.boxes().size(), 0);
    hideAllButMain();
}

void FocusTest::closingGivesTheFocusBack_data()
{
    QTest::addColumn<QString>("opener");
    QTest::addColumn<QString>("focus"); // where the focus is in the opener
    QTest::addColumn<QString>("how"); // the key that opens the window, or the menu command
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("way");

    const auto row = [](const char* opener, const char* focus, const char* how, const char* window,
                         const char* way) {
        QTest::addRow("%s from %s by %s, closed by %s", window, opener, how, way)
            << QString::fromLatin1(opener) << QString::fromLatin1(focus) << QString::fromLatin1(how)
            << QString::fromLatin1(window) << QString::fromUtf8(way);
    };
    for (const char* way : { "Escape", "frame", "CloseButton" })
        row("Form4", "Edit5", "F2", "Solution", way);
    row("Form4", "SolutionButton", "Return", "Solution", "Escape");
    row("Form4", "ComboBox1", "F2", "Solution", "frame");
    for (const char* way : { "Escape", "frame", "CloseButton" })
        row("Practice", "ShowSolutionButton", "Space", "Solution", way);
    for (const char* way : { "Escape", "frame" }) {
        row("Practice", "TableButton", "Return", "Substances", way);
        row("Form1", "", "N22", "Substances", way);
        row("Form1", "", "N25", "StateChange", way);
        row("StateChange", "End", "F2", "Solution", way);
    }
}

void FocusTest::closingGivesTheFocusBack()
{
    QFETCH(QString, opener);
    QFETCH(QString, focus);
    QFETCH(QString, how);
    QFETCH(QString, window);
    QFETCH(QString, way);
    hideAllButMain();
    Form* from = form(opener);
    Form* opened = form(window);
    QVERIFY(from && opened);
    QVERIFY(activate(from));
    QWidget* focused = focus.isEmpty() ? nullptr : from->findChild<QWidget*>(focus);
    if (focused) {
        focused->setFocus();
        QVERIFY(focused->hasFocus());
    }
    const uitest::BoxWatch watch;
    if (how == u"F2"_s || how == u"Return"_s || how == u"Space"_s)
        QTest::keyClick(QApplication::focusWidget(),
            how == u"F2"_s           ? Qt::Key_F2
                : how == u"Return"_s ? Qt::Key_Return
                                     : Qt::Key_Space);
    else
        from->findChild<QAction*>(how)->trigger();
    QVERIFY(opened->isVisible());
    QVERIFY(becomesActive(opened));
    // Owned by the window it was opened from, for the window system too.
    QCOMPARE(opened->owner(), from);
    QCOMPARE(opened->windowHandle()->transientParent(), from->windowHandle());

    close(opened, way);
    QVERIFY(!opened->isVisible());
    QTRY_COMPARE(QApplication::activeWindow(), from);
    if (focused)
        QCOMPARE(QApplication::focusWidget(), focused);
    QCOMPARE(watch.boxes().size(), 0);
}

void FocusTest::printDialogGivesTheFocusBack_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("way");
    for (const char* way : { "Escape", "frame", "Cancel" }) {
        QTest::addRow("solution, %s", way) << u"Solution"_s << u"PrintButton"_s << way;
        QTest::addRow("sheet of tasks, %s", way) << u"Practice"_s << u"SheetButton"_s << way;
    }
}

void FocusTest::printDialogGivesTheFocusBack()
{
    if (uitest::systemPrintDialog())
        QSKIP("Windows shows its own print dialog, which a test can neither read nor close");
    QFETCH(QString, window);
    QFETCH(QString, button);
    QFETCH(QString, way);
    hideAllButMain();
    Form* from = form(window);
    if (window == u"Solution"_s) {
        QVERIFY(activate(form(u"Form4"_s)));
        QTest::keyClick(form(u"Form4"_s), Qt::Key_F2);
    }
    QVERIFY(activate(from));
    auto* print = from->findChild<QPushButton*>(button);
    print->setFocus();
    // The dialog, from the print module, is closed as soon as it is up.
    bool seen = false;
    QTimer poll;
    connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible() || seen)
            return;
        seen = true;
        QCOMPARE(dialog->windowHandle()->transientParent(), from->windowHandle());
        if (way == u"Escape"_s) {
            QTest::keyClick(dialog, Qt::Key_Escape);
        } else if (way == u"frame"_s) {
            QCloseEvent request;
            QCoreApplication::sendEvent(dialog->windowHandle(), &request);
        } else {
            auto* buttons = dialog->findChild<QDialogButtonBox*>();
            QVERIFY(buttons);
            buttons->button(QDialogButtonBox::Cancel)->click();
        }
    });
    poll.start(20);
    const uitest::BoxWatch watch;
    QTest::keyClick(print, Qt::Key_Return);
    QVERIFY(seen);
    QCOMPARE(watch.boxes().size(), 0);
    QTRY_COMPARE(QApplication::activeWindow(), from);
    QCOMPARE(QApplication::focusWidget(), print);
}

void FocusTest::aWindowWhoseOpenerClosesGoesToTheOpenersOwner()
{
    // The question window opens a solver and puts itself away: the solver is the main
    // window's then, and closing it comes back there.
    hideAllButMain();
    Form* main = form(u"Form1"_s);
    QVERIFY(activate(main));
    main->findChild<QAction*>(u"N21"_s)->trigger();
    Form* question = form(u"Form2"_s);
    QVERIFY(becomesActive(question));
    QCOMPARE(question->owner(), main);
    uitest::click(question->findChild<QAbstractButton*>(u"RadioButton1"_s));
    Form* solver = form(u"Form3"_s);
    QVERIFY(solver->isVisible());
    QVERIFY(!question->isVisible());
    QCOMPARE(solver->owner(), main);
    QTRY_COMPARE(QApplication::activeWindow(), solver);
    QTest::keyClick(solver, Qt::Key_Escape);
    QTRY_COMPARE(QApplication::activeWindow(), main);
}

void FocusTest::closingAWindowBehindLeavesTheFrontOne()
{
    // The table opened from the menu, then «Перевір себе»: the table closing behind it (as a
    // program closes a window) leaves the pupil where they are.
    hideAllButMain();
    Form* main = form(u"Form1"_s);
    QVERIFY(activate(main));
    main->findChild<QAction*>(u"N22"_s)->trigger();
    QVERIFY(becomesActive(form(u"Substances"_s)));
    QVERIFY(activate(main));
    main->findChild<QAction*>(u"N23"_s)->trigger();
    Form* practice = form(u"Practice"_s);
    QVERIFY(becomesActive(practice));
    form(u"Substances"_s)->close();
    QTest::qWait(50);
    QCOMPARE(QApplication::activeWindow(), practice);
}

void FocusTest::tabReachesAFieldBeforeItsSelection()
{
    // Qt tells a screen reader of a selection as it is made, and of the focus once the field
    // has it: a field that selected its text on the way in would be heard as a caret moving,
    // not as the field reached (Orca then says nothing of it). Nothing of the field's text
    // changes until the focus is there; then its text is selected, ready to be typed over.
    hideAllButMain();
    Form* solver = form(u"Form4"_s);
    QVERIFY(activate(solver));
    auto* mass = solver->findChild<controls::Edit*>(u"Edit1"_s);
    auto* start = solver->findChild<controls::Edit*>(u"Edit4"_s);
    start->setText(u"20"_s);
    mass->setFocus();
    int changes = 0;
    bool focusedFirst = true;
    const auto changed = [&] {
        ++changes;
        focusedFirst = focusedFirst && start->hasFocus() && QApplication::focusWidget() == start;
    };
    connect(start, &QLineEdit::selectionChanged, this, changed);
    connect(start, &QLineEdit::cursorPositionChanged, this, changed);
    QTest::keyClick(mass, Qt::Key_Tab);
    QVERIFY(start->hasFocus());
    QCOMPARE(changes, 0); // not while the focus was on its way
    QTRY_COMPARE(start->selectedText(), u"20"_s);
    QVERIFY(changes > 0);
    QVERIFY(focusedFirst);
    disconnect(start, nullptr, this, nullptr);
}

void FocusTest::everyFocusedControlIsFramed_data()
{
    QTest::addColumn<QString>("window");
    for (const Form* window : uitest::windows().built())
        if (window->palette().color(QPalette::Window) == QColor(controls::colour::SkyBlue))
            QTest::newRow(qPrintable(window->objectName())) << window->objectName();
}

// Tab goes round the window's controls: each, as it has the focus, has the dark frame round it,
// two pixels off its edge, above its neighbours, and seen in the window's picture; the frame
// catches no click and a screen reader does not find it.
void FocusTest::everyFocusedControlIsFramed()
{
    QFETCH(QString, window);
    Form* form = uitest::form(window);
    QVERIFY(activate(form));
    auto* frame = form->findChild<controls::FocusFrame*>();
    QVERIFY(frame);
    QVERIFY(frame->testAttribute(Qt::WA_TransparentForMouseEvents));
    QWidget* first = form->focusWidget();
    if (!first)
        QSKIP("a window with nothing to focus");
    QSet<QWidget*> seen;
    for (QWidget* focus = first; focus && !seen.contains(focus);) {
        seen.insert(focus);
        QWidget* marked = frame->markedFor(focus);
        if (marked) {
            QCOMPARE(frame->widget(), marked);
            QVERIFY(frame->marking());
            QVERIFY(frame->isVisible());
            const int out = controls::FocusFrame::Gap + controls::FocusFrame::Width;
            // Over the window's controls (or a scrolled window's view of them).
            QWidget* over = frame->parentWidget();
            QVERIFY(over == form || over->parentWidget() == form->findChild<QScrollArea*>());
            const QRect place(marked->mapTo(over, QPoint(0, 0)), marked->size());
            QCOMPARE(frame->geometry(), place.adjusted(-out, -out, out, out));
            QCOMPARE(over->children().last(), frame);
            // The frame's colour, just left of the control's middle, as the window draws it.
            const QImage shown = over->grab().toImage();
            const QPoint left
                = place.topLeft() + QPoint(-controls::FocusFrame::Gap - 1, place.height() / 2);
            if (over->rect().contains(left))
                QCOMPARE(shown.pixelColor(left * shown.devicePixelRatio()),
                    QColor(controls::colour::Navy));
        }
        QTest::keyClick(focus, Qt::Key_Tab);
        focus = form->focusWidget();
    }
    QVERIFY(!seen.isEmpty());
    // Not among what a screen reader finds.
    QAccessibleInterface* client = QAccessible::queryAccessibleInterface(frame->parentWidget());
    for (int child = 0; client && child < client->childCount(); ++child)
        QVERIFY(client->child(child)->object() != frame);
    form->close();
}

TALMERA_UI_TEST_MAIN(FocusTest)
#include "tst_focus.moc"

// SPDX-License-Identifier: MIT
// The worked solution: the solver's button, the window that shows the page and follows the
// solver, copying it, and printing it: through the print dialog, and to a PDF file.
#include "uitest.h"

#include "controls/announcer.h"
#include "controls/widgets.h"
#include "windows/solution_window.h"
#include "windows/solver.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>

using namespace Qt::StringLiterals;

namespace {
// The page of the quantity-of-heat solver for 2 kg of water heated from 20 °C to 100 °C, as a
// pupil copies it into a notebook (the no-break spaces that keep a number with its unit written
// as spaces: see plain()).
const QString waterPage = u"Дано:\n"
                          "m = 2 кг\n"
                          "t₁ = 20 °C\n"
                          "t₂ = 100 °C\n"
                          "c = 4200 Дж/(кг·°C) (вода)\n"
                          "Знайти: Q — ?\n"
                          "Розв'язання:\n"
                          "Q = c·m·(t₂ − t₁)\n"
                          "t₂ − t₁ = 100 °C − 20 °C = 80 °C\n"
                          "Q = 4200 Дж/(кг·°C) · 2 кг · 80 °C = 672 000 Дж\n"
                          "Відповідь: Q = 672 000 Дж = 672 кДж."_s;

// The text with its no-break spaces as spaces.
QString plain(QString text) { return text.replace(QChar(0x00A0), u' ').remove(QChar(0x2060)); }

controls::Form* heatSolver() { return uitest::form(u"Form4"_s); }

void calculate(controls::Form* solver, const QString& mass)
{
    solver->findChild<QComboBox*>(u"ComboBox1"_s)->setCurrentIndex(3); // water
    solver->findChild<QLineEdit*>(u"Edit1"_s)->setText(mass);
    solver->findChild<QLineEdit*>(u"Edit4"_s)->setText(u"20"_s);
    solver->findChild<QLineEdit*>(u"Edit5"_s)->setText(u"100"_s);
    uitest::click(solver->findChild<controls::PictureButton*>(u"SpeedButton1"_s));
}

SolutionWindow* solutionWindow()
{
    return qobject_cast<SolutionWindow*>(uitest::windows().window(Window::Solution));
}
} // namespace

class SolutionTest : public QObject {
    Q_OBJECT
private slots:
    void f2BeforeAResultSaysWhy();
    void buttonComesWithTheFirstResult();
    void buttonIsReachedByTabAfterTheFields();
    void pageFollowsTheSolver();
    void f2OnAnOutdatedResultAsksForANewOne();
    void pageIsReadByTheKeys();
    void copyPutsThePageOnTheClipboard();
    void ctrlCCopiesTheSelectionOrThePage();
    void enterPressesTheFocusedButton();
    void printButtonOpensThePrintDialog();
    void printsToAPdfFile();
};

void SolutionTest::f2BeforeAResultSaysWhy()
{
    // Nothing to open before the first result: the pupil is told why, and nothing opens.
    controls::Form* solver = uitest::form(u"Form3"_s);
    solver->open();
    QTRY_COMPARE(QApplication::activeWindow(), solver);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
    QVERIFY(!uitest::windows().window(Window::Solution));
    QCOMPARE(solver->findChild<controls::Announcer*>()->lastSentence(),
        u"Розв'язання ще немає: спершу обчисліть результат (Enter)"_s);
    solver->close();
}

void SolutionTest::buttonComesWithTheFirstResult()
{
    controls::Form* solver = heatSolver();
    solver->open();
    auto* button = solver->findChild<controls::PictureButton*>(u"SolutionButton"_s);
    QVERIFY(button);
    QVERIFY(!button->isVisible());
    QVERIFY(!uitest::windows().window(Window::Solution)); // nothing built before it is asked for
    const uitest::BoxWatch watch;
    calculate(solver, u"2"_s);
    QVERIFY(button->isVisible());
    QVERIFY(button->toolTip().contains(u"F2"_s));
    uitest::click(button);
    SolutionWindow* page = solutionWindow();
    QVERIFY(page);
    QVERIFY(page->isVisible());
    QCOMPARE(page->windowTitle(), u"Розв'язання"_s);
    QCOMPARE(plain(page->plainText()), waterPage);
    // The view shows the same lines (a document's plain text turns no-break spaces into spaces).
    auto* view = page->findChild<QTextEdit*>(u"SolutionText"_s);
    QCOMPARE(plain(view->toPlainText()), waterPage);
    page->close();
    // F2 in the solver opens it again.
    QApplication::setActiveWindow(solver);
    QTest::keyClick(solver, Qt::Key_F2);
    QVERIFY(page->isVisible());
    QCOMPARE(watch.boxes().size(), 0);
}

void SolutionTest::f2OnAnOutdatedResultAsksForANewOne()
{
    // The mass changed after the calculation: the result is grey, and neither F2 nor the button
    // opens the page of the old values; the pupil hears and sees that a new calculation is
    // wanted. Enter calculates, and F2 opens the page of the values in the window.
    const uitest::BoxWatch watch;
    auto* solver = static_cast<SolverWindow*>(heatSolver());
    SolutionWindow* page = solutionWindow();
    page->close();
    solver->open();
    QTRY_COMPARE(QApplication::activeWindow(), solver);
    calculate(solver, u"2"_s);
    QVERIFY(!solver->outdated());
    solver->findChild<QLineEdit*>(u"Edit1"_s)->setText(u"3"_s);
    QVERIFY(solver->outdated());
    auto* said = solver->findChild<controls::Announcer*>();
    QTest::keyClick(solver, Qt::Key_F2);
    QVERIFY(!page->isVisible());
    QCOMPARE(said->lastSentence(), WorkedWindow::calculateAnew());
    uitest::click(solver->findChild<controls::PictureButton*>(u"SolutionButton"_s));
    QVERIFY(!page->isVisible());
    solver->findChild<QLineEdit*>(u"Edit1"_s)->setFocus();
    QTest::keyClick(solver, Qt::Key_Return);
    QVERIFY(!solver->outdated());
    QTest::keyClick(solver, Qt::Key_F2);
    QVERIFY(page->isVisible());
    QVERIFY(plain(page->plainText()).contains(u"m = 3 кг"_s));
    page->close();
    calculate(solver, u"2"_s);
    QCOMPARE(watch.boxes().size(), 0);
}

void SolutionTest::buttonIsReachedByTabAfterTheFields()
{
    // Once shown, «Розв'язання» comes right after the picker, the last field filled in; the
    // result's announcement says how to open it.
    controls::Form* solver = heatSolver();
    SolutionWindow* page = solutionWindow();
    page->close();
    solver->open();
    QTRY_COMPARE(QApplication::activeWindow(), solver);
    auto* button = solver->findChild<controls::PictureButton*>(u"SolutionButton"_s);
    QVERIFY(button->isVisible());
    QVERIFY(solver->findChild<controls::Announcer*>()->lastSentence().endsWith(
        u". Розв'язання — F2"_s));
    QStringList order;
    QWidget* at = solver->findChild<QLineEdit*>(u"Edit1"_s);
    at->setFocus();
    for (int step = 0; step < 6; ++step) {
        QWidget* focus = QApplication::focusWidget();
        order << (qobject_cast<QComboBox*>(focus->parentWidget()) ? focus->parentWidget() : focus)
                     ->objectName();
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    QCOMPARE(order,
        QStringList({ u"Edit1"_s, u"Edit4"_s, u"Edit5"_s, u"ComboBox1"_s, u"SolutionButton"_s,
            u"Edit2"_s }));
    // Enter on it opens the page (elsewhere Enter calculates).
    button->setFocus();
    const uitest::BoxWatch watch;
    QTest::keyClick(button, Qt::Key_Return);
    QVERIFY(page->isVisible());
    QCOMPARE(watch.boxes().size(), 0);
}

void SolutionTest::pageFollowsTheSolver()
{
    controls::Form* solver = heatSolver();
    SolutionWindow* page = solutionWindow();
    QVERIFY(page && page->isVisible());
    const uitest::BoxWatch watch;
    calculate(solver, u"3"_s);
    QVERIFY(plain(page->plainText())
                .contains(u"Q = 4200 Дж/(кг·°C) · 3 кг · 80 °C = 1 008 000 Дж\n"_s));
    QVERIFY(plain(page->plainText()).endsWith(u"Відповідь: Q = 1 008 000 Дж = 1,008 МДж."_s));
    // A failed calculation leaves the last page as it was.
    solver->findChild<QLineEdit*>(u"Edit1"_s)->setText(u"два"_s);
    uitest::click(solver->findChild<controls::PictureButton*>(u"SpeedButton1"_s));
    QCOMPARE(watch.boxes().size(), 1);
    QVERIFY(plain(page->plainText()).contains(u"· 3 кг ·"_s));
    calculate(solver, u"2"_s);
    QCOMPARE(plain(page->plainText()), waterPage);
}

void SolutionTest::copyPutsThePageOnTheClipboard()
{
    SolutionWindow* page = solutionWindow();
    QVERIFY(page);
    QApplication::clipboard()->clear();
    uitest::click(page->findChild<QAbstractButton*>(u"CopyButton"_s));
    const QMimeData* data = QApplication::clipboard()->mimeData();
    QVERIFY(data);
    QCOMPARE(plain(data->text()), waterPage);
    QVERIFY(data->hasHtml());
    QVERIFY(plain(data->html()).contains(u"<b>Відповідь: Q = 672 000 Дж = 672 кДж.</b>"_s));
    // Said on the window and to a screen reader.
    QCOMPARE(page->status(), u"Розв'язання скопійовано."_s);
    QCOMPARE(page->findChild<controls::Announcer*>()->lastSentence(), u"Розв'язання скопійовано"_s);
}

void SolutionTest::pageIsReadByTheKeys()
{
    // The page is a document with a caret: focused as the window opens, at its first line;
    // the arrows move line by line, Shift with them selects, Ctrl+A selects all. As it opens,
    // a screen reader hears the window's name and the first lines.
    SolutionWindow* page = solutionWindow();
    page->close();
    heatSolver()->open();
    QTRY_COMPARE(QApplication::activeWindow(), heatSolver());
    QTest::keyClick(heatSolver(), Qt::Key_F2);
    QVERIFY(page->isVisible());
    QTRY_COMPARE(QApplication::activeWindow(), page);
    auto* view = page->findChild<QTextEdit*>(u"SolutionText"_s);
    QCOMPARE(QApplication::focusWidget(), view);
    QVERIFY(view->isReadOnly());
    // A text to a screen reader, read only, that it reads by lines (not a label).
    QAccessibleInterface* text = QAccessible::queryAccessibleInterface(view);
    QCOMPARE(text->role(), QAccessible::EditableText);
    QVERIFY(text->state().readOnly);
    QVERIFY(text->textInterface());
    QCOMPARE(view->textCursor().position(), 0);
    QCOMPARE(plain(QAccessible::queryAccessibleInterface(page)->text(QAccessible::Description)),
        u"Дано: m = 2 кг t₁ = 20 °C t₂ = 100 °C c = 4200 Дж/(кг·°C) (вода)"_s);
    // Each line of the page is a paragraph of its own (UI Automation reads a paragraph as a
    // line), not a line of one paragraph broken by line separators.
    QVERIFY(!view->toHtml().contains(u"<br"_s));
    QVERIFY(!view->document()->toRawText().contains(QChar::LineSeparator));
    QCOMPARE(view->document()->blockCount(), int(waterPage.count(u'\n')) + 1);
    const auto line = [view] { return view->textCursor().blockNumber(); };
    QTest::keyClick(view, Qt::Key_Down);
    QCOMPARE(line(), 1);
    QTest::keyClick(view, Qt::Key_Down, Qt::ShiftModifier);
    QCOMPARE(line(), 2);
    QVERIFY2(plain(view->textCursor().selectedText()).startsWith(u"m = 2 кг"_s),
        qPrintable(view->textCursor().selectedText()));
    QTest::keyClick(view, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(view->textCursor().selectedText().size(), view->toPlainText().size());
    // Tab goes on to the buttons.
    QTest::keyClick(view, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), u"CopyButton"_s);
}

void SolutionTest::ctrlCCopiesTheSelectionOrThePage()
{
    SolutionWindow* page = solutionWindow();
    auto* view = page->findChild<QTextEdit*>(u"SolutionText"_s);
    auto* announcer = page->findChild<controls::Announcer*>();
    view->setFocus();
    // A selection: the selected text.
    QTextCursor cursor = view->textCursor();
    cursor.setPosition(0);
    cursor.movePosition(QTextCursor::EndOfLine, QTextCursor::KeepAnchor);
    view->setTextCursor(cursor);
    QApplication::clipboard()->clear();
    QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(plain(QApplication::clipboard()->text()), u"Дано:"_s);
    QCOMPARE(announcer->lastSentence(), u"Виділений текст скопійовано"_s);
    QCOMPARE(page->status(), u"Виділений текст скопійовано."_s);
    // Nothing selected: the whole page, as «Копіювати» copies it.
    cursor.clearSelection();
    view->setTextCursor(cursor);
    QApplication::clipboard()->clear();
    QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(plain(QApplication::clipboard()->text()), waterPage);
    QCOMPARE(announcer->lastSentence(), u"Розв'язання скопійовано"_s);
}

void SolutionTest::enterPressesTheFocusedButton()
{
    SolutionWindow* page = solutionWindow();
    auto* copy = page->findChild<QPushButton*>(u"CopyButton"_s);
    copy->setFocus();
    QApplication::clipboard()->clear();
    QTest::keyClick(copy, Qt::Key_Return);
    QCOMPARE(plain(QApplication::clipboard()->text()), waterPage);
    auto* close = page->findChild<QPushButton*>(u"CloseButton"_s);
    close->setFocus();
    QTest::keyClick(close, Qt::Key_Enter);
    QVERIFY(!page->isVisible());
    page->open();
}

void SolutionTest::printButtonOpensThePrintDialog()
{
    if (uitest::systemPrintDialog())
        QSKIP("Windows shows its own print dialog, which a test can neither read nor close");
    // The dialog comes from the print module, loaded now; it is cancelled as soon as it shows.
    uitest::BoxWatch boxes;
    QString title;
    QWidget* over = nullptr;
    QStringList buttons;
    QTimer poll;
    connect(&poll, &QTimer::timeout, [&] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            title = dialog->windowTitle();
            over = dialog->parentWidget();
            for (const QAbstractButton* button : dialog->findChildren<QAbstractButton*>())
                buttons << button->text();
            dialog->reject();
        }
    });
    poll.start(20);
    uitest::click(solutionWindow()->findChild<QPushButton*>(u"PrintButton"_s));
    QCOMPARE(title, u"Друк розв'язання"_s);
    QCOMPARE(over, solutionWindow());
    QVERIFY(boxes.boxes().isEmpty());
    // Where Qt's Ukrainian translation is installed, the dialog speaks it; only the dialog: the
    // program's boxes keep their words after it.
    if (QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + u"/qtbase_uk.qm"_s))
        QVERIFY2(buttons.contains(u"Скасувати"_s), qPrintable(buttons.join(u", "_s)));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), u"Cancel"_s);
}

void SolutionTest::printsToAPdfFile()
{
    const QString pdftotext = QStandardPaths::findExecutable(u"pdftotext"_s);
    if (pdftotext.isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    QTemporaryDir folder;
    const QString file = folder.filePath(u"solution.pdf"_s);
    QVERIFY(solutionWindow()->writePdf(file));
    QProcess reader;
    reader.start(pdftotext, { u"-enc"_s, u"UTF-8"_s, file, u"-"_s });
    QVERIFY(reader.waitForFinished(30000));
    const QString text = QString::fromUtf8(reader.readAllStandardOutput())
                             .replace(QChar(0x00A0), u' ')
                             .remove(QChar(0x2060));
    QVERIFY2(text.contains(u"Відповідь: Q = 672 000 Дж = 672 кДж."_s), qPrintable(text));
    QVERIFY(text.contains(u"t₂ − t₁ = 100 °C − 20 °C = 80 °C"_s));
}

TALMERA_UI_TEST_MAIN(SolutionTest)
#include "tst_solution.moc"

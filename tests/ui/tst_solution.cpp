// SPDX-License-Identifier: MIT
// The worked solution: the solver's button, the window that shows the page and follows the
// solver, copying it, and printing it: through the print dialog, and to a PDF file.
#include "uitest.h"

#include "controls/widgets.h"
#include "windows/solution_window.h"
#include "windows/solver.h"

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
#include <QTextBrowser>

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
    void buttonComesWithTheFirstResult();
    void pageFollowsTheSolver();
    void copyPutsThePageOnTheClipboard();
    void printButtonOpensThePrintDialog();
    void printsToAPdfFile();
};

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
    auto* view = page->findChild<QTextBrowser*>(u"SolutionText"_s);
    QCOMPARE(plain(view->toPlainText()), waterPage);
    page->close();
    // F2 in the solver opens it again.
    QApplication::setActiveWindow(solver);
    QTest::keyClick(solver, Qt::Key_F2);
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
}

void SolutionTest::printButtonOpensThePrintDialog()
{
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

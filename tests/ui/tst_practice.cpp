// SPDX-License-Identifier: MIT
// «Перевір себе»: the command that opens it, a sitting of tasks answered right and wrong, the
// tally, the worked solution, the next task, and the teacher's sheet.
#include "uitest.h"

#include "controls/announcer.h"
#include "controls/printing.h"
#include "controls/widgets.h"
#include "windows/practice_window.h"
#include "windows/solution_window.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextDocument>

using namespace Qt::StringLiterals;

namespace {
PracticeWindow* practice()
{
    return qobject_cast<PracticeWindow*>(uitest::windows().window(Window::Practice));
}

QString control(const char* name)
{
    return practice()->findChild<QLabel*>(QLatin1String(name))->text();
}

QLineEdit* answerField() { return practice()->findChild<QLineEdit*>(u"PracticeAnswer"_s); }

// The number as a pupil types it: a decimal comma, no digit groups.
QString typed(double value) { return QLocale::c().toString(value, 'g', 10).replace(u'.', u','); }

// Types the answer and presses Enter in the field.
void answer(const QString& text)
{
    answerField()->clear();
    uitest::type(answerField(), text);
    QTest::keyClick(answerField(), Qt::Key_Return);
}

// An answer that is wrong by more than the program forgives, and is no other slip it names.
double wrongAnswer(const physics::PracticeTask& task)
{
    return task.answer + std::fabs(task.answer) * 0.37 + 11;
}

QString fromUtf8(const std::string& text) { return QString::fromStdString(text); }

// What a screen reader is told, in order: each notification as it appears ("said: …") and each
// move of the focus ("focus: NAME").
class Heard : public QObject {
public:
    Heard()
    {
        QCoreApplication::instance()->installEventFilter(this);
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
            if (now)
                heard << u"focus: "_s + now->objectName();
        });
    }
    ~Heard() override { QCoreApplication::instance()->removeEventFilter(this); }
    QStringList heard;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            QAccessibleInterface* seen = QAccessible::queryAccessibleInterface(watched);
            if (seen && seen->role() == QAccessible::Notification)
                heard << u"said: "_s + seen->text(QAccessible::Name);
        }
        return false;
    }
};

// The height of the first word on a PDF file's first page, in points, as pdftotext measures
// it; 0 where it cannot be read.
double firstWordHeight(const QString& pdftotext, const QString& file)
{
    QProcess reader;
    reader.start(pdftotext, { u"-bbox"_s, u"-f"_s, u"1"_s, u"-l"_s, u"1"_s, file, u"-"_s });
    if (!reader.waitForFinished(30000))
        return 0;
    static const QRegularExpression word(
        u"<word [^>]*yMin=\"([\\d.]+)\" [^>]*yMax=\"([\\d.]+)\""_s);
    const QRegularExpressionMatch match
        = word.match(QString::fromUtf8(reader.readAllStandardOutput()));
    return match.hasMatch() ? match.captured(2).toDouble() - match.captured(1).toDouble() : 0;
}
} // namespace

class PracticeTest : public QObject {
    Q_OBJECT
private slots:
    void commandOpensTheWindowBuiltThen();
    void aSitting();
    void everyTaskFitsItsBox();
    void spokenAsThePupilMoves();
    void slipsGetTheErrorBox_data();
    void slipsGetTheErrorBox();
    void solutionOfTheTaskShown();
    void sheetHasTheAnswersOnItsLastPage();
    void sheetButtonOpensThePrintDialog();
};

void PracticeTest::commandOpensTheWindowBuiltThen()
{
    QVERIFY(!practice()); // nothing built at start-up
    controls::Form* main = uitest::form(u"Form1"_s);
    // «Файл»: «Запустити», «Перевір себе», «Вихід».
    QStringList file;
    for (const QAction* command : main->findChild<QMenu*>(u"N1"_s)->actions())
        file << command->objectName();
    QCOMPARE(file, QStringList({ u"N21"_s, u"N23"_s, u"N6"_s }));
    main->findChild<QAction*>(u"N23"_s)->trigger();
    QVERIFY(practice());
    QVERIFY(practice()->isVisible());
    QCOMPARE(practice()->windowTitle(), u"Перевір себе"_s);
    QCOMPARE(control("PracticeTask"), fromUtf8(practice()->task().text));
    // The answer's symbol before the field and its unit after it.
    QCOMPARE(control("AnswerSymbol"),
        fromUtf8(std::string(physics::Describe(practice()->task().sought).symbol)) + u" ="_s);
    QCOMPARE(control("AnswerUnit"),
        fromUtf8(std::string(physics::Describe(practice()->task().sought).unit)));
    QCOMPARE(control("PracticeTally"), u"Правильно з першої спроби: 0 з 0"_s);
    QCOMPARE(practice()->focusWidget(), answerField());
}

void PracticeTest::aSitting()
{
    const uitest::BoxWatch watch;
    // A wrong answer, then the right one: the task counts as answered, not right first time.
    physics::PracticeTask task = practice()->task();
    answer(typed(wrongAnswer(task)));
    QVERIFY2(control("PracticeVerdict").startsWith(u"Неправильно"_s),
        qPrintable(control("PracticeVerdict")));
    QCOMPARE(control("PracticeTally"), u"Правильно з першої спроби: 0 з 1"_s);
    QCOMPARE(answerField()->selectedText(), answerField()->text()); // ready for another try
    answerField()->setText(typed(task.answer));
    uitest::click(practice()->findChild<QPushButton*>(u"CheckButton"_s));
    QVERIFY2(control("PracticeVerdict")
                 .startsWith(u"Правильно! "_s + fromUtf8(physics::AnswerText(task))),
        qPrintable(control("PracticeVerdict")));
    QCOMPARE(control("PracticeTally"), u"Правильно з першої спроби: 0 з 1"_s);

    // The next task is another, its field and verdict empty; right at once, it counts.
    uitest::click(practice()->findChild<QPushButton*>(u"NextButton"_s));
    QVERIFY(practice()->task().text != task.text);
    task = practice()->task();
    QCOMPARE(control("PracticeTask"), fromUtf8(task.text));
    // Said with the task, the old answer cleared: «Відповідь: …».
    QVERIFY(practice()->findChild<controls::Announcer*>()->lastSentence().startsWith(
        fromUtf8(task.text) + u" Відповідь: "_s));
    QVERIFY(answerField()->text().isEmpty());
    QVERIFY(control("PracticeVerdict").isEmpty());
    answer(typed(task.answer));
    QVERIFY(control("PracticeVerdict").startsWith(u"Правильно"_s));
    QCOMPARE(control("PracticeTally"), u"Правильно з першої спроби: 1 з 2"_s);
    // Checked again, it is not counted twice.
    answer(typed(task.answer));
    QCOMPARE(control("PracticeTally"), u"Правильно з першої спроби: 1 з 2"_s);

    // Wrong at the first try on the third, which Enter on «Наступна задача» sets.
    auto* next = practice()->findChild<QPushButton*>(u"NextButton"_s);
    next->setFocus();
    QTest::keyClick(next, Qt::Key_Return);
    QVERIFY(practice()->task().text != task.text);
    answer(typed(wrongAnswer(practice()->task())));
    QCOMPARE(control("PracticeTally"), u"Правильно з першої спроби: 1 з 3"_s);
    QCOMPARE(watch.boxes().size(), 0);
}

void PracticeTest::everyTaskFitsItsBox()
{
    // The longest wordings, with the longest names, wrap into the lines the box has room for.
    auto* text = practice()->findChild<controls::Label*>(u"PracticeTask"_s);
    auto* next = practice()->findChild<QPushButton*>(u"NextButton"_s);
    for (int count = 0; count < 500; ++count) {
        next->click();
        QVERIFY2(text->textHeight() <= text->height(), qPrintable(text->text()));
    }
}

void PracticeTest::spokenAsThePupilMoves()
{
    const uitest::BoxWatch watch;
    practice()->open();
    QTRY_COMPARE(QApplication::activeWindow(), practice());
    auto* next = practice()->findChild<QPushButton*>(u"NextButton"_s);
    const auto quantity = [] {
        return fromUtf8(std::string(physics::Describe(practice()->task().sought).description));
    };
    {
        // A check says the verdict and the tally, not the task again.
        Heard heard;
        answer(typed(wrongAnswer(practice()->task())));
        QCOMPARE(heard.heard,
            QStringList({ u"said: "_s + control("PracticeVerdict") + u' ' + control("PracticeTally")
                + u'.' }));
    }
    {
        // The new task, then the answer field, its name and the quantity sought with its unit:
        // with the task where the old answer is cleared (Orca then passes over the move of the
        // focus), as the focus comes to the field where it was empty. Each once.
        next->setFocus();
        Heard heard;
        QTest::keyClick(next, Qt::Key_Space);
        QString field = quantity();
        field[0] = field[0].toLower();
        QCOMPARE(heard.heard,
            QStringList({ u"said: "_s + fromUtf8(practice()->task().text) + u" Відповідь: "_s
                    + field + u'.',
                u"focus: PracticeAnswer"_s }));
        QCOMPARE(answerField()->accessibleDescription(), quantity());
    }
    {
        next->setFocus();
        Heard heard;
        QTest::keyClick(next, Qt::Key_Space);
        QCOMPARE(heard.heard,
            QStringList(
                { u"said: "_s + fromUtf8(practice()->task().text), u"focus: PracticeAnswer"_s }));
        QCOMPARE(answerField()->accessibleName(), u"Відповідь"_s);
        QCOMPARE(answerField()->accessibleDescription(), quantity());
    }
    QCOMPARE(watch.boxes().size(), 0);
}

void PracticeTest::slipsGetTheErrorBox_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("said");
    // The box names the answer's quantity («%1»), as it does in the solvers.
    QTest::newRow("empty") << QString() << u"Не введено значення %1."_s;
    QTest::newRow("a word") << u"два"_s << u"Введене значення %1 «два» не є числом."_s;
    QTest::newRow("too large") << u"1e999"_s << u"Floating point overflow."_s;
}

void PracticeTest::slipsGetTheErrorBox()
{
    QFETCH(QString, entry);
    QFETCH(QString, said);
    if (said.contains(u"%1"_s))
        said = said.arg(fromUtf8(std::string(physics::Describe(practice()->task().sought).symbol)));
    const QString tally = control("PracticeTally");
    const QString verdict = control("PracticeVerdict");
    const uitest::BoxWatch watch;
    answer(entry);
    QCOMPARE(watch.boxes().size(), 1);
    QCOMPARE(watch.boxes().front().text, said);
    QCOMPARE(watch.boxes().front().parent, u"Practice"_s);
    // Nothing is judged or counted; the focus is back in the field.
    QCOMPARE(control("PracticeTally"), tally);
    QCOMPARE(control("PracticeVerdict"), verdict);
    QCOMPARE(practice()->focusWidget(), answerField());
}

void PracticeTest::solutionOfTheTaskShown()
{
    uitest::click(practice()->findChild<QPushButton*>(u"NextButton"_s));
    const physics::PracticeTask task = practice()->task();
    uitest::click(practice()->findChild<QPushButton*>(u"ShowSolutionButton"_s));
    auto* page = qobject_cast<SolutionWindow*>(uitest::windows().window(Window::Solution));
    QVERIFY(page && page->isVisible());
    const QStringList lines = page->plainText().split(u'\n');
    QCOMPARE(lines.front(), u"Дано:"_s);
    QVERIFY(lines.contains(
        u"Знайти: "_s + fromUtf8(std::string(physics::Describe(task.sought).symbol)) + u" — ?"_s));
    // Each value given in another unit on its own line, with its conversion.
    for (const physics::Stated& stated : task.stated) {
        const QString given = fromUtf8(std::string(physics::Describe(stated.quantity).symbol))
            + u" = "_s + fromUtf8(stated.text) + u" = "_s;
        QVERIFY2(std::any_of(lines.begin(), lines.end(),
                     [&](const QString& line) { return line.startsWith(given); }),
            qPrintable(page->plainText()));
    }
    const QString answerLine = u"Відповідь: "_s + fromUtf8(physics::AnswerText(task));
    QVERIFY2(std::any_of(lines.begin(), lines.end(),
                 [&](const QString& line) { return line.startsWith(answerLine); }),
        qPrintable(page->plainText()));
    // Printed, the page is as large as a book's.
    const QString pdftotext = QStandardPaths::findExecutable(u"pdftotext"_s);
    if (!pdftotext.isEmpty()) {
        QTemporaryDir folder;
        const QString file = folder.filePath(u"solution.pdf"_s);
        QVERIFY(page->writePdf(file));
        QVERIFY(firstWordHeight(pdftotext, file) > 10);
    }
    // The next task takes its predecessor's solution away.
    uitest::click(practice()->findChild<QPushButton*>(u"NextButton"_s));
    QVERIFY(!page->isVisible());
}

void PracticeTest::sheetHasTheAnswersOnItsLastPage()
{
    const QString pdftotext = QStandardPaths::findExecutable(u"pdftotext"_s);
    if (pdftotext.isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    const physics::PracticeTask shown = practice()->task();
    QTextDocument sheet;
    practice()->layOutSheet(sheet);
    QCOMPARE(practice()->task().text, shown.text); // the sitting goes on as it was
    QTemporaryDir folder;
    const QString file = folder.filePath(u"sheet.pdf"_s);
    QVERIFY(printing::WritePdf(sheet, file));
    // Printed as large as a book's text (a line of 12 points is about 14 high), not in the
    // printer's pixels.
    QVERIFY(firstWordHeight(pdftotext, file) > 10);
    // Pages are split by form feeds.
    QProcess reader;
    reader.start(pdftotext, { u"-enc"_s, u"UTF-8"_s, file, u"-"_s });
    QVERIFY(reader.waitForFinished(30000));
    QStringList pages = QString::fromUtf8(reader.readAllStandardOutput())
                            .replace(QChar(0x00A0), u' ')
                            .split(u'\f', Qt::SkipEmptyParts);
    pages.removeIf([](const QString& page) { return page.trimmed().isEmpty(); });
    QVERIFY(pages.size() >= 2);
    const QString answers = pages.takeLast();
    QVERIFY(answers.trimmed().startsWith(u"Відповіді"_s));
    const QString tasks = pages.join(u'\n');
    QVERIFY(!tasks.contains(u"Відповіді"_s));
    // Ten answers, a quantity each; every quantity twice.
    for (const QString& symbol : { u"Q ="_s, u"m ="_s, u"c ="_s, u"t₁ ="_s, u"t₂ ="_s })
        QVERIFY2(answers.count(symbol) == 2, qPrintable(answers));
    QVERIFY(answers.contains(u"10. "_s));
    QVERIFY(!answers.contains(u"11. "_s));
    QVERIFY2(tasks.contains(u"Питома теплоємність речовин"_s), qPrintable(tasks));
}

void PracticeTest::sheetButtonOpensThePrintDialog()
{
    // The print dialog is cancelled as soon as it shows.
    uitest::BoxWatch boxes;
    QString title;
    QTimer poll;
    connect(&poll, &QTimer::timeout, [&] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            title = dialog->windowTitle();
            dialog->reject();
        }
    });
    poll.start(20);
    uitest::click(practice()->findChild<QPushButton*>(u"SheetButton"_s));
    QCOMPARE(title, u"Друк аркуша задач"_s);
    QVERIFY(boxes.boxes().isEmpty());
}

TALMERA_UI_TEST_MAIN(PracticeTest)
#include "tst_practice.moc"

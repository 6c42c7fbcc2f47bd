// SPDX-License-Identifier: MIT
// «Перевір себе»: the command that opens it, a sitting of tasks answered right and wrong, the
// tally, the worked solution, the next task, and the teacher's sheet.
#include "uitest.h"

#include "controls/announcer.h"
#include "controls/text.h"
#include "controls/widgets.h"
#include "printing/printing.h"
#include "windows/practice_window.h"
#include "windows/solution_window.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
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

using controls::fromUtf8;

QComboBox* topicPicker() { return practice()->findChild<QComboBox*>(u"PracticeTopic"_s); }
QCheckBox* ownLookUp() { return practice()->findChild<QCheckBox*>(u"OwnLookUp"_s); }

// Chooses a topic in the picker as the pupil does, by its words.
void chooseTopic(const QString& name)
{
    QComboBox* picker = topicPicker();
    const int row = picker->findText(name);
    QVERIFY2(row >= 0, qPrintable(name));
    picker->setCurrentIndex(row);
    emit picker->activated(row);
}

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
    void theProgramsMinusReadsBack();
    void topicsEachWithItsTally();
    void theFocusGoesToTheAnswer();
    void aTopicSaysItselfAndItsTally();
    void enterOnTheCheckBoxTicksIt();
    void capacityUnderTheTask();
    void everyVerdictFitsItsBox();
    void pastedAnswerTooLongIsRefused();
    void verdictGreysOnceTheAnswerChanges();
    void solutionOfTheTaskShown();
    void sheetHasTheAnswersOnItsLastPage();
    void sheetButtonOpensThePrintDialog();
};

void PracticeTest::commandOpensTheWindowBuiltThen()
{
    QVERIFY(!practice()); // nothing built at start-up
    controls::Form* main = uitest::form(u"Form1"_s);
    // «Файл»: «Запустити», «Теплова рівновага», «Зміна агрегатного стану», «Перевір себе»,
    // «Вихід».
    QStringList file;
    for (const QAction* command : main->findChild<QMenu*>(u"N1"_s)->actions())
        file << command->objectName();
    QCOMPARE(file, QStringList({ u"N21"_s, u"N24"_s, u"N25"_s, u"N23"_s, u"N6"_s }));
    main->findChild<QAction*>(u"N23"_s)->trigger();
    QVERIFY(practice());
    QVERIFY(practice()->isVisible());
    QCOMPARE(practice()->windowTitle(), u"Перевір себе"_s);
    QCOMPARE(control("PracticeTask"), fromUtf8(practice()->task().text));
    // The answer's symbol before the field and its unit after it.
    QCOMPARE(control("AnswerSymbol"), fromUtf8(practice()->task().symbol) + u" ="_s);
    QCOMPARE(control("AnswerUnit"), fromUtf8(practice()->task().unit));
    // The topics, heating first; the capacity is shown, the box that hides it not checked.
    QStringList topics;
    for (int row = 0; row < topicPicker()->count(); ++row)
        topics << topicPicker()->itemText(row);
    QCOMPARE(topics,
        QStringList(
            { u"Нагрівання"_s, u"Охолодження"_s, u"На скільки градусів"_s, u"Об'єм рідини"_s,
                u"Два тіла"_s, u"Порівняння"_s, u"Теплова рівновага"_s, u"Згоряння палива"_s,
                u"ККД нагрівника"_s, u"Потужність нагрівника"_s, u"Плавлення і кристалізація"_s,
                u"Пароутворення і конденсація"_s, u"Зміна агрегатного стану"_s,
                u"Теплова рівновага зі зміною стану"_s, u"Усе разом"_s }));
    QCOMPARE(topicPicker()->currentIndex(), 0);
    QCOMPARE(practice()->task().kind, physics::TaskKind::Heating);
    QVERIFY(!ownLookUp()->isChecked());
    QCOMPARE(ownLookUp()->text(), u"Шукати c самостійно"_s);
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
    // Said with the task, the old answer cleared, and the capacity under it: «Відповідь: …».
    const QString said = practice()->findChild<controls::Announcer*>()->lastSentence();
    QVERIFY2(said.startsWith(fromUtf8(task.text)), qPrintable(said));
    QVERIFY2(said.contains(u" Відповідь: "_s), qPrintable(said));
    QVERIFY2(control("CapacityHint").isEmpty() || said.contains(control("CapacityHint")),
        qPrintable(said));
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

    // The fourth with its solution shown first: answered rightly after, it counts as shown.
    uitest::click(next);
    uitest::click(practice()->findChild<QPushButton*>(u"ShowSolutionButton"_s));
    QCOMPARE(control("PracticeTally"), u"Правильно з першої спроби: 1 з 4; з розв'язанням: 1"_s);
    answerField()->setText(typed(practice()->task().answer));
    uitest::click(practice()->findChild<QPushButton*>(u"CheckButton"_s));
    QVERIFY(control("PracticeVerdict").startsWith(u"Правильно"_s));
    QCOMPARE(control("PracticeTally"), u"Правильно з першої спроби: 1 з 4; з розв'язанням: 1"_s);
    // The solution looked at after a right first answer takes nothing away.
    uitest::click(next);
    answer(typed(practice()->task().answer));
    uitest::click(practice()->findChild<QPushButton*>(u"ShowSolutionButton"_s));
    QCOMPARE(control("PracticeTally"), u"Правильно з першої спроби: 2 з 5; з розв'язанням: 1"_s);
    QCOMPARE(watch.boxes().size(), 0);
}

void PracticeTest::everyTaskFitsItsBox()
{
    // The longest wordings, with the longest names, of every topic wrap into the lines the box
    // has room for; the capacities under a task into theirs.
    auto* text = practice()->findChild<controls::Label*>(u"PracticeTask"_s);
    auto* hint = practice()->findChild<QLabel*>(u"CapacityHint"_s);
    auto* next = practice()->findChild<QPushButton*>(u"NextButton"_s);
    for (const physics::Topic& topic : physics::Topics) {
        chooseTopic(fromUtf8(topic.name));
        for (int count = 0; count < 150; ++count) {
            next->click();
            QVERIFY2(text->textHeight() <= text->height(), qPrintable(text->text()));
            QVERIFY2(
                hint->heightForWidth(hint->width()) <= hint->height(), qPrintable(hint->text()));
        }
    }
    chooseTopic(fromUtf8(physics::Topics.front().name));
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
        const QString task
            = (fromUtf8(practice()->task().text) + u' ' + control("CapacityHint")).trimmed();
        QCOMPARE(heard.heard,
            QStringList({ u"said: "_s + task + u" Відповідь: "_s + field + u'.',
                u"focus: PracticeAnswer"_s }));
        QCOMPARE(answerField()->accessibleDescription(), quantity());
    }
    {
        next->setFocus();
        Heard heard;
        QTest::keyClick(next, Qt::Key_Space);
        QCOMPARE(heard.heard,
            QStringList({ u"said: "_s
                    + (fromUtf8(practice()->task().text) + u' ' + control("CapacityHint"))
                          .trimmed(),
                u"focus: PracticeAnswer"_s }));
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
    QTest::newRow("with its unit")
        << u"200 г"_s << u"Введіть лише число: одиниця вже стоїть праворуч."_s;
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

void PracticeTest::pastedAnswerTooLongIsRefused()
{
    // The task's answer written in 40 005 characters: its first 32 767 alone mean a tenth of it.
    const QString tenth = typed(practice()->task().answer / 10);
    QString text = tenth.contains(u',') ? tenth : tenth + u',';
    text += QString(40003 - text.size(), u'0') + u"e1"_s;
    QCOMPARE(text.size(), 40005);
    const QString tally = control("PracticeTally");
    const QString verdict = control("PracticeVerdict");
    answerField()->clear();
    answerField()->setFocus();
    QApplication::clipboard()->setText(text);
    QTest::keyClick(answerField(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(answerField()->text(), text); // nothing cut
    const uitest::BoxWatch watch;
    QTest::keyClick(answerField(), Qt::Key_Return);
    QCOMPARE(watch.boxes().size(), 1);
    QCOMPARE(watch.boxes().front().text, u"Введене значення задовге: 40\u00A0005 символів."_s);
    QCOMPARE(watch.boxes().front().parent, u"Practice"_s);
    // Nothing judged or counted.
    QCOMPARE(control("PracticeTally"), tally);
    QCOMPARE(control("PracticeVerdict"), verdict);
}

void PracticeTest::verdictGreysOnceTheAnswerChanges()
{
    auto* verdict = practice()->findChild<QLabel*>(u"PracticeVerdict"_s);
    const auto colour = [verdict] { return verdict->palette().color(QPalette::WindowText); };
    const uitest::BoxWatch watch;
    answer(typed(wrongAnswer(practice()->task())));
    QVERIFY(control("PracticeVerdict").startsWith(u"Неправильно"_s));
    QCOMPARE(colour(), QColor(controls::colour::Red));
    // The next try begins: the verdict is on the answer before it, and says so in grey.
    uitest::type(answerField(), u"1"_s);
    QCOMPARE(colour(), QColor(controls::colour::Muted));
    QVERIFY(control("PracticeVerdict").startsWith(u"Неправильно"_s));
    // A slip in it gets its box beside the grey verdict, not a red one.
    answer(u"два"_s);
    QCOMPARE(watch.boxes().size(), 1);
    QCOMPARE(colour(), QColor(controls::colour::Muted));
    // A checked answer has its verdict in colour again.
    answer(typed(practice()->task().answer));
    QVERIFY(control("PracticeVerdict").startsWith(u"Правильно"_s));
    QCOMPARE(colour(), QColor(controls::colour::Green));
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
    QVERIFY(lines.contains(u"Знайти: "_s + fromUtf8(task.symbol) + u" — ?"_s));
    // Each value given in another unit in «Дано», with its conversion: "m = 500 г = 0,5 кг".
    for (const physics::Stated& stated : task.written) {
        if (!physics::FindUnit(stated.unit))
            continue;
        const QString given = fromUtf8(physics::TextbookNumber(stated.number)) + u'\u00A0'
            + fromUtf8(stated.unit) + u"\u00A0= "_s;
        QVERIFY2(std::any_of(lines.begin(), lines.end(),
                     [&](const QString& line) { return line.contains(given); }),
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
    // (A rounded answer is written with "≈".)
    for (const QString& symbol : { u"Q"_s, u"m"_s, u"c"_s, u"t₁"_s, u"t₂"_s })
        QVERIFY2(answers.count(QRegularExpression(u"\\b"_s + symbol + u" [=≈]"_s)) == 2,
            qPrintable(answers));
    QVERIFY(answers.contains(u"10. "_s));
    QVERIFY(!answers.contains(u"11. "_s));
    QVERIFY2(tasks.contains(u"Питома теплоємність речовин"_s), qPrintable(tasks));
}

void PracticeTest::sheetButtonOpensThePrintDialog()
{
    if (uitest::systemPrintDialog())
        QSKIP("Windows shows its own print dialog, which a test can neither read nor close");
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

void PracticeTest::theProgramsMinusReadsBack()
{
    // The answer as the program writes it, copied back with its no-break spaces, and with or
    // without the minus sign U+2212 the program writes, is read and judged.
    const uitest::BoxWatch watch;
    physics::PracticeTask task = practice()->task();
    QString printed = fromUtf8(physics::AnswerText(task));
    // "Q = 75 600 Дж = 75,6 кДж": the first value, without its unit.
    printed = printed.mid(printed.indexOf(QRegularExpression(u"[=≈] "_s)) + 2);
    printed = printed.left(printed.indexOf(QRegularExpression(u"[\u00A0 ][=≈] "_s)));
    printed = printed.left(printed.lastIndexOf(u'\u00A0'));
    const QString magnitude = printed.startsWith(u'\u2212') ? printed.mid(1) : printed;
    const auto said = [&task](double value) {
        return physics::IsRight(task, value) ? u"Правильно"_s : u"Неправильно"_s;
    };
    answer(u"\u2212"_s + magnitude);
    QVERIFY2(control("PracticeVerdict").startsWith(said(-std::fabs(task.answer))),
        qPrintable(control("PracticeVerdict")));
    answer(magnitude);
    QVERIFY2(control("PracticeVerdict").startsWith(said(std::fabs(task.answer))),
        qPrintable(control("PracticeVerdict")));
    QCOMPARE(watch.boxes().size(), 0);
}

void PracticeTest::topicsEachWithItsTally()
{
    // Each topic sets its own kind of task, and counts its own tasks; coming back to a topic
    // shows its tally as it was.
    const uitest::BoxWatch watch;
    const QString heatingTally = control("PracticeTally");
    for (std::size_t at = 1; at < physics::Topics.size(); ++at) {
        const physics::Topic& topic = physics::Topics[at];
        chooseTopic(fromUtf8(topic.name));
        QCOMPARE(practice()->topic(), at);
        QCOMPARE(control("PracticeTally"), u"Правильно з першої спроби: 0 з 0"_s);
        QVERIFY(physics::Covers(topic, practice()->task().kind));
        QCOMPARE(control("PracticeTask"), fromUtf8(practice()->task().text));
        QCOMPARE(control("AnswerSymbol"), fromUtf8(practice()->task().symbol) + u" ="_s);
        answer(typed(practice()->task().answer));
        QVERIFY2(control("PracticeVerdict").startsWith(u"Правильно"_s),
            qPrintable(control("PracticeVerdict")));
        QCOMPARE(control("PracticeTally"), u"Правильно з першої спроби: 1 з 1"_s);
    }
    chooseTopic(u"Нагрівання"_s);
    QCOMPARE(control("PracticeTally"), heatingTally);
    QCOMPARE(watch.boxes().size(), 0);
}

void PracticeTest::aTopicSaysItselfAndItsTally()
{
    // Another topic says its name and its tally before its first task: a topic not tried yet
    // starts from nothing, one tried before goes on with its own.
    const uitest::BoxWatch watch;
    const auto said = [] { return practice()->findChild<controls::Announcer*>()->lastSentence(); };
    chooseTopic(u"Нагрівання"_s);
    answer(typed(practice()->task().answer));
    chooseTopic(u"Охолодження"_s);
    const QString coolingTally = control("PracticeTally").section(u": "_s, 1);
    QVERIFY2(said().startsWith(u"Тема «Охолодження»"_s), qPrintable(said()));
    QVERIFY2(said().contains(fromUtf8(practice()->task().text)), qPrintable(said()));
    if (coolingTally == u"0 з 0"_s)
        QVERIFY2(said().contains(u"рахунок починається заново"_s), qPrintable(said()));
    chooseTopic(u"Нагрівання"_s);
    const QString heatingTally = control("PracticeTally").section(u": "_s, 1, -1);
    QVERIFY(heatingTally != u"0 з 0"_s);
    QVERIFY2(
        said().startsWith(
            u"Тема «Нагрівання», її рахунок: правильно з першої спроби %1."_s.arg(heatingTally)),
        qPrintable(said()));
    QCOMPARE(watch.boxes().size(), 0);
}

void PracticeTest::enterOnTheCheckBoxTicksIt()
{
    // Enter on «Шукати c самостійно» ticks or clears it, as Space does; it checks no answer
    // (which, empty, would bring the error box).
    practice()->open();
    QTRY_COMPARE(QApplication::activeWindow(), practice());
    auto* box = practice()->findChild<QCheckBox*>(u"OwnLookUp"_s);
    const bool before = box->isChecked();
    answerField()->clear();
    box->setFocus(Qt::TabFocusReason);
    const uitest::BoxWatch watch;
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(box->isChecked(), !before);
    QCOMPARE(watch.boxes().size(), 0);
    QTest::keyClick(box, Qt::Key_Enter);
    QCOMPARE(box->isChecked(), before);
    QCOMPARE(watch.boxes().size(), 0);
}

void PracticeTest::theFocusGoesToTheAnswer()
{
    practice()->open();
    QTRY_COMPARE(QApplication::activeWindow(), practice());
    QComboBox* picker = topicPicker();
    const std::size_t before = practice()->topic();
    // A topic picked with the mouse: the list's row is activated.
    picker->setFocus(Qt::MouseFocusReason);
    chooseTopic(u"Охолодження"_s);
    QCOMPARE(practice()->focusWidget(), answerField());
    // A topic changed with the arrow keys on the closed list.
    picker->setFocus(Qt::TabFocusReason);
    QTest::keyClick(picker, Qt::Key_Down);
    QCOMPARE(picker->currentText(), u"На скільки градусів"_s);
    QCOMPARE(practice()->focusWidget(), answerField());
    // The typed digits go into the answer.
    uitest::type(QApplication::focusWidget(), u"12"_s);
    QCOMPARE(answerField()->text(), u"12"_s);
    // A new task, from its button.
    auto* next = practice()->findChild<QPushButton*>(u"NextButton"_s);
    next->setFocus(Qt::TabFocusReason);
    QTest::keyClick(next, Qt::Key_Space);
    QCOMPARE(practice()->focusWidget(), answerField());
    // Closed from the box «Шукати c самостійно» and opened again.
    ownLookUp()->setFocus(Qt::TabFocusReason);
    practice()->close();
    practice()->open();
    QCOMPARE(practice()->focusWidget(), answerField());
    chooseTopic(fromUtf8(physics::Topics[before].name));
}

void PracticeTest::capacityUnderTheTask()
{
    // Under a task the capacity it states (the textbook's), which the pupil may hide to look it
    // up alone; a liquid's density stays.
    chooseTopic(u"Нагрівання"_s);
    auto* next = practice()->findChild<QPushButton*>(u"NextButton"_s);
    while (practice()->task().sought == physics::Quantity::c)
        next->click();
    QCOMPARE(control("CapacityHint"), fromUtf8(physics::CapacityHint(practice()->task())));
    QVERIFY(control("CapacityHint").startsWith(u"Питома теплоємність "_s));
    ownLookUp()->click();
    QVERIFY(control("CapacityHint").isEmpty());
    next->click();
    QVERIFY(ownLookUp()->isChecked());
    QVERIFY(control("CapacityHint").isEmpty());
    chooseTopic(u"Об'єм рідини"_s);
    QVERIFY(control("CapacityHint").startsWith(u"Густина "_s));
    ownLookUp()->click();
    QVERIFY(control("CapacityHint").startsWith(u"Питома теплоємність "_s));
    chooseTopic(u"Нагрівання"_s);
}

void PracticeTest::everyVerdictFitsItsBox()
{
    // The longest verdicts, the slips' of every kind of task, «Округлено забагато» and the
    // answer of the program's table, wrap into the verdict's box.
    auto* verdict = practice()->findChild<QLabel*>(u"PracticeVerdict"_s);
    for (const physics::KindRow& kind : physics::Kinds)
        for (const physics::Quantity sought : kind.sought)
            for (int seed = 0; seed < 40; ++seed) {
                const physics::PracticeTask task
                    = physics::TaskGenerator(std::uint64_t(seed)).make(kind.kind, sought);
                // Each slip's, and the rounding too coarse.
                std::vector<std::string> answers;
                for (const physics::Slip& slip : physics::Slips(task))
                    answers.push_back(physics::TypedAs(slip.value));
                const physics::RightAnswers right = physics::RightOf(task);
                if (right.tooCoarse)
                    answers.push_back(physics::TypedAs(*right.tooCoarse));
                // The answer of the program's table, right and said so.
                if (right.values.size() > 1)
                    answers.push_back(physics::TypedAs(right.values[1].first));
                for (const std::string& answer : answers) {
                    const QString said = fromUtf8(physics::Verdict(task, answer));
                    QVERIFY2(verdict->fontMetrics()
                                 .boundingRect(
                                     QRect(0, 0, verdict->width(), 10000), Qt::TextWordWrap, said)
                                 .height()
                            <= verdict->height(),
                        qPrintable(said));
                }
            }
}

TALMERA_UI_TEST_MAIN(PracticeTest)
#include "tst_practice.moc"

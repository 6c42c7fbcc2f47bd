// SPDX-License-Identifier: MIT
// Variants for a class from «Перевір себе»: the buttons that open the dialog, the dialog owned by
// the practice window, the code it offers and the one it refuses, the print dialog and the file
// dialog it leads to, the Moodle file it saves, and the printed variants a page each.
#include "uitest.h"

#include "controls/text.h"
#include "controls/widgets.h"
#include "export/export.h"
#include "pages/page.h"
#include "physics/physics.h"
#include "tasks/tasks.h"
#include "windows/class_variants.h"
#include "windows/practice_window.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {
PracticeWindow* practice()
{
    return qobject_cast<PracticeWindow*>(uitest::windows().window(Window::Practice));
}
VariantsDialog* dialog() { return practice()->variants(); }

template <class T> T* in(const char* name) { return dialog()->findChild<T*>(QLatin1String(name)); }
QComboBox* topics() { return in<QComboBox>("VariantsTopic"); }
QComboBox* tasks() { return in<QComboBox>("VariantsTasks"); }
QComboBox* count() { return in<QComboBox>("VariantsCount"); }
QLineEdit* code() { return in<QLineEdit>("VariantsCode"); }

using controls::fromUtf8;

// Answers the first modal dialog that comes up (its title kept) by cancelling it; a test that
// waits on one never hangs.
class DialogWatch {
public:
    DialogWatch()
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (auto* shown = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                title_ = shown->windowTitle();
                if (auto* files = qobject_cast<QFileDialog*>(shown))
                    chosen_ = files->selectedFiles().value(0);
                shown->reject();
            }
        });
        timer_.start(20);
    }
    QString title() const { return title_; }
    QString chosen() const { return chosen_; }

private:
    QTimer timer_;
    QString title_;
    QString chosen_;
};

// The pages of a PDF file as pdftotext reads them; none where it cannot.
QStringList pagesOf(const QString& pdftotext, const QString& file)
{
    QProcess reader;
    reader.start(pdftotext, { u"-enc"_s, u"UTF-8"_s, file, u"-"_s });
    if (!reader.waitForFinished(60000))
        return {};
    QStringList pages = QString::fromUtf8(reader.readAllStandardOutput())
                            .replace(QChar(0x00A0), u' ')
                            .split(u'\f', Qt::SkipEmptyParts);
    pages.removeIf([](const QString& page) { return page.trimmed().isEmpty(); });
    return pages;
}
} // namespace

class VariantsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void buttonsOpenTheDialog_data();
    void buttonsOpenTheDialog();
    void keysAndScreenReader();
    void aCodeThatIsNoNumberIsRefused();
    void savedForMoodleAsChosen();
    void theOtherFileOffersTheSameCode();
    void printAsksThePrintDialog();
    void moodleAsksWhereToSave();
    void moodleNameGetsItsExtension();
    void aPageForEachVariantAndTheKey_data();
    void aPageForEachVariantAndTheKey();
};

void VariantsTest::initTestCase()
{
    uitest::windows().open(Window::Practice);
    QVERIFY(practice() && practice()->isVisible());
}

void VariantsTest::buttonsOpenTheDialog_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("accept");
    QTest::newRow("variants") << u"VariantsButton"_s << u"Варіанти для класу"_s
                              << u"Надрукувати…"_s;
    QTest::newRow("Moodle") << u"MoodleButton"_s << u"Зберегти для Moodle"_s << u"Зберегти…"_s;
}

void VariantsTest::buttonsOpenTheDialog()
{
    // Either button opens the dialog, owned by the practice window and keeping it waiting, with
    // the practice's topic chosen, ten tasks, four variants and a new six-digit code; Escape
    // puts it away.
    QFETCH(QString, button);
    QFETCH(QString, title);
    QFETCH(QString, accept);
    const uitest::BoxWatch boxes;
    auto* open = practice()->findChild<QPushButton*>(button);
    QVERIFY(open);
    QCOMPARE(open->text(),
        button == u"VariantsButton"_s ? u"Варіанти для класу…"_s : u"Зберегти для Moodle…"_s);
    QComboBox* practiceTopic = practice()->findChild<QComboBox*>(u"PracticeTopic"_s);
    practiceTopic->setCurrentIndex(7);
    emit practiceTopic->activated(7);
    const QString before = code()->text();
    uitest::click(open);
    QVERIFY(dialog()->isVisible());
    QCOMPARE(dialog()->windowTitle(), title);
    QCOMPARE(dialog()->parentWidget(), practice());
    QVERIFY(dialog()->isWindow());
    QCOMPARE(dialog()->windowModality(), Qt::WindowModal);
    QCOMPARE(in<QPushButton>("VariantsAccept")->text(), accept);
    QCOMPARE(topics()->currentIndex(), 7);
    QCOMPARE(topics()->count(), qsizetype(physics::Topics.size()));
    QCOMPARE(tasks()->currentText(), u"10 задач"_s);
    QCOMPARE(tasks()->itemText(0), u"5 задач"_s);
    QCOMPARE(tasks()->count(), 6);
    QCOMPARE(count()->currentText(), u"4 варіанти"_s);
    QCOMPARE(count()->count(), 40);
    // The noun as the number asks.
    for (const auto& [number, words] :
        { std::pair { 1, u"1 варіант"_s }, std::pair { 2, u"2 варіанти"_s },
            std::pair { 5, u"5 варіантів"_s }, std::pair { 11, u"11 варіантів"_s },
            std::pair { 14, u"14 варіантів"_s }, std::pair { 21, u"21 варіант"_s },
            std::pair { 22, u"22 варіанти"_s }, std::pair { 40, u"40 варіантів"_s } })
        QCOMPARE(count()->itemText(number - 1), words);
    bool number = false;
    const qulonglong offered = code()->text().toULongLong(&number);
    QVERIFY(number && offered <= physics::LargestOfferedSeed);
    QVERIFY(code()->text() != before);
    QCOMPARE(dialog()->focusWidget(), topics());
    QTest::keyClick(dialog(), Qt::Key_Escape);
    QVERIFY(!dialog()->isVisible());
    QVERIFY(practice()->isVisible());
    QCOMPARE(boxes.boxes().size(), 0);
}

void VariantsTest::keysAndScreenReader()
{
    // Every field named and described for a screen reader, and labelled by the words beside
    // it; Tab goes through them in the order they are read.
    dialog()->ask(VariantsDialog::Output::Print, 0);
    for (QWidget* field : { static_cast<QWidget*>(topics()), static_cast<QWidget*>(tasks()),
             static_cast<QWidget*>(count()), static_cast<QWidget*>(code()) }) {
        QVERIFY2(!field->accessibleName().isEmpty(), qPrintable(field->objectName()));
        QVERIFY2(!field->accessibleDescription().isEmpty(), qPrintable(field->objectName()));
        const auto labels
            = QAccessible::queryAccessibleInterface(field)->relations(QAccessible::Label);
        QVERIFY2(labels.size() == 1 && labels.front().first->text(QAccessible::Name).endsWith(u':'),
            qPrintable(field->objectName()));
    }
    QStringList order;
    QWidget* at = topics();
    for (int step = 0; step < 6; ++step) {
        order << at->objectName();
        at = at->nextInFocusChain();
        while (at->focusPolicy() == Qt::NoFocus)
            at = at->nextInFocusChain();
    }
    QCOMPARE(order,
        QStringList({ u"VariantsTopic"_s, u"VariantsTasks"_s, u"VariantsCount"_s, u"VariantsCode"_s,
            u"VariantsAccept"_s, u"VariantsCancel"_s }));
    // The keys change a choice as the mouse does.
    tasks()->setFocus();
    QTest::keyClick(tasks(), Qt::Key_Up);
    QCOMPARE(tasks()->currentText(), u"9 задач"_s);
    QTest::keyClick(tasks(), Qt::Key_Down);
    in<QPushButton>("VariantsCancel")->click();
    QVERIFY(!dialog()->isVisible());
}

void VariantsTest::aCodeThatIsNoNumberIsRefused()
{
    // A code that is no whole number gets the error box over the dialog, which stays with the
    // focus back in the code.
    const uitest::BoxWatch boxes;
    dialog()->ask(VariantsDialog::Output::Moodle, 0);
    for (const QString& wrong : { u"abc"_s, u"-5"_s, QString(), u"12 34"_s }) {
        code()->setText(wrong);
        code()->setFocus();
        QTest::keyClick(code(), Qt::Key_Return);
        QVERIFY(dialog()->isVisible());
        QCOMPARE(dialog()->focusWidget(), code());
    }
    QCOMPARE(boxes.boxes().size(), 4);
    for (const uitest::Box& box : boxes.boxes()) {
        QCOMPARE(box.parent, u"Variants"_s);
        QCOMPARE(box.text, u"Код варіантів має бути цілим числом від 0, наприклад 123456."_s);
    }
    dialog()->close();
}

void VariantsTest::savedForMoodleAsChosen()
{
    // The file holds the variants chosen: the topic, the tasks and variants and the code, as
    // the core makes them.
    const uitest::BoxWatch boxes;
    dialog()->ask(VariantsDialog::Output::Moodle, 0);
    topics()->setCurrentIndex(8); // «ККД нагрівника»
    tasks()->setCurrentIndex(1); // 6
    count()->setCurrentIndex(2); // 3
    code()->setText(u"2024"_s);
    QTemporaryDir folder;
    const QString file = folder.filePath(u"variants.xml"_s);
    QVERIFY(dialog()->saveForMoodle(file));
    QFile saved(file);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QByteArray bytes = saved.readAll();
    QCOMPARE(bytes,
        QByteArray::fromStdString(
            physics::MoodleXml(physics::MakeVariants(physics::Topics[8], 6, 3, 2024))));
    QCOMPARE(bytes.count("<question type=\"numerical\">"), 18);
    // A file that cannot be written: the error box says why, and nothing is left.
    QVERIFY(!dialog()->saveForMoodle(folder.filePath(u"no/such/variants.xml"_s)));
    QCOMPARE(boxes.boxes().size(), 1);
    QVERIFY2(boxes.boxes().front().text.startsWith(u"Не вдалося зберегти файл «"_s),
        qPrintable(boxes.boxes().front().text));
    QVERIFY(!QFile::exists(folder.filePath(u"no"_s)));
    dialog()->close();
}

void VariantsTest::theOtherFileOffersTheSameCode()
{
    // Variants saved for Moodle, then «Варіанти для класу…» of the same topic: the same code and
    // counts, so that the PDF and the Moodle file are of one test; the next time for the same
    // file, a new code.
    dialog()->ask(VariantsDialog::Output::Moodle, 0);
    topics()->setCurrentIndex(7);
    tasks()->setCurrentIndex(2);
    count()->setCurrentIndex(4);
    code()->setText(u"424242"_s);
    QTemporaryDir folder;
    QVERIFY(dialog()->saveForMoodle(folder.filePath(u"v.xml"_s)));
    dialog()->close();
    // Another topic asked: new variants.
    dialog()->ask(VariantsDialog::Output::Print, 0);
    QVERIFY(code()->text() != u"424242"_s);
    dialog()->close();
    dialog()->ask(VariantsDialog::Output::Print, 7);
    QCOMPARE(code()->text(), u"424242"_s);
    QCOMPARE(topics()->currentIndex(), 7);
    QCOMPARE(tasks()->currentIndex(), 2);
    QCOMPARE(count()->currentIndex(), 4);
    const QLabel* note = in<QLabel>("VariantsNote");
    QVERIFY(note->text().contains(u"той самий"_s));
    // The longer note is whole in its place.
    QVERIFY(note->fontMetrics()
                .boundingRect(QRect(0, 0, note->width(), 1000), Qt::TextWordWrap, note->text())
                .height()
        <= note->height());
    dialog()->close();
    dialog()->ask(VariantsDialog::Output::Moodle, 7);
    QVERIFY(code()->text() != u"424242"_s);
    QVERIFY(!in<QLabel>("VariantsNote")->text().contains(u"той самий"_s));
    dialog()->close();
}

void VariantsTest::printAsksThePrintDialog()
{
    if (uitest::systemPrintDialog())
        QSKIP("Windows shows its own print dialog, which a test can neither read nor close");
    // «Надрукувати…» closes the dialog and opens the print dialog over the practice window.
    const uitest::BoxWatch boxes;
    dialog()->ask(VariantsDialog::Output::Print, 6);
    const DialogWatch watch;
    uitest::click(in<QPushButton>("VariantsAccept"));
    QCOMPARE(watch.title(), u"Друк варіантів"_s);
    QVERIFY(!dialog()->isVisible());
    QCOMPARE(boxes.boxes().size(), 0);
}

void VariantsTest::moodleAsksWhereToSave()
{
    // «Зберегти…» asks where, offering a name that says what the file holds; cancelled, it saves
    // nothing, and the teacher is back in the dialog with his choices.
    const uitest::BoxWatch boxes;
    dialog()->ask(VariantsDialog::Output::Moodle, 6);
    code()->setText(u"31"_s);
    QString saved;
    const QObject listener; // ends with the test, and the connection with it
    connect(dialog(), &VariantsDialog::done, &listener,
        [&saved](const QString& path) { saved = path; });
    const DialogWatch watch;
    QTest::keyClick(code(), Qt::Key_Return);
    QCOMPARE(watch.title(), u"Зберегти для Moodle"_s);
    QVERIFY2(watch.chosen().endsWith(u"/Варіанти. Теплова рівновага. Код 31.xml"_s),
        qPrintable(watch.chosen()));
    QVERIFY(saved.isEmpty());
    QVERIFY(dialog()->isVisible());
    QCOMPARE(code()->text(), u"31"_s);
    QCOMPARE(in<QComboBox>("VariantsTopic")->currentIndex(), 6);
    QCOMPARE(boxes.boxes().size(), 0);
    dialog()->close();
}

void VariantsTest::moodleNameGetsItsExtension()
{
    // A name typed without .xml is saved with it, and the save is said and shown.
    QTemporaryDir folder;
    const uitest::BoxWatch boxes;
    dialog()->ask(VariantsDialog::Output::Moodle, 6);
    code()->setText(u"31"_s);
    QString saved;
    QString sentence;
    const QObject listener; // ends with the test, and the connection with it
    connect(dialog(), &VariantsDialog::done, &listener,
        [&saved, &sentence](const QString& path, const QString& said) {
            saved = path;
            sentence = said;
        });
    QTimer answer;
    connect(&answer, &QTimer::timeout, [&answer, &folder] {
        if (auto* files = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            answer.stop();
            files->findChild<QLineEdit*>(u"fileNameEdit"_s)
                ->setText(folder.filePath(u"variants"_s));
            static_cast<QDialog*>(files)->accept(); // as its «Зберегти» does
        }
    });
    answer.start(20);
    QTest::keyClick(code(), Qt::Key_Return);
    const QString file = folder.filePath(u"variants.xml"_s);
    QCOMPARE(saved, file);
    QVERIFY(QFileInfo(file).isFile());
    QVERIFY(!QFileInfo::exists(folder.filePath(u"variants"_s)));
    QCOMPARE(sentence, u"Збережено: %1"_s.arg(QDir::toNativeSeparators(file)));
    QVERIFY(!dialog()->isVisible());
    QCOMPARE(boxes.boxes().size(), 0);
}

void VariantsTest::aPageForEachVariantAndTheKey_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<int>("tasks");
    QTest::addColumn<int>("variants");
    QTest::newRow("all, 10 × 6") << u"all"_s << 10 << 6;
    QTest::newRow("fuel, 10 × 5") << u"fuel"_s << 10 << 5;
    QTest::newRow("efficiency, 5 × 2") << u"efficiency"_s << 5 << 2;
    QTest::newRow("two-bodies, 10 × 3") << u"two-bodies"_s << 10 << 3;
    // The largest keys: four pages of ten variants each.
    QTest::newRow("all, 10 × 40") << u"all"_s << 10 << 40;
    QTest::newRow("balance, 10 × 40") << u"balance"_s << 10 << 40;
    QTest::newRow("efficiency, 10 × 31") << u"efficiency"_s << 10 << 31;
}

void VariantsTest::aPageForEachVariantAndTheKey()
{
    // Each variant on a page of its own, «Варіант N» with the lines for a name and a class at
    // its top and its tasks numbered, nothing of another variant on it; then the key with every
    // variant's answers and the code.
    const QString pdftotext = QStandardPaths::findExecutable(u"pdftotext"_s);
    if (pdftotext.isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    QFETCH(QString, option);
    QFETCH(int, tasks);
    QFETCH(int, variants);
    const physics::ClassVariants made = physics::MakeVariants(
        *physics::FindTopic(option.toLatin1().constData()), tasks, variants, 555);
    QTemporaryDir folder;
    const QString file = folder.filePath(u"variants.pdf"_s);
    QCOMPARE(variants::SavePdf(made, file), QString());
    QStringList pages = pagesOf(pdftotext, file);
    QVERIFY(pages.size() > variants);
    for (int at = 0; at < variants; ++at) {
        const QString page = pages[at].trimmed();
        QVERIFY2(page.startsWith(u"Варіант %1\n"_s.arg(at + 1)), qPrintable(page.left(80)));
        QVERIFY(page.contains(u"Прізвище, ім'я"_s) && page.contains(u"Клас"_s));
        QVERIFY2(page.contains(u"%1. "_s.arg(tasks)), qPrintable(page));
        QVERIFY(!page.contains(u"Відповіді"_s));
    }
    // The key: a grid for each ten variants, a page each, every variant's answers on its page
    // (none split across pages), the points, the 12-point scale and the code.
    const qsizetype keyPages = (variants + 9) / 10;
    QCOMPARE(pages.size() - variants, keyPages);
    int most = 0;
    for (const physics::PracticeTask& task : made.variants.front())
        most += physics::PointsOf(task);
    for (qsizetype page = 0; page < keyPages; ++page) {
        const QString key = pages[variants + page].simplified();
        QVERIFY2(key.startsWith(u"Відповіді"_s), qPrintable(key.left(80)));
        QCOMPARE(key.contains(u"Код варіантів: 555."_s), page == 0);
        // The scale, however its line breaks.
        const auto squeezed
            = [](QString text) { return text.remove(QRegularExpression(u"\\s"_s)); };
        QVERIFY(squeezed(key).contains(squeezed(fromUtf8(physics::MarkScale(most)))));
        for (int at = int(page) * 10; at < std::min(variants, int(page) * 10 + 10); ++at)
            for (const physics::PracticeTask& task : made.variants[std::size_t(at)]) {
                const QString answer
                    = fromUtf8(physics::TextbookNumber(
                                   physics::page::Answered(task.answer, task.sought).number))
                          .simplified();
                QVERIFY2(key.contains(answer), qPrintable(answer));
                for (const physics::PartValue& part : physics::PartValues(task))
                    QVERIFY(key.contains(
                        fromUtf8(physics::TextbookNumber(part.value.number)).simplified()));
            }
    }
}

TALMERA_UI_TEST_MAIN(VariantsTest)
#include "tst_variants.moc"

// SPDX-License-Identifier: MIT
// Printing: Qt's printer support loaded at the first print and not before, the print module
// looked for again after it could not be loaded, the file chosen in the print dialog, and every
// way writing a PDF file can fail: a folder that cannot be written, a device, a FIFO nobody
// reads, a disk that fills up, a stale file left from before.
#include "uitest.h"

#include "controls/widgets.h"
#include "printing/printing.h"
#include "windows/solution_window.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextDocument>

#include <condition_variable>
#include <csignal>
#include <mutex>
#include <thread>

#ifndef Q_OS_WIN
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;

namespace {

// Whether Qt's printer support is in the process.
bool printerSupportLoaded()
{
    QFile maps(u"/proc/self/maps"_s);
    if (!maps.open(QIODevice::ReadOnly))
        QTest::qSkip("/proc/self/maps cannot be read", __FILE__, __LINE__);
    return maps.readAll().contains("libQt6PrintSupport");
}

SolutionWindow* solutionWindow()
{
    return qobject_cast<SolutionWindow*>(uitest::windows().window(Window::Solution));
}

QPushButton* printButton() { return solutionWindow()->findChild<QPushButton*>(u"PrintButton"_s); }

// A wait that no timer can break (an open() that does not return) ends the test with a failure
// after a minute, instead of keeping it until the test runner gives up.
class HangGuard {
public:
    explicit HangGuard(const char* what)
        : thread_([this, what] {
            std::unique_lock lock(mutex_);
            if (!ended_.wait_for(lock, std::chrono::seconds(60), [this] { return done_; }))
                qFatal("still waiting after a minute: %s", what);
        })
    {
    }
    ~HangGuard()
    {
        {
            const std::lock_guard lock(mutex_);
            done_ = true;
        }
        ended_.notify_one();
        thread_.join();
    }

private:
    std::mutex mutex_;
    std::condition_variable ended_;
    bool done_ = false;
    std::thread thread_;
};

// Answers the print dialog when it shows: the printer "to a PDF file" (the list's last) with the
// file given, and OK; or Cancel where no file is given.
class DialogAnswer {
public:
    explicit DialogAnswer(const QString& file = {})
    {
        QObject::connect(&poll_, &QTimer::timeout, [this, file] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            auto* printers = dialog ? dialog->findChild<QComboBox*>(u"printers"_s) : nullptr;
            if (!printers)
                return;
            ++shown_;
            parent_ = dialog->parentWidget();
            // Still open after its answer: it refused the file itself; the print is given up.
            if (file.isEmpty() || shown_ > 1) {
                dialog->reject();
                return;
            }
            printers->setCurrentIndex(printers->count() - 1);
            auto* name = dialog->findChild<QLineEdit*>(u"filename"_s);
            QVERIFY(name && name->isEnabled());
            name->setText(file);
            dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        });
        poll_.start(20);
    }
    int shown() const { return shown_; }
    QWidget* parent() const { return parent_; }

private:
    QTimer poll_;
    int shown_ = 0;
    QWidget* parent_ = nullptr;
};

// A page with words on it, as the solution window lays it out.
void layOutPage(QTextDocument& page)
{
    page.setPlainText(u"Дано:\nm = 2 кг\nВідповідь: Q = 672 000 Дж."_s);
}

// The words of a PDF file, where pdftotext (poppler-utils) is installed; null where it is not.
QString wordsOf(const QString& file)
{
    const QString pdftotext = QStandardPaths::findExecutable(u"pdftotext"_s);
    if (pdftotext.isEmpty())
        return {};
    QProcess reader;
    reader.start(pdftotext, { u"-enc"_s, u"UTF-8"_s, file, u"-"_s });
    reader.waitForFinished(30000);
    return QString::fromUtf8(reader.readAllStandardOutput());
}

// The file is a PDF of the page: it starts as one, and holds the answer where its words can be
// read.
void verifyPdfOfPage(const QString& file)
{
    QFile saved(file);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QVERIFY(saved.read(5) == "%PDF-");
    const QString words = wordsOf(file);
    QVERIFY2(words.isNull() || words.contains(u"Відповідь: Q = 672"_s), qPrintable(words));
}

#ifndef Q_OS_WIN
// A folder that nobody may make files in, root included (the kernel's own); empty where the
// system has none.
QString unwritableFolder()
{
    return QFileInfo(u"/sys/kernel"_s).isDir() ? u"/sys/kernel"_s : QString();
}
#endif

} // namespace

class PrintingTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void printerSupportIsNotLoadedAtStart();
    void failedLoadIsTriedAgain();
    void moduleFolders();
    void dialogSavesTheFileOrSaysWhy_data();
    void dialogSavesTheFileOrSaysWhy();
    void pdfFileWrittenWholeOrNotAtAll_data();
    void pdfFileWrittenWholeOrNotAtAll();
};

void PrintingTest::initTestCase()
{
    // The worked solution of 2 kg of water heated from 20 °C to 100 °C.
    controls::Form* solver = uitest::form(u"Form4"_s);
    solver->open();
    solver->findChild<QComboBox*>(u"ComboBox1"_s)->setCurrentIndex(3);
    solver->findChild<QLineEdit*>(u"Edit1"_s)->setText(u"2"_s);
    solver->findChild<QLineEdit*>(u"Edit4"_s)->setText(u"20"_s);
    solver->findChild<QLineEdit*>(u"Edit5"_s)->setText(u"100"_s);
    uitest::click(solver->findChild<controls::PictureButton*>(u"SpeedButton1"_s));
    uitest::click(solver->findChild<controls::PictureButton*>(u"SolutionButton"_s));
    QVERIFY(solutionWindow() && solutionWindow()->isVisible());
}

void PrintingTest::printerSupportIsNotLoadedAtStart()
{
    // Every window is built and the solution window is open: nothing has printed yet.
    QVERIFY(uitest::windows().complete());
    QVERIFY(!printerSupportLoaded());
}

void PrintingTest::failedLoadIsTriedAgain()
{
    if (uitest::systemPrintDialog())
        QSKIP("Windows shows its own print dialog, which a test can neither read nor close");
    // No module where the program looks: printing says so, and loads nothing.
    const QStringList folders = QCoreApplication::libraryPaths();
    QCoreApplication::setLibraryPaths({});
    {
        const uitest::BoxWatch watch;
        const DialogAnswer cancel;
        uitest::click(printButton());
        QCOMPARE(watch.boxes().size(), 1);
        QCOMPARE(watch.boxes().front().text,
            u"Друк недоступний: не знайдено модуль друку "_s + printing::ModuleName() + u'.');
        QCOMPARE(watch.boxes().front().parent, u"Solution"_s);
        QCOMPARE(cancel.shown(), 0);
    }
    QVERIFY(!printerSupportLoaded());
    // The module is there again: the next print finds it and shows the dialog.
    QCoreApplication::setLibraryPaths(folders);
    const uitest::BoxWatch watch;
    const DialogAnswer cancel;
    uitest::click(printButton());
    QCOMPARE(cancel.shown(), 1);
    QCOMPARE(cancel.parent(), solutionWindow());
    QVERIFY(watch.boxes().isEmpty());
    QVERIFY(printerSupportLoaded());
}

void PrintingTest::moduleFolders()
{
    // Installed: bin/talmera finds lib/talmera/modules beside bin, with no search path in the
    // program; the Windows program has the module beside it, and so does a build.
#ifdef Q_OS_WIN
    QCOMPARE(printing::ModuleFolders(u"C:/Talmera"_s).first(), u"C:/Talmera"_s);
#else
    QCOMPARE(printing::ModuleFolders(u"/usr/bin"_s).first(), u"/usr/lib/talmera/modules"_s);
    QCOMPARE(printing::ModuleFolders(u"/opt/talmera/bin"_s).first(),
        u"/opt/talmera/lib/talmera/modules"_s);
#endif
    QVERIFY(
        printing::ModuleFolders(u"/usr/bin"_s).contains(QCoreApplication::applicationDirPath()));
}

void PrintingTest::dialogSavesTheFileOrSaysWhy_data()
{
    QTest::addColumn<QString>("file"); // "%1" is a fresh temporary folder
    QTest::addColumn<QString>("reason"); // after «Не вдалося зберегти файл «…»: »; empty: saved
    QTest::newRow("a new file") << u"%1/solution.pdf"_s << QString();
    QTest::newRow("a folder that does not exist")
        << u"%1/nowhere/solution.pdf"_s << u"такої теки немає"_s;
#ifndef Q_OS_WIN
    QTest::newRow("a FIFO nobody reads")
        << u"%1/pipe.pdf"_s << u"це канал (FIFO), а не звичайний файл"_s;
    QTest::newRow("a device that is always full")
        << u"/dev/full"_s << u"це пристрій, а не звичайний файл"_s;
    if (const QString folder = unwritableFolder(); !folder.isEmpty())
        QTest::newRow("a folder nobody may write into")
            << folder + u"/solution.pdf"_s << u"немає дозволу писати туди"_s;
    if (geteuid() != 0)
        QTest::newRow("a folder the user may not write into")
            << u"%1/closed/solution.pdf"_s << u"немає дозволу писати туди"_s;
#endif
    // The dialog itself refuses a folder, and asks for a file's name.
    QTest::newRow("a folder") << u"%1"_s << u"— це тека. Оберіть назву файлу."_s;
}

void PrintingTest::dialogSavesTheFileOrSaysWhy()
{
    if (uitest::systemPrintDialog())
        QSKIP("Windows shows its own print dialog, which a test can neither read nor close");
    QFETCH(QString, file);
    QFETCH(QString, reason);
    QTemporaryDir folder;
    file = file.arg(folder.path());
#ifndef Q_OS_WIN
    mkfifo(QFile::encodeName(folder.filePath(u"pipe.pdf"_s)).constData(), 0600);
    QDir(folder.path()).mkdir(u"closed"_s);
    QFile::setPermissions(folder.filePath(u"closed"_s), QFile::ReadOwner | QFile::ExeOwner);
#endif

    const HangGuard guard("printing into a FIFO");
    const uitest::BoxWatch watch;
    const DialogAnswer answer(file);
    uitest::click(printButton());
    if (reason.isEmpty()) {
        QCOMPARE(answer.shown(), 1);
        QVERIFY(watch.boxes().isEmpty());
        verifyPdfOfPage(file);
        return;
    }
    QCOMPARE(watch.boxes().size(), 1);
    if (reason.startsWith(u'—')) {
        QCOMPARE(answer.shown(), 2); // the dialog stayed, and was then cancelled
        QCOMPARE(
            watch.boxes().front().text, u"«%1» %2"_s.arg(QDir::toNativeSeparators(file), reason));
        return;
    }
    QCOMPARE(answer.shown(), 1);
    QCOMPARE(watch.boxes().front().text,
        u"Не вдалося зберегти файл «%1»: %2."_s.arg(QDir::toNativeSeparators(file), reason));
    QCOMPARE(watch.boxes().front().parent, u"Solution"_s);
    // Nothing half-written is left behind.
    QVERIFY(!QFileInfo(file).isFile());
}

void PrintingTest::pdfFileWrittenWholeOrNotAtAll_data()
{
    QTest::addColumn<QString>("file"); // "%1" is a fresh temporary folder
    QTest::addColumn<bool>("stale"); // a file of that name from before
    QTest::addColumn<bool>("filling"); // the disk fills up after the first kilobyte
    QTest::addColumn<QString>("reason"); // empty: written
    QTest::newRow("a new file") << u"%1/sheet.pdf"_s << false << false << QString();
    QTest::newRow("a stale file replaced") << u"%1/sheet.pdf"_s << true << false << QString();
    QTest::newRow("a folder") << u"%1"_s << false << false << u"це тека, а не файл"_s;
#ifdef Q_OS_WIN
    QTest::newRow("a device") << u"NUL"_s << false << false
                              << u"це пристрій, а не звичайний файл"_s;
    QTest::newRow("a folder that does not exist")
        << u"%1/nowhere/sheet.pdf"_s << false << false << u"такої теки немає"_s;
#else
    QTest::newRow("the disk fills up")
        << u"%1/sheet.pdf"_s << false << true << u"файл більший, ніж можна записати"_s;
    QTest::newRow("the disk fills up over a stale file")
        << u"%1/sheet.pdf"_s << true << true << u"файл більший, ніж можна записати"_s;
    QTest::newRow("a device that is always full")
        << u"/dev/full"_s << false << false << u"це пристрій, а не звичайний файл"_s;
    QTest::newRow("a FIFO nobody reads")
        << u"%1/pipe.pdf"_s << false << false << u"це канал (FIFO), а не звичайний файл"_s;
#endif
}

void PrintingTest::pdfFileWrittenWholeOrNotAtAll()
{
    QFETCH(QString, file);
    QFETCH(bool, stale);
    QFETCH(bool, filling);
    QFETCH(QString, reason);
    QTemporaryDir folder;
    file = file.arg(folder.path());
#ifndef Q_OS_WIN
    mkfifo(QFile::encodeName(folder.filePath(u"pipe.pdf"_s)).constData(), 0600);
#endif
    if (stale) {
        QFile old(file);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("a stale file, not a PDF");
    }
    QTextDocument page;
    layOutPage(page);

    const HangGuard guard("writing a PDF file");
    // A disk that fills up: no file may grow past a kilobyte (and the signal that would end
    // the process is ignored, so that the write fails instead).
#ifdef Q_OS_WIN
    const QString failure = printing::SavePdf(page, file);
#else
    rlimit before {};
    getrlimit(RLIMIT_FSIZE, &before);
    if (filling) {
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = before;
        small.rlim_cur = 1024;
        setrlimit(RLIMIT_FSIZE, &small);
    }
    const QString failure = printing::SavePdf(page, file);
    setrlimit(RLIMIT_FSIZE, &before);
#endif

    if (reason.isEmpty()) {
        QCOMPARE(failure, QString());
        verifyPdfOfPage(file);
        return;
    }
    QCOMPARE(failure,
        u"Не вдалося зберегти файл «%1»: %2"_s.arg(QDir::toNativeSeparators(file), reason));
    if (!filling)
        QVERIFY(!printing::WritePdf(page, file));
    // A broken file, stale or new, is not left to pass for the page.
    if (filling)
        QVERIFY(!QFileInfo::exists(file));
}

TALMERA_UI_TEST_MAIN(PrintingTest)
#include "tst_printing.moc"

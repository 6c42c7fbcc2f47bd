// SPDX-License-Identifier: MIT
// Printing: Qt's printer support loaded at the first print and not before, the print module
// looked for again after it could not be loaded, the file chosen in the print dialog, and every
// way writing a PDF file can fail: a folder that cannot be written, a device, a FIFO nobody
// reads, a disk that fills up, a stale file left from before.
#include "uitest.h"

#include "controls/widgets.h"
#include "printing/printing.h"
#include "printing/qt_ukrainian.h"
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

#include <QDir>

#include <cerrno>
#include <condition_variable>
#include <csignal>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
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

// How the disk fails in a test when the file is written: not at all, full, a fault of its own,
// or (POSIX) after the first kilobyte at the size limit a user may set (ulimit -f), whose
// signal is left to end the process as it would: the writer must keep it from doing so.
enum class Fault { None, Full, Broken, Limit };

// The disk fails as asked for as long as it lives.
class FaultyDisk {
public:
    explicit FaultyDisk(Fault fault)
    {
#ifdef Q_OS_WIN
        failWith = fault == Fault::Full ? ERROR_DISK_FULL : ERROR_WRITE_FAULT;
#else
        failWith = fault == Fault::Full ? ENOSPC : EIO;
        getrlimit(RLIMIT_FSIZE, &before_);
        if (fault == Fault::Limit) {
            rlimit small = before_;
            small.rlim_cur = 1024;
            setrlimit(RLIMIT_FSIZE, &small);
            return;
        }
#endif
        if (fault != Fault::None)
            printing::SetWriteFault([](qint64) { return failWith; });
    }
    ~FaultyDisk()
    {
        printing::SetWriteFault(nullptr);
#ifndef Q_OS_WIN
        setrlimit(RLIMIT_FSIZE, &before_);
#endif
    }
    FaultyDisk(const FaultyDisk&) = delete;
    FaultyDisk& operator=(const FaultyDisk&) = delete;

private:
    static inline int failWith = 0;
#ifndef Q_OS_WIN
    rlimit before_ {};
#endif
};

#ifndef Q_OS_WIN
// The piece before which a forked writer is killed.
int killAtPiece = 0;
#endif

bool writeBytes(const QString& file, const QByteArray& bytes)
{
    QFile out(file);
    return out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size();
}

QByteArray readBytes(const QString& file)
{
    QFile in(file);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

#ifndef Q_OS_WIN
// A Unix socket bound at `path`, closed again: the name stays a socket.
bool makeSocket(const QString& path)
{
    const int descriptor = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    if (descriptor < 0 || std::size_t(name.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, name.constData(), std::size_t(name.size()));
    const bool bound
        = ::bind(descriptor, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(descriptor);
    return bound;
}
#endif

} // namespace

Q_DECLARE_METATYPE(Fault)

class PrintingTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void printerSupportIsNotLoadedAtStart();
    void failedLoadIsTriedAgain();
    void moduleFolders();
    void dialogSavesTheFileOrSaysWhy_data();
    void dialogSavesTheFileOrSaysWhy();
    void savedSaysThePages_data();
    void savedSaysThePages();
    void qtDialogsInUkrainianWhileOpen();
    void pdfFileWrittenWholeOrNotAtAll_data();
    void pdfFileWrittenWholeOrNotAtAll();
    void killedWriterLeavesTheOldFile_data();
    void killedWriterLeavesTheOldFile();
    void writersAtOnceLeaveOneWholeFile();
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
        // Said and shown: the file and its one page.
        QCOMPARE(solutionWindow()->status(),
            u"Збережено: %1, 1 сторінка."_s.arg(QDir::toNativeSeparators(file)));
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

void PrintingTest::savedSaysThePages_data()
{
    QTest::addColumn<int>("pages");
    QTest::addColumn<QString>("said");
    QTest::newRow("none counted") << 0 << u"Збережено: F"_s;
    QTest::newRow("1") << 1 << u"Збережено: F, 1 сторінка"_s;
    QTest::newRow("3") << 3 << u"Збережено: F, 3 сторінки"_s;
    QTest::newRow("5") << 5 << u"Збережено: F, 5 сторінок"_s;
    QTest::newRow("11") << 11 << u"Збережено: F, 11 сторінок"_s;
    QTest::newRow("12") << 12 << u"Збережено: F, 12 сторінок"_s;
    QTest::newRow("21") << 21 << u"Збережено: F, 21 сторінка"_s;
    QTest::newRow("24") << 24 << u"Збережено: F, 24 сторінки"_s;
    QTest::newRow("31") << 31 << u"Збережено: F, 31 сторінка"_s;
    QTest::newRow("111") << 111 << u"Збережено: F, 111 сторінок"_s;
}

void PrintingTest::savedSaysThePages()
{
    QFETCH(int, pages);
    QFETCH(QString, said);
    QCOMPARE(printing::Saved(u"F"_s, pages), said);
}

void PrintingTest::qtDialogsInUkrainianWhileOpen()
{
    // While Qt's dialog is open, it speaks Ukrainian: the words Qt 6.4.2's translation lacks
    // too (the file dialog's «Тека»); afterwards the program's own boxes keep their words.
    const auto folder
        = [] { return QCoreApplication::translate("QAbstractFileIconProvider", "Folder"); };
    QCOMPARE(folder(), u"Folder"_s);
    {
        const printing::QtInUkrainian ukrainian;
        QCOMPARE(folder(), u"Тека"_s);
        if (ukrainian.qtTranslated())
            QCOMPARE(QCoreApplication::translate("QFileDialog", "New Folder"), u"Нова тека"_s);
        // Words Qt's translation has are Qt's.
        QCOMPARE(printing::QtInUkrainian::missing("QFileDialog", "New Folder"), QString());
    }
    QCOMPARE(folder(), u"Folder"_s);
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), u"Cancel"_s);
}

void PrintingTest::pdfFileWrittenWholeOrNotAtAll_data()
{
    QTest::addColumn<QString>("file"); // "%1" is a fresh temporary folder
    QTest::addColumn<bool>("stale"); // a file of that name from before
    QTest::addColumn<Fault>("fault"); // how the disk fails
    QTest::addColumn<QString>("reason"); // empty: written
    const QString unchanged = u"; файл, що був, лишився без змін"_s;
    QTest::newRow("a new file") << u"%1/sheet.pdf"_s << false << Fault::None << QString();
    QTest::newRow("a stale file replaced") << u"%1/sheet.pdf"_s << true << Fault::None << QString();
    QTest::newRow("a folder") << u"%1"_s << false << Fault::None << u"це тека, а не файл"_s;
    QTest::newRow("the disk fills up")
        << u"%1/sheet.pdf"_s << false << Fault::Full << u"на диску немає місця"_s;
    QTest::newRow("the disk fills up over a stale file")
        << u"%1/sheet.pdf"_s << true << Fault::Full << u"на диску немає місця"_s + unchanged;
    QTest::newRow("the disk fails over a stale file")
        << u"%1/sheet.pdf"_s << true << Fault::Broken
        << u"диск не прочитав чи не записав даних"_s + unchanged;
#ifdef Q_OS_WIN
    QTest::newRow("a device") << u"NUL"_s << false << Fault::None
                              << u"це пристрій, а не звичайний файл"_s;
    QTest::newRow("a folder that does not exist")
        << u"%1/nowhere/sheet.pdf"_s << false << Fault::None << u"такої теки немає"_s;
#else
    QTest::newRow("the size limit")
        << u"%1/sheet.pdf"_s << false << Fault::Limit << u"файл більший, ніж можна записати"_s;
    QTest::newRow("the size limit over a stale file")
        << u"%1/sheet.pdf"_s << true << Fault::Limit
        << u"файл більший, ніж можна записати"_s + unchanged;
    QTest::newRow("a link to a stale file")
        << u"%1/link.pdf"_s << false << Fault::None << QString();
    QTest::newRow("a link to nothing")
        << u"%1/nowhere.pdf"_s << false << Fault::None << u"це посилання на файл, якого немає"_s;
    QTest::newRow("a device that is always full")
        << u"/dev/full"_s << false << Fault::None << u"це пристрій, а не звичайний файл"_s;
    QTest::newRow("a FIFO nobody reads")
        << u"%1/pipe.pdf"_s << false << Fault::None << u"це канал (FIFO), а не звичайний файл"_s;
    QTest::newRow("a socket") << u"%1/socket.pdf"_s << false << Fault::None
                              << u"це сокет, а не звичайний файл"_s;
#endif
}

void PrintingTest::pdfFileWrittenWholeOrNotAtAll()
{
    QFETCH(QString, file);
    QFETCH(bool, stale);
    QFETCH(Fault, fault);
    QFETCH(QString, reason);
    QTemporaryDir folder;
    if (file.contains(u"%1"_s))
        file = file.arg(folder.path());
    const QByteArray staleBytes = "a stale file, not a PDF";
#ifndef Q_OS_WIN
    mkfifo(QFile::encodeName(folder.filePath(u"pipe.pdf"_s)).constData(), 0600);
    QVERIFY(makeSocket(folder.filePath(u"socket.pdf"_s)));
    QVERIFY(QFile::link(folder.filePath(u"stale.pdf"_s), folder.filePath(u"link.pdf"_s)));
    QVERIFY(QFile::link(folder.filePath(u"gone.pdf"_s), folder.filePath(u"nowhere.pdf"_s)));
    QVERIFY(writeBytes(folder.filePath(u"stale.pdf"_s), staleBytes));
#endif
    if (stale)
        QVERIFY(writeBytes(file, staleBytes));
    const QStringList before
        = QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System);
    QTextDocument page;
    layOutPage(page);

    const HangGuard guard("writing a PDF file");
    const FaultyDisk disk(fault);
    const QString failure = printing::SavePdf(page, file);

    // No file of the writer's own is left beside it: the folder holds what it held, and the
    // new file where one was written.
    QStringList after = before;
    const QString name = QFileInfo(file).fileName();
    if (reason.isEmpty() && QFileInfo(file).absolutePath() == folder.path()
        && !after.contains(name))
        after << name;
    after.sort();
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System), after);
    if (reason.isEmpty()) {
        QCOMPARE(failure, QString());
        verifyPdfOfPage(file);
        // A link is followed, and stays a link.
        if (file.endsWith(u"link.pdf"_s)) {
            QVERIFY(QFileInfo(file).isSymLink());
            verifyPdfOfPage(folder.filePath(u"stale.pdf"_s));
        }
        return;
    }
    QCOMPARE(failure, printing::SaveFailure(file, reason));
    // What was there is as it was: the stale file, or nothing.
    if (stale)
        QCOMPARE(readBytes(file), staleBytes);
    else if (fault != Fault::None)
        QVERIFY(!QFileInfo::exists(file));
}

void PrintingTest::killedWriterLeavesTheOldFile_data()
{
    QTest::addColumn<int>("piece"); // the piece of the file before which the writer is killed
    QTest::newRow("before the first piece") << 0;
    QTest::newRow("after the first piece") << 1;
    QTest::newRow("before the last piece") << 15;
}

void PrintingTest::killedWriterLeavesTheOldFile()
{
#ifdef Q_OS_WIN
    QSKIP("a process is killed half-way only where it can be forked");
#else
    QFETCH(int, piece);
    QTemporaryDir folder;
    const QString file = folder.filePath(u"variants.xml"_s);
    const QByteArray old(100000, 'o');
    QVERIFY(writeBytes(file, old));
    killAtPiece = piece;
    const pid_t child = fork();
    if (child == 0) {
        printing::SetWriteFault([](qint64 written) {
            if (written >= killAtPiece * 16 * 1024)
                ::kill(::getpid(), SIGKILL);
            return 0;
        });
        printing::WriteFile(file, QByteArray(256 * 1024, 'n'));
        std::_Exit(0);
    }
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    QCOMPARE(readBytes(file), old);
#endif
}

void PrintingTest::writersAtOnceLeaveOneWholeFile()
{
#ifdef Q_OS_WIN
    QSKIP("writers at once are started where the process can be forked");
#else
    QTemporaryDir folder;
    const QString file = folder.filePath(u"variants.xml"_s);
    constexpr int writers = 8;
    // Each writer's file is its own letter, 200 KB of it, and the later ones shorter.
    const auto bytesOf
        = [](int writer) { return QByteArray(200 * 1024 - writer * 3000, char('a' + writer)); };
    for (int round = 0; round < 20; ++round) {
        std::vector<pid_t> children;
        for (int writer = 0; writer < writers; ++writer) {
            const pid_t child = fork();
            if (child == 0)
                std::_Exit(printing::WriteFile(file, bytesOf(writer)).isEmpty() ? 0 : 1);
            children.push_back(child);
        }
        for (const pid_t child : children) {
            int status = 0;
            QCOMPARE(::waitpid(child, &status, 0), child);
            QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        }
        const QByteArray written = readBytes(file);
        QVERIFY(!written.isEmpty());
        QCOMPARE(written, bytesOf(written.front() - 'a'));
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
            QStringList { u"variants.xml"_s });
    }
#endif
}

TALMERA_UI_TEST_MAIN(PrintingTest)
#include "tst_printing.moc"

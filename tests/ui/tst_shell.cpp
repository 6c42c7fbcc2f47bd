// SPDX-License-Identifier: MIT
// The window set: start-up, open and close, first placement, the main window's buttons and
// menu, and the error box.
#include "uitest.h"

#include "controls/design.h"
#include "controls/style.h"
#include "controls/widgets.h"
#include "windows/main_window.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSet>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <utility>

using namespace Qt::StringLiterals;

using controls::Form;

namespace {
Form* mainWindow() { return uitest::windows().window(Window::Main); }

QStringList visibleWindows()
{
    QStringList names;
    for (Form* form : uitest::windows().built()) {
        if (form->isVisible())
            names << form->objectName();
    }
    return names;
}

// Runs `seen` at each event of a type, before the event is handled.
class EventWatch : public QObject {
public:
    EventWatch(QEvent::Type type, std::function<void()> seen)
        : type_(type)
        , seen_(std::move(seen))
    {
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == type_)
            seen_();
        return QObject::eventFilter(watched, event);
    }

private:
    QEvent::Type type_;
    std::function<void()> seen_;
};

// Runs the event loop as the program does, but gives up after a few seconds instead of
// hanging; returns whether the loop ended by itself.
bool runEnds(const std::function<void()>& action)
{
    bool timedOut = false;
    QTimer::singleShot(0, action);
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [&] {
        timedOut = true;
        QCoreApplication::quit();
    });
    watchdog.start(5000);
    Application::exec();
    // The main window is needed again by the tests that follow.
    mainWindow()->show();
    return !timedOut;
}
} // namespace

class ShellTest : public QObject {
    Q_OBJECT
private slots:
    void startUp();
    void hiddenWindowsComeAfterTheFirstPaint();
    void aClickFindsEveryWindowBuilt();
    void everyWindowIsBuilt();
    void aTableNamingNoControlStopsTheWindow();
    void icon_data();
    void icon();
    void frames_data();
    void frames();
    void titleFromFileName_data();
    void titleFromFileName();
    void openTwiceGivesOneWindowInFront();
    void movedWindowComesBackWhereItWas();
    void centredOnlyAtFirstShowing();
    void centring_data();
    void centring();
    void fixedPlaces_data();
    void fixedPlaces();
    void fitInto_data();
    void fitInto();
    void aWindowLargerThanTheScreenStartsInIt();
    void aMinimisedWindowComesBackOnOpening();
    void typedTextSurvivesHiding();
    void menuCommands_data();
    void menuCommands();
    void menuLayoutIsTheMenu();
    void continueButtonAndRunCommand();
    void runCommandByKeys();
    void closingMainWindowEndsProgram_data();
    void closingMainWindowEndsProgram();
};

void ShellTest::startUp()
{
    QStringList order;
    for (Form* form : uitest::windows().built())
        order << form->objectName();
    const QStringList expected { u"Form1"_s, u"Form2"_s, u"Form4"_s, u"Form5"_s, u"Form6"_s,
        u"Form7"_s, u"Form8"_s, u"Form3"_s, u"Form9"_s, u"Form10"_s, u"Form11"_s, u"Form12"_s,
        u"Form13"_s, u"Form14"_s, u"Form15"_s, u"Form16"_s, u"Form17"_s, u"Form18"_s, u"Form19"_s,
        u"Form20"_s, u"Form21"_s };
    QCOMPARE(order, expected);
    // The main window alone is visible.
    QCOMPARE(visibleWindows(), QStringList { u"Form1"_s });
    const QWidgetList all = QApplication::topLevelWidgets();
    QCOMPARE(std::count_if(all.begin(), all.end(),
                 [](QWidget* widget) { return qobject_cast<Form*>(widget) != nullptr; }),
        21);
}

void ShellTest::hiddenWindowsComeAfterTheFirstPaint()
{
    // A second start of the program beside the running one, watched step by step.
    WindowSet fresh;
    QCOMPARE(fresh.built().size(), 1);
    bool builtAtPaint = true;
    EventWatch watch(QEvent::Paint, [&] { builtAtPaint = fresh.built().size() > 1; });
    fresh.window(Window::Main)->client()->installEventFilter(&watch);
    fresh.start();
    QVERIFY(fresh.window(Window::Main)->isVisible());
    QCOMPARE(fresh.built().size(), 1);
    QTRY_VERIFY(fresh.complete());
    QVERIFY(!builtAtPaint); // the main window was painted before the others were built
    QCOMPARE(fresh.built().size(), 21);
    for (Form* form : fresh.built())
        QCOMPARE(form->isVisible(), form == fresh.window(Window::Main));
}

void ShellTest::aClickFindsEveryWindowBuilt()
{
    WindowSet fresh;
    fresh.start();
    QVERIFY(!fresh.complete());
    // A click on the main window before anything was painted: the windows are there before
    // the click is handled.
    QWidget* target = fresh.window(Window::Main)->client();
    bool completeWhenClicked = false;
    EventWatch watch(QEvent::MouseButtonPress, [&] { completeWhenClicked = fresh.complete(); });
    target->installEventFilter(&watch);
    QTest::mousePress(target, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(target, Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(completeWhenClicked);
    QCOMPARE(fresh.built().size(), 21);
}

void ShellTest::everyWindowIsBuilt()
{
    // The windows beyond the design are built when first opened: each of them builds from its
    // tables too.
    WindowSet fresh;
    for (int which = 0; which < WindowCount; ++which) {
        fresh.open(Window(which));
        QVERIFY(fresh.window(Window(which)));
        fresh.window(Window(which))->hide();
    }
    QCOMPARE(fresh.built().size(), WindowCount);
}

void ShellTest::aTableNamingNoControlStopsTheWindow()
{
    // A fault in a window's tables stops the window being built, in every kind of build, with
    // the name that is missing; nothing goes on with a null control.
    using controls::Control;
    using controls::Kind;
    const controls::FormDesign design { "Broken", "Зламане", controls::Frame::Tool, { 100, 100 },
        std::nullopt, controls::colour::SkyBlue };
    Form form(design);
    const Control rows[] = {
        controls::as(1, { Kind::Edit, "Edit1", 0, 0, 50, 20 }),
    };
    const controls::Built built = controls::build(form, rows);
    QCOMPARE(built.get<controls::Edit>(1), form.control<controls::Edit>("Edit1"));
    QVERIFY_THROWS_EXCEPTION(std::logic_error, form.control<controls::Edit>("Edit2"));
    // A control of another kind than the table says is as much a fault.
    QVERIFY_THROWS_EXCEPTION(std::logic_error, form.control<controls::Label>("Edit1"));
    QVERIFY_THROWS_EXCEPTION(std::logic_error, built.get<controls::Label>(1));
    QVERIFY_THROWS_EXCEPTION(std::logic_error, built.get<controls::Edit>(2));
    const Control onNoPanel[] = { { Kind::Label, "Label1", 0, 0, 10, 10, "x",
        controls::style::normal, nullptr, std::nullopt, "Panel9" } };
    QVERIFY_THROWS_EXCEPTION(std::logic_error, controls::build(form, onNoPanel));
    const controls::Reading reading[] = { { "t₁ =", { "Label7" } } };
    QVERIFY_THROWS_EXCEPTION(std::logic_error, controls::readTogether(form, reading));
    QVERIFY_THROWS_EXCEPTION(std::logic_error, controls::setTabOrder(form, { "Edit1", "Edit5" }));
}

void ShellTest::icon_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("file"); // the same icon as the desktop's icon theme gets it
    QTest::newRow("32") << 32 << QStringLiteral("icon.png");
    QTest::newRow("64, for dense screens") << 64 << QStringLiteral("icon-64.png");
}

void ShellTest::icon()
{
    QFETCH(int, size);
    QFETCH(QString, file);
    const QIcon icon = QApplication::windowIcon();
    QVERIFY(icon.availableSizes().contains(QSize(size, size)));
    const QImage built
        = icon.pixmap(QSize(size, size), 1.0).toImage().convertToFormat(QImage::Format_RGB32);
    const QImage installed
        = QImage(QStringLiteral(TALMERA_SOURCE_DIR "/resources/pictures/") + file)
              .convertToFormat(QImage::Format_RGB32);
    QCOMPARE(built.size(), QSize(size, size));
    QCOMPARE(installed.size(), QSize(size, size));
    int differing = 0;
    QSet<QRgb> colours;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            differing += built.pixel(x, y) != installed.pixel(x, y);
            colours.insert(built.pixel(x, y));
        }
    QCOMPARE(differing, 0);
    if (size == 32)
        QVERIFY(colours.size() <= 16);
}

void ShellTest::frames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption"); // empty: checked with the menu command naming it
    for (Form* form : uitest::windows().built())
        QTest::newRow(qPrintable(form->objectName())) << form->objectName() << QString();
    // The captions no menu command names.
    const char* captions[][2] = {
        { "Form1", "Тальмера" },
        { "Form2", "Питання" },
        { "Form3", "Визначення маси" },
        { "Form4", "Визначення кількості теплоти" },
        { "Form5", "Визначення початкової температури" },
        { "Form6", "Визначення кінцевої температури" },
        { "Form7", "Визначення питомої теплоємності" },
    };
    for (const auto& [name, caption] : captions)
        QTest::newRow(qPrintable(QStringLiteral("%1 caption").arg(QLatin1String(name))))
            << QString::fromLatin1(name) << QString::fromUtf8(caption);
}

void ShellTest::frames()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    Form* form = uitest::form(name);
    QVERIFY(form);
    if (!caption.isEmpty()) {
        QCOMPARE(form->windowTitle(), caption);
        return;
    }
    const Qt::WindowFlags flags = form->windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    if (name == u"Form21"_s) {
        // The magic triangle has an ordinary frame and can be resized.
        QCOMPARE(form->windowType(), Qt::Window);
        QVERIFY(flags & Qt::WindowMinimizeButtonHint);
        QVERIFY(form->minimumSize() != form->maximumSize());
        return;
    }
    // Fixed size, close button only. The main window keeps the program's task-bar button;
    // the others are tool windows.
    QCOMPARE(form->minimumSize(), form->maximumSize());
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QCOMPARE(form->windowType(), name == u"Form1"_s ? Qt::Window : Qt::Tool);
    // The main window's menu sits above its client area, which keeps its size.
    if (form == mainWindow())
        QCOMPARE(form->client()->y(), form->findChild<QMenuBar*>(u"MainMenu1"_s)->height());
}

void ShellTest::titleFromFileName_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("title");
    QTest::newRow("plain") << "talmera"
                           << "talmera";
    QTest::newRow("capitals and extension") << "TALMERA.EXE"
                                            << "Talmera";
    QTest::newRow("first dot ends it") << "Talmera.bin.old"
                                       << "Talmera";
    QTest::newRow("cyrillic") << "ТАЛЬМЕРА.exe"
                              << "Тальмера";
}

void ShellTest::titleFromFileName()
{
    QFETCH(QString, file);
    QFETCH(QString, title);
    QCOMPARE(Application::titleFromFileName(file), title);
}

void ShellTest::openTwiceGivesOneWindowInFront()
{
    uitest::hideAllButMain();
    uitest::form(u"Form9"_s)->open();
    uitest::form(u"Form10"_s)->open();
    uitest::form(u"Form9"_s)->open();
    QVERIFY(uitest::form(u"Form9"_s)->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(uitest::form(u"Form9"_s)));
    QCOMPARE(QApplication::activeWindow(), uitest::form(u"Form9"_s));
    const QWidgetList all = QApplication::topLevelWidgets();
    QCOMPARE(std::count_if(all.begin(), all.end(),
                 [](QWidget* widget) { return widget->objectName() == QLatin1String("Form9"); }),
        1);
    uitest::hideAllButMain();
}

void ShellTest::movedWindowComesBackWhereItWas()
{
    uitest::form(u"Form11"_s)->open();
    uitest::form(u"Form11"_s)->move(37, 41);
    uitest::form(u"Form11"_s)->close();
    QVERIFY(!uitest::form(u"Form11"_s)->isVisible());
    uitest::form(u"Form11"_s)->open();
    QCOMPARE(uitest::form(u"Form11"_s)->pos(), QPoint(37, 41));
    uitest::form(u"Form11"_s)->close();
}

void ShellTest::centredOnlyAtFirstShowing()
{
    QVERIFY(!uitest::form(u"Form12"_s)->placed());
    uitest::form(u"Form12"_s)->open();
    const QRect desktop = QGuiApplication::primaryScreen()->virtualGeometry();
    QCOMPARE(uitest::form(u"Form12"_s)->pos(),
        Form::centredOn(desktop, uitest::form(u"Form12"_s)->frameGeometry().size()));
    uitest::form(u"Form12"_s)->move(5, 6);
    uitest::form(u"Form12"_s)->close();
    uitest::form(u"Form12"_s)->open();
    QCOMPARE(uitest::form(u"Form12"_s)->pos(), QPoint(5, 6));
    uitest::form(u"Form12"_s)->close();
}

void ShellTest::centring_data()
{
    QTest::addColumn<QRect>("desktop");
    QTest::addColumn<QSize>("outer");
    QTest::addColumn<QPoint>("place");
    QTest::newRow("even") << QRect(0, 0, 800, 600) << QSize(200, 100) << QPoint(300, 250);
    QTest::newRow("odd rounds down")
        << QRect(0, 0, 801, 601) << QSize(200, 100) << QPoint(300, 250);
    QTest::newRow("wider than desktop")
        << QRect(0, 0, 400, 300) << QSize(500, 200) << QPoint(0, 50);
    QTest::newRow("taller than desktop")
        << QRect(0, 0, 400, 300) << QSize(100, 350) << QPoint(150, 0);
    QTest::newRow("desktop off origin")
        << QRect(-1280, 0, 2560, 1024) << QSize(560, 24) << QPoint(-280, 500);
}

void ShellTest::centring()
{
    QFETCH(QRect, desktop);
    QFETCH(QSize, outer);
    QFETCH(QPoint, place);
    QCOMPARE(Form::centredOn(desktop, outer), place);
}

void ShellTest::fixedPlaces_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPoint>("place");
    QTest::newRow("Form14") << "Form14" << QPoint(192, 114);
    QTest::newRow("Form15") << "Form15" << QPoint(232, 184);
    QTest::newRow("Form21") << "Form21" << QPoint(153, 189);
}

void ShellTest::fixedPlaces()
{
    QFETCH(QString, name);
    QFETCH(QPoint, place);
    Form* form = uitest::form(name);
    form->open();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    // The frame's top left is the place, moved in just enough where the window would cross the
    // screen's edge there (this screen is 800×600).
    const QRect area = form->screen()->availableGeometry();
    const QSize frame = form->frameGeometry().size();
    const QPoint expected(std::min(place.x(), area.right() + 1 - frame.width()),
        std::min(place.y(), area.bottom() + 1 - frame.height()));
    QTRY_COMPARE(form->frameGeometry().topLeft(), expected);
    QVERIFY(area.contains(form->frameGeometry()));
    form->close();
}

void ShellTest::fitInto_data()
{
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QPoint>("place");
    const QRect screen(0, 0, 800, 600);
    QTest::newRow("inside stays") << screen << QRect(153, 189, 400, 300) << QPoint(153, 189);
    QTest::newRow("across the right edge")
        << screen << QRect(153, 189, 777, 300) << QPoint(23, 189);
    QTest::newRow("across the bottom") << screen << QRect(10, 400, 300, 300) << QPoint(10, 300);
    QTest::newRow("above the top") << screen << QRect(10, -20, 300, 300) << QPoint(10, 0);
    QTest::newRow("larger than the area") << screen << QRect(50, 50, 1000, 700) << QPoint(0, 0);
    QTest::newRow("area below a panel")
        << QRect(0, 30, 800, 570) << QRect(100, 10, 200, 100) << QPoint(100, 30);
}

void ShellTest::fitInto()
{
    QFETCH(QRect, area);
    QFETCH(QRect, frame);
    QFETCH(QPoint, place);
    QCOMPARE(Form::fitInto(area, frame), place);
}

void ShellTest::aWindowLargerThanTheScreenStartsInIt()
{
    const controls::FormDesign huge { "Huge", "Завелике вікно", controls::Frame::Tool,
        { 2000, 1500 }, std::nullopt, controls::colour::SkyBlue };
    Form window(huge);
    window.open();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_COMPARE(window.frameGeometry().topLeft(), window.screen()->availableGeometry().topLeft());
}

void ShellTest::aMinimisedWindowComesBackOnOpening()
{
    Form* card = uitest::form(u"Form10"_s);
    card->open();
    card->setWindowState(card->windowState() | Qt::WindowMinimized);
    QVERIFY(card->isMinimized());
    // Chosen again from the menu.
    mainWindow()->findChild<QAction*>(u"N7"_s)->trigger();
    QVERIFY(!card->isMinimized());
    QVERIFY(card->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(card));
    card->close();
}

void ShellTest::typedTextSurvivesHiding()
{
    uitest::form(u"Form4"_s)->open();
    auto* edit = uitest::control<QLineEdit>(u"Form4"_s, u"Edit1"_s);
    QVERIFY(edit);
    edit->clear();
    uitest::type(edit, QStringLiteral("2,5"));
    uitest::form(u"Form4"_s)->close();
    QVERIFY(!uitest::form(u"Form4"_s)->isVisible());
    uitest::form(u"Form4"_s)->open();
    QCOMPARE(edit->text(), QStringLiteral("2,5"));
    edit->clear();
    uitest::form(u"Form4"_s)->close();
}

void ShellTest::menuCommands_data()
{
    QTest::addColumn<QString>("action");
    const QMenuBar* bar = mainWindow()->findChild<QMenuBar*>(u"MainMenu1"_s);
    QVERIFY(bar);
    for (const QAction* entry : bar->actions())
        for (const QAction* command : entry->menu()->actions())
            if (command->objectName() != u"N6"_s) // the exit, which ends the program
                QTest::newRow(qPrintable(command->objectName())) << command->objectName();
}

// What talmera --menu prints, for the scripts that work the program by keys, is the menu the
// window has: every item, each at its place with its menu's caption and its own.
void ShellTest::menuLayoutIsTheMenu()
{
    const QMenuBar* bar = mainWindow()->findChild<QMenuBar*>(u"MainMenu1"_s);
    QVERIFY(bar);
    QStringList items;
    for (qsizetype across = 0; across < bar->actions().size(); ++across) {
        const QAction* entry = bar->actions().at(across);
        const QList<QAction*> commands = entry->menu()->actions();
        for (qsizetype down = 0; down < commands.size(); ++down)
            items << u"%1|%2|%3|%4|%5"_s.arg(commands.at(down)->objectName())
                         .arg(across)
                         .arg(down)
                         .arg(entry->text(), commands.at(down)->text());
    }
    QVERIFY(!items.isEmpty());
    QCOMPARE(
        QString::fromStdString(MainWindow::menuLayout()).split(u'\n', Qt::SkipEmptyParts), items);
}

void ShellTest::menuCommands()
{
    QFETCH(QString, action);
    uitest::hideAllButMain();
    auto* command = mainWindow()->findChild<QAction*>(action);
    QVERIFY(command);
    QVERIFY(command->shortcut().isEmpty());
    command->trigger();
    // Exactly one window more is open, and in front.
    const QStringList shown = visibleWindows();
    QCOMPARE(shown.size(), 2);
    Form* opened = uitest::form(shown.at(shown.at(0) == u"Form1"_s ? 1 : 0));
    QVERIFY(QTest::qWaitForWindowActive(opened));
    // A reference window is captioned as the command that opens it (the magic triangle's
    // command wears quotes); the run command opens the question window, the command for the
    // table of capacities a window captioned by what it shows.
    const QString caption = action == u"N21"_s ? u"Питання"_s
        : action == u"N22"_s                   ? u"Довідкові таблиці"_s
                                               : command->text().remove(u'"');
    QCOMPARE(opened->windowTitle(), caption);
    // Choosing it again brings the same window forward, no second one.
    command->trigger();
    QCOMPARE(visibleWindows(), shown);
    uitest::hideAllButMain();
}

void ShellTest::runCommandByKeys()
{
    // F10 opens the first menu at its first item, the run command, and Return runs it; Right
    // goes on to the next menu at its first item. (Alt alone does not reach the menu while a
    // screen reader relays the keys.)
    uitest::hideAllButMain();
    mainWindow()->open();
    QVERIFY(QTest::qWaitForWindowActive(mainWindow()));
    QTest::keyClick(mainWindow(), Qt::Key_F10);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QCOMPARE(menu->objectName(), u"N1"_s);
    QVERIFY(menu->activeAction());
    QCOMPARE(menu->activeAction()->objectName(), u"N21"_s);
    QTest::keyClick(menu, Qt::Key_Right);
    menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QCOMPARE(menu->objectName(), u"N4"_s);
    QTest::keyClick(menu, Qt::Key_Left);
    menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QCOMPARE(menu->activeAction()->objectName(), u"N21"_s);
    QTest::keyClick(menu, Qt::Key_Return);
    QVERIFY(!QApplication::activePopupWidget());
    QCOMPARE(visibleWindows(), QStringList({ u"Form1"_s, u"Form2"_s }));
    uitest::hideAllButMain();
}

void ShellTest::continueButtonAndRunCommand()
{
    uitest::hideAllButMain();
    uitest::click(uitest::control<QAbstractButton>(u"Form1"_s, u"SpeedButton2"_s));
    QCOMPARE(visibleWindows(), QStringList({ u"Form1"_s, u"Form2"_s }));
    uitest::form(u"Form2"_s)->close();
    mainWindow()->findChild<QAction*>(u"N21"_s)->trigger();
    QCOMPARE(visibleWindows(), QStringList({ u"Form1"_s, u"Form2"_s }));
    uitest::form(u"Form2"_s)->close();
    // The picture buttons are pressed with the mouse only.
    QCOMPARE(uitest::control<QAbstractButton>(u"Form1"_s, u"SpeedButton2"_s)->focusPolicy(),
        Qt::NoFocus);
}

void ShellTest::closingMainWindowEndsProgram_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("close button") << "close";
    QTest::newRow("exit button") << "SpeedButton1";
    QTest::newRow("exit command") << "N6";
}

void ShellTest::closingMainWindowEndsProgram()
{
    QFETCH(QString, way);
    QVERIFY(runEnds([&] {
        // Solver and reference windows are open when the main window closes.
        uitest::form(u"Form4"_s)->open();
        uitest::form(u"Form9"_s)->open();
        uitest::form(u"Form21"_s)->open();
        if (way == QLatin1String("close"))
            mainWindow()->close();
        else if (way == QLatin1String("N6"))
            mainWindow()->findChild<QAction*>(u"N6"_s)->trigger();
        else
            uitest::click(uitest::control<QAbstractButton>(u"Form1"_s, way));
    }));
    uitest::hideAllButMain();
}

TALMERA_UI_TEST_MAIN(ShellTest)
#include "tst_shell.moc"

// SPDX-License-Identifier: MIT
// The window set: start-up, open and close, first placement, the main window's buttons and
// menu, and the error box.
#include "uitest.h"

#include "controls/style.h"

#include "physics/errors.h"
#include "windows/Unit1.h"
#include "windows/forms.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QScreen>
#include <QSet>

#include <algorithm>
#include <functional>

using namespace Qt::StringLiterals;

using controls::Form;

namespace {
// An object that fails while it handles an event, as a handler does when a calculation fails.
class Failing : public QObject {
public:
    bool handled = false;
    bool event(QEvent* event) override
    {
        if (event->type() != QEvent::User)
            return QObject::event(event);
        handled = true;
        throw physics::CalculationError(physics::CalculationErrorKind::DivisionByZero);
    }
};

QStringList visibleWindows()
{
    QStringList names;
    for (Form* form : windowSet()) {
        if (form->isVisible())
            names << form->objectName();
    }
    return names;
}

void hideAllButMain()
{
    for (Form* form : windowSet()) {
        if (form != Form1)
            form->hide();
    }
}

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
    run();
    // The main window is needed again by the tests that follow.
    Form1->show();
    return !timedOut;
}
} // namespace

class ShellTest : public QObject {
    Q_OBJECT
private slots:
    void startUp();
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
    void typedTextSurvivesHiding();
    void menuCommands_data();
    void menuCommands();
    void continueButtonAndRunCommand();
    void errorBox();
    void closingMainWindowEndsProgram_data();
    void closingMainWindowEndsProgram();
};

void ShellTest::startUp()
{
    QStringList order;
    for (Form* form : windowSet())
        order << form->objectName();
    const QStringList expected { u"Form1"_s, u"Form2"_s, u"Form4"_s, u"Form5"_s, u"Form6"_s,
        u"Form7"_s, u"Form8"_s, u"Form3"_s, u"Form9"_s, u"Form10"_s, u"Form11"_s, u"Form12"_s,
        u"Form13"_s, u"Form14"_s, u"Form15"_s, u"Form16"_s, u"Form17"_s, u"Form18"_s, u"Form19"_s,
        u"Form20"_s, u"Form21"_s };
    QCOMPARE(order, expected);
    QVERIFY(visibleWindows().isEmpty());

    // When the event loop starts, the main window alone is visible.
    QStringList shown;
    QVERIFY(runEnds([&] {
        shown = visibleWindows();
        QCoreApplication::quit();
    }));
    QCOMPARE(shown, QStringList { u"Form1"_s });
    const QWidgetList all = QApplication::topLevelWidgets();
    QCOMPARE(std::count_if(all.begin(), all.end(),
                 [](QWidget* widget) { return qobject_cast<Form*>(widget) != nullptr; }),
        21);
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
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QSize>("client");
    QTest::addColumn<QColor>("background");
    const QColor sky(166, 202, 240);
    const QColor desktop(controls::colour::Desktop);
    const struct {
        const char* name;
        const char* caption;
        QSize client;
        QColor background;
    } rows[] = {
        { "Form1", "Тальмера", { 547, 432 }, sky },
        { "Form2", "Питання", { 545, 450 }, sky },
        { "Form3", "Визначення маси", { 550, 450 }, sky },
        { "Form4", "Визначення кількості теплоти", { 551, 452 }, sky },
        { "Form5", "Визначення початкової температури", { 548, 451 }, sky },
        { "Form6", "Визначення кінцевої температури", { 550, 451 }, sky },
        { "Form7", "Визначення питомої теплоємності", { 550, 450 }, sky },
        { "Form8", "Про програму", { 297, 243 }, sky },
        { "Form9", "Кількість теплоти", { 371, 141 }, desktop },
        { "Form10", "Нагрівання", { 324, 130 }, desktop },
        { "Form11", "Охолодження", { 298, 132 }, desktop },
        { "Form12", "Плавлення", { 350, 119 }, desktop },
        { "Form13", "Тверднення", { 419, 125 }, desktop },
        { "Form14", "Пароутворення", { 477, 137 }, desktop },
        { "Form15", "Конденсація", { 319, 123 }, desktop },
        { "Form16", "Горіння", { 549, 137 }, desktop },
        { "Form17", "Теплообмін", { 495, 157 }, desktop },
        { "Form18", "Теплопровідність", { 520, 165 }, desktop },
        { "Form19", "Конвекція", { 399, 168 }, desktop },
        { "Form20", "Променевий теплообмін", { 505, 234 }, desktop },
    };
    for (const auto& row : rows)
        QTest::newRow(row.name) << row.name << QString::fromUtf8(row.caption) << row.client
                                << row.background;
}

void ShellTest::frames()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QSize, client);
    QFETCH(QColor, background);
    Form* form = uitest::form(name);
    QVERIFY(form);
    QCOMPARE(form->windowTitle(), caption);
    QCOMPARE(form->client()->size(), client);
    QCOMPARE(form->client()->palette().color(QPalette::Window), background);
    // Fixed size, close button only.
    QCOMPARE(form->minimumSize(), form->maximumSize());
    const Qt::WindowFlags flags = form->windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    // The main window keeps the program's task-bar button; the others are tool windows.
    QCOMPARE(form->windowType(), name == QLatin1String("Form1") ? Qt::Window : Qt::Tool);
    // The main window's menu sits above its client area, which keeps its size.
    if (form == Form1)
        QCOMPARE(form->client()->y(), Form1->findChild<QMenuBar*>(u"MainMenu1"_s)->height());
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
    hideAllButMain();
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
    hideAllButMain();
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
    QCOMPARE(form->frameGeometry().topLeft(), place);
    form->close();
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
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("window");
    const char* rows[][3] = {
        { "N21", "Запустити", "Form2" },
        { "N5", "Теплообмін", "Form17" },
        { "N14", "Теплопровідність", "Form18" },
        { "N15", "Конвекція", "Form19" },
        { "N16", "Променевий теплообмін", "Form20" },
        { "N17", "Кількість теплоти", "Form9" },
        { "N7", "Нагрівання", "Form10" },
        { "N8", "Охолодження", "Form11" },
        { "N10", "Плавлення", "Form12" },
        { "N9", "Тверднення", "Form13" },
        { "N11", "Пароутворення", "Form14" },
        { "N12", "Конденсація", "Form15" },
        { "N13", "Горіння", "Form16" },
        { "N18", "\"Магічний трикутник\"", "Form21" },
        { "N20", "Про програму", "Form8" },
    };
    for (const auto& row : rows)
        QTest::newRow(row[0]) << row[0] << QString::fromUtf8(row[1]) << row[2];
}

void ShellTest::menuCommands()
{
    QFETCH(QString, action);
    QFETCH(QString, caption);
    QFETCH(QString, window);
    hideAllButMain();
    auto* command = Form1->findChild<QAction*>(action);
    QVERIFY(command);
    QCOMPARE(command->text(), caption);
    QVERIFY(command->shortcut().isEmpty());
    command->trigger();
    QCOMPARE(visibleWindows(), QStringList({ u"Form1"_s, window }));
    // Choosing it again brings the same window forward, no second one.
    command->trigger();
    QCOMPARE(visibleWindows(), QStringList({ u"Form1"_s, window }));
    hideAllButMain();
}

void ShellTest::continueButtonAndRunCommand()
{
    hideAllButMain();
    uitest::click(uitest::control<QAbstractButton>(u"Form1"_s, u"SpeedButton2"_s));
    QCOMPARE(visibleWindows(), QStringList({ u"Form1"_s, u"Form2"_s }));
    uitest::form(u"Form2"_s)->close();
    Form1->findChild<QAction*>(u"N21"_s)->trigger();
    QCOMPARE(visibleWindows(), QStringList({ u"Form1"_s, u"Form2"_s }));
    uitest::form(u"Form2"_s)->close();
    // The picture buttons are pressed with the mouse only.
    QCOMPARE(uitest::control<QAbstractButton>(u"Form1"_s, u"SpeedButton2"_s)->focusPolicy(),
        Qt::NoFocus);
}

void ShellTest::errorBox()
{
    Failing failing;
    uitest::BoxWatch watch;
    QEvent event(QEvent::User);
    QCoreApplication::sendEvent(&failing, &event);
    QVERIFY(failing.handled);
    QCOMPARE(watch.boxes().size(), 1);
    const uitest::Box& box = watch.boxes().first();
    QCOMPARE(box.title, QStringLiteral("tst_shell"));
    QCOMPARE(box.title, QApplication::applicationName());
    QCOMPARE(box.text, QStringLiteral("Floating point division by zero."));
    QCOMPARE(box.icon, QMessageBox::Critical);
    QCOMPARE(box.buttons, QList<QMessageBox::StandardButton> { QMessageBox::Ok });
    // The program goes on: the next event is handled as usual.
    Failing again;
    QCoreApplication::sendEvent(&again, &event);
    QVERIFY(again.handled);
    QCOMPARE(watch.boxes().size(), 2);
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
            Form1->close();
        else if (way == QLatin1String("N6"))
            Form1->findChild<QAction*>(u"N6"_s)->trigger();
        else
            uitest::click(uitest::control<QAbstractButton>(u"Form1"_s, way));
    }));
    hideAllButMain();
}

TALMERA_UI_TEST_MAIN(ShellTest)
#include "tst_shell.moc"

// SPDX-License-Identifier: MIT
// Every window whole on every screen at every scale the program offers: its frame inside the
// screen's available area, and where its design is larger, its content scrolled, every part of
// it within reach. Run once for each scale (CTest sets QT_SCALE_FACTOR to 1, 1.5 and 2) on three
// screens side by side: 800×600, 1024×768 and 1280×1024 pixels. Each window's size is printed,
// a line a screen. And the scale `--scale auto` picks for a screen.
#include "uitest.h"

#include "app/screen_scale.h"
#include "controls/announcer.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QWindow>

using namespace Qt::StringLiterals;

using controls::Form;

namespace {
// The offscreen platform's screens, in their own pixels.
const QSize screenSizes[] = { { 800, 600 }, { 1024, 768 }, { 1280, 1024 } };

// The screen of that size, by the name main() gives it.
QScreen* screenOf(QSize pixels)
{
    const QString name = u"Screen%1x%2"_s.arg(pixels.width()).arg(pixels.height());
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->name() == name)
            return screen;
    return nullptr;
}

// The controls of a window that the design shows, whole or in part, and that are not all in
// view: each control's part within the client area, as the design lays it out, against the
// part the window shows (the whole client, or where it scrolls, the scroll area's view).
QStringList cutControls(const Form* form)
{
    const QWidget* client = form->client();
    QRect visible = client->rect();
    if (auto* scroll = form->findChild<QScrollArea*>(); scroll && scroll->widget() == client)
        visible
            &= QRect(client->mapFrom(scroll->viewport(), QPoint(0, 0)), scroll->viewport()->size());
    else
        visible &= QRect(client->mapFrom(form, QPoint(0, 0)), form->size());
    QStringList cut;
    for (const QWidget* control : client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (control->isHidden() || qobject_cast<const controls::Announcer*>(control))
            continue;
        const QRect designed = control->geometry() & client->rect();
        if (!designed.isEmpty() && (designed & visible) != designed)
            cut << control->objectName();
    }
    return cut;
}
} // namespace

Q_DECLARE_METATYPE(QMargins)

class FitTest : public QObject {
    Q_OBJECT
public:
    // The scale the run is at.
    static double scale() { return qEnvironmentVariable("QT_SCALE_FACTOR", u"1"_s).toDouble(); }

private slots:
    void initTestCase();
    void everyWindowIsWholeOnEveryScreen_data();
    void everyWindowIsWholeOnEveryScreen();
    void aWindowScrollsToTheFocus();
    void fitted_data();
    void fitted();
    void largestFittingScale_data();
    void largestFittingScale();
};

void FitTest::initTestCase()
{
    QCOMPARE(QGuiApplication::screens().size(), 3);
    for (int which = DesignWindowCount; which < WindowCount; ++which) {
        uitest::windows().open(Window(which));
        uitest::windows().window(Window(which))->close();
    }
    for (const QSize pixels : screenSizes)
        qInfo("--scale auto on %dx%d: %.3g", pixels.width(), pixels.height(),
            ::largestFittingScale(pixels, likelyFrame, sizesToFit(uitest::windows().built())));
}

void FitTest::everyWindowIsWholeOnEveryScreen_data()
{
    QTest::addColumn<QSize>("pixels");
    QTest::addColumn<QString>("window");
    for (const QSize pixels : screenSizes)
        for (const Form* form : uitest::windows().built())
            QTest::addRow(
                "%s on %dx%d", qPrintable(form->objectName()), pixels.width(), pixels.height())
                << pixels << form->objectName();
}

void FitTest::everyWindowIsWholeOnEveryScreen()
{
    QFETCH(QSize, pixels);
    QFETCH(QString, window);
    Form* form = uitest::form(window);
    QScreen* screen = screenOf(pixels);
    QVERIFY(form && screen);
    // Put on that screen, as a pupil drags it there; a sizeable window at its first size.
    form->hide();
    if (form->frame() == controls::Frame::Sizeable)
        form->resize(form->wholeSize());
    form->setScreen(screen);
    if (form->windowHandle())
        form->windowHandle()->setScreen(screen);
    form->open();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    QCOMPARE(form->screen(), screen);
    // Scrolled or not, a window opens with the focus where it goes: «Перевір себе» in its
    // answer field.
    if (window == u"Practice"_s)
        QCOMPARE(form->focusWidget(), form->findChild<QWidget*>(u"PracticeAnswer"_s));
    const QRect area = screen->availableGeometry();
    const QRect frame = form->frameGeometry();
    // As large as it is, less what a long table or page has given up to fit.
    const QSize whole = form->wholeSize() - QSize(0, form->heightGiven());
    QVERIFY(form->heightGiven() >= 0 && whole.height() >= form->leastSize().height());
    const QSize room = area.size().shrunkBy(form->windowHandle()->frameMargins());
    const bool fits = whole.width() <= room.width() && whole.height() <= room.height();
    const QStringList cut = cutControls(form);
    // At every scale up to the one `--scale auto` picks for the screen, nothing is cut.
    const double chosen
        = ::largestFittingScale(pixels, likelyFrame, sizesToFit(uitest::windows().built()));
    qInfo("%-12s at %.3g on %4dx%-4d: whole %4dx%-4d shown %4dx%-4d %-7s cut %d %s",
        qPrintable(window), scale(), pixels.width(), pixels.height(), whole.width(), whole.height(),
        form->width(), form->height(), form->scrolled() && !fits ? "scrolls" : "", int(cut.size()),
        qPrintable(cut.join(u' ')));
    if (scale() <= chosen + 1e-9)
        QVERIFY2(cut.isEmpty(),
            qPrintable(u"cut at %1, up to %2 on this screen: %3"_s.arg(scale()).arg(chosen).arg(
                cut.join(u", "_s))));
    // The frame, title bar and close button included, is on the screen.
    QVERIFY2(area.contains(frame),
        qPrintable(u"frame %1,%2 %3x%4 in %5x%6"_s.arg(frame.x())
                       .arg(frame.y())
                       .arg(frame.width())
                       .arg(frame.height())
                       .arg(area.width())
                       .arg(area.height())));
    if (fits && form->frame() == controls::Frame::Sizeable) {
        // A sizeable window keeps the size it was given, no larger than the room.
        QVERIFY(form->width() <= whole.width() && form->height() <= whole.height());
    } else if (fits) {
        // Whole: the window as designed.
        QCOMPARE(form->size(), whole);
    } else {
        // Scrolled: the content keeps its designed size, and the scroll bars reach all of it.
        QVERIFY(form->scrolled());
        auto* scroll = form->findChild<QScrollArea*>();
        QVERIFY(scroll);
        QCOMPARE(scroll->widget(), form->client());
        QVERIFY(form->width() <= room.width() && form->height() <= room.height());
        const QSize view = scroll->viewport()->size();
        const QSize content = form->client()->size();
        QCOMPARE(
            scroll->horizontalScrollBar()->maximum(), std::max(0, content.width() - view.width()));
        QCOMPARE(
            scroll->verticalScrollBar()->maximum(), std::max(0, content.height() - view.height()));
        if (window != u"Form21"_s) // the magic triangle is a sizeable window: it scrolls anyway
            QCOMPARE(content, whole - QSize(0, whole.height() - form->client()->height()));
    }
    form->close();
}

void FitTest::aWindowScrollsToTheFocus()
{
    // At 800×600 and twice the size, the solver does not fit: Tab to its last entry scrolls it
    // into view.
    if (scale() < 2)
        QSKIP("the solvers fit every screen below twice the size");
    Form* solver = uitest::form(u"Form4"_s);
    solver->hide();
    solver->setScreen(screenOf(screenSizes[0]));
    solver->windowHandle()->setScreen(screenOf(screenSizes[0]));
    solver->open();
    QTRY_COMPARE(QApplication::activeWindow(), solver);
    auto* scroll = solver->findChild<QScrollArea*>();
    QVERIFY(scroll);
    scroll->verticalScrollBar()->setValue(0);
    auto* last = solver->findChild<QWidget*>(u"Edit5"_s);
    solver->findChild<QWidget*>(u"Edit4"_s)->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), last);
    const QRect shown(scroll->viewport()->mapTo(solver, QPoint(0, 0)), scroll->viewport()->size());
    QVERIFY(shown.contains(QRect(last->mapTo(solver, QPoint(0, 0)), last->size())));
    solver->close();
}

void FitTest::fitted_data()
{
    QTest::addColumn<QSize>("whole");
    QTest::addColumn<QSize>("room");
    QTest::addColumn<QSize>("size");
    // Too high: as high as the room, and a scroll bar wider.
    QTest::newRow("too high") << QSize(366, 638) << QSize(680, 490) << QSize(382, 490);
    // Too wide: as wide as the room, and a scroll bar higher.
    QTest::newRow("too wide") << QSize(769, 464) << QSize(680, 490) << QSize(680, 480);
    // A scroll bar more would not fit: the room.
    QTest::newRow("too wide, nearly too high")
        << QSize(769, 480) << QSize(680, 490) << QSize(680, 490);
    QTest::newRow("both") << QSize(1000, 1000) << QSize(400, 300) << QSize(400, 300);
}

void FitTest::fitted()
{
    QFETCH(QSize, whole);
    QFETCH(QSize, room);
    QFETCH(QSize, size);
    QCOMPARE(Form::fitted(whole, room, 16), size);
}

void FitTest::largestFittingScale_data()
{
    QTest::addColumn<QSize>("available");
    QTest::addColumn<double>("scale");
    // The main window with its menu, and the largest solver.
    QTest::newRow("1024x768") << QSize(1024, 768) << 1.55;
    QTest::newRow("800x600") << QSize(800, 600) << 1.2;
    QTest::newRow("1280x1024") << QSize(1280, 1024) << 2.15;
    QTest::newRow("a panel takes 40 px") << QSize(1024, 728) << 1.5;
    QTest::newRow("smaller than the windows: 1") << QSize(640, 480) << 1.0;
    QTest::newRow("at most 4") << QSize(7680, 4320) << 4.0;
}

void FitTest::largestFittingScale()
{
    QFETCH(QSize, available);
    QFETCH(double, scale);
    const QList<QSize> windows { { 547, 450 }, { 551, 452 }, { 550, 451 } };
    QCOMPARE(::largestFittingScale(available, QMargins(8, 40, 8, 8), windows), scale);
}

// Three screens side by side, for the offscreen platform.
int main(int argc, char** argv)
{
    // In the temporary folder, named from there: the platform's options are separated by
    // colons, which a path on Windows has after its drive.
    QDir::setCurrent(QDir::tempPath());
    const QString config = u"talmera-fit-screens-%1.json"_s.arg(QCoreApplication::applicationPid());
    {
        QFile file(config);
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot write the screens' description");
        QByteArray screens;
        int left = 0;
        for (const QSize size : screenSizes) {
            screens += QByteArray(screens.isEmpty() ? "" : ", ")
                + QStringLiteral(R"({"name": "Screen%1x%2", "x": %3, "y": 0, "width": %1, )"
                                 R"("height": %2, "logicalDpi": 96, "logicalBaseDpi": 96})")
                      .arg(size.width())
                      .arg(size.height())
                      .arg(left)
                      .toUtf8();
            left += size.width();
        }
        file.write(R"({"synchronousWindowSystemEvents": false, "windowFrameMargins": true, )"
                   R"("screens": [)"
            + screens + "]}");
    }
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toUtf8());
    int status = 0;
    {
        Application application(argc, argv);
        WindowSet windows;
        uitest::startUp(windows);
        uitest::guardAgainstBoxes();
        FitTest test;
        QTEST_SET_MAIN_SOURCE_PATH
        status = QTest::qExec(&test, argc, argv);
    }
    QFile::remove(config);
    return status;
}

#include "tst_fit.moc"

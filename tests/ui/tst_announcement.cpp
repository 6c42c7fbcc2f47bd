// SPDX-License-Identifier: MIT
// What a screen reader is told after a calculation: a notification appears with the result, its
// quantity and unit (and, for c, the substance), while the focus stays where it was. Orca reads
// a notification aloud when it appears; tools/orca_speak.sh shows it doing so.
#include "uitest.h"

#include "controls/announcer.h"
#include "controls/speech.h"
#include "controls/widgets.h"
#include "windows/solver.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QAction>
#include <QApplication>

using namespace Qt::StringLiterals;

namespace {

// The notifications that appeared while it lived, as a screen reader saw them. Qt tells the
// accessibility layer that a widget appeared (ObjectShow, which AT-SPI calls "showing") as it
// sends the widget its Show event; headless there is no screen reader to tell, so the Show
// event is what is watched.
class Listener : public QObject {
public:
    Listener() { QCoreApplication::instance()->installEventFilter(this); }
    ~Listener() override { QCoreApplication::instance()->removeEventFilter(this); }
    const QStringList& notifications() const { return said_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            QAccessibleInterface* seen = QAccessible::queryAccessibleInterface(watched);
            if (seen && seen->role() == QAccessible::Notification)
                said_ << seen->text(QAccessible::Name);
        }
        return false;
    }

private:
    QStringList said_;
};

using uitest::activate;

// Fills the window's fields ("Edit1=2"), picks the substance if the window has a picker, and
// presses «Обчислити».
void calculate(controls::Form* form, const QStringList& entries, const QString& substance = {})
{
    for (const QString& entry : entries) {
        auto* field = form->findChild<controls::Edit*>(entry.section(u'=', 0, 0));
        QVERIFY2(field, qPrintable(entry));
        field->setText(entry.section(u'=', 1));
    }
    if (!substance.isEmpty()) {
        auto* picker = form->findChild<controls::Picker*>(u"ComboBox1"_s);
        QVERIFY(picker);
        picker->setCurrentIndex(picker->findText(substance));
    }
    uitest::click(form->findChild<controls::PictureButton*>(u"SpeedButton1"_s));
}

} // namespace

class AnnouncementTest : public QObject {
    Q_OBJECT
private slots:
    void resultIsSaid_data();
    void resultIsSaid();
    void sameResultIsSaidAgain();
    void failureSaysNothing();
    void announcerIsANotification();
    void notificationIsSaidAlone();
    void windowOpenedAgainSaysNothingPast();
    void arrowKeysOnAClosedListSayTheRow();
};

void AnnouncementTest::resultIsSaid_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("substance");
    QTest::addColumn<QString>("said");

    // The worked example: water, 2 kg, from 20 °C to 100 °C.
    QTest::newRow("Q") << u"Form4"_s << QStringList { u"Edit1=2"_s, u"Edit4=20"_s, u"Edit5=100"_s }
                       << u"Вода"_s << u"Q = 672\u00a0000 Дж"_s;
    QTest::newRow("m") << u"Form3"_s
                       << QStringList { u"Edit2=672000"_s, u"Edit4=20"_s, u"Edit5=100"_s }
                       << u"Вода"_s << u"m = 2 кг"_s;
    QTest::newRow("t1") << u"Form5"_s
                        << QStringList { u"Edit2=672000"_s, u"Edit1=2"_s, u"Edit4=100"_s }
                        << u"Вода"_s << u"t₁ = 20 °C"_s;
    QTest::newRow("t2") << u"Form6"_s
                        << QStringList { u"Edit2=672000"_s, u"Edit1=2"_s, u"Edit4=20"_s }
                        << u"Вода"_s << u"t₂ = 100 °C"_s;
    QTest::newRow("c and its substance")
        << u"Form7"_s
        << QStringList { u"Edit2=672000"_s, u"Edit3=2"_s, u"Edit4=20"_s, u"Edit5=100"_s }
        << QString() << u"c = 4200 Дж/(кг·°C). Можливо, це речовина: Вода"_s;
    QTest::newRow("a fraction") << u"Form3"_s
                                << QStringList { u"Edit2=4200"_s, u"Edit4=20"_s, u"Edit5=30"_s }
                                << u"Вода"_s << u"m = 0,1 кг"_s;
}

void AnnouncementTest::resultIsSaid()
{
    QFETCH(QString, form);
    QFETCH(QStringList, entries);
    QFETCH(QString, substance);
    QFETCH(QString, said);

    controls::Form* window = uitest::form(form);
    QVERIFY(window);
    activate(window);
    QWidget* focused = QApplication::focusWidget();
    const uitest::BoxWatch watch;
    const Listener listener;
    calculate(window, entries, substance);
    QCOMPARE(watch.boxes().size(), 0);
    // Said with how to open the working.
    QCOMPARE(listener.notifications(), QStringList { said + u". Розв'язання — F2"_s });
    // The pupil's focus is left where it was.
    QCOMPARE(QApplication::focusWidget(), focused);
}

void AnnouncementTest::sameResultIsSaidAgain()
{
    controls::Form* window = uitest::form(u"Form4"_s);
    activate(window);
    const uitest::BoxWatch watch;
    const Listener listener;
    const QStringList entries { u"Edit1=2"_s, u"Edit4=20"_s, u"Edit5=100"_s };
    calculate(window, entries, u"Вода"_s);
    calculate(window, entries, u"Вода"_s);
    QCOMPARE(listener.notifications().size(), 2);
}

void AnnouncementTest::failureSaysNothing()
{
    // t₁ = t₂: the mass cannot be found; the box says why, and no result is announced.
    controls::Form* window = uitest::form(u"Form3"_s);
    activate(window);
    const uitest::BoxWatch watch;
    const Listener listener;
    calculate(window, { u"Edit2=1000"_s, u"Edit4=20"_s, u"Edit5=20"_s }, u"Вода"_s);
    QCOMPARE(watch.boxes().size(), 1);
    QCOMPARE(listener.notifications(), QStringList());
}

void AnnouncementTest::announcerIsANotification()
{
    // As a screen reader sees it: a notification that takes no focus, shown only once it has
    // something to say.
    QWidget parent;
    controls::Announcer announcer(&parent);
    parent.show();
    QVERIFY(!announcer.isVisible());
    announcer.say(u"Q = 1 Дж"_s);
    QVERIFY(announcer.isVisible());
    QCOMPARE(announcer.focusPolicy(), Qt::NoFocus);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&announcer);
    QVERIFY(accessible);
    QCOMPARE(accessible->role(), QAccessible::Notification);
    QCOMPARE(accessible->text(QAccessible::Name), u"Q = 1 Дж"_s);
}

void AnnouncementTest::notificationIsSaidAlone()
{
    // A screen reader says a notification inside a dialog after the dialog's name and its
    // labels (a solver's heading and formula, the practice task): the notification is the
    // application's, as a desktop notification is, and no window lists it as its own.
    for (const char* name : { "Form4", "Form7" }) {
        controls::Form* window = uitest::form(QString::fromLatin1(name));
        auto* announcer = window->findChild<controls::Announcer*>();
        QVERIFY(announcer);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(announcer);
        QCOMPARE(accessible->parent()->object(), QCoreApplication::instance());
        QAccessibleInterface* client = QAccessible::queryAccessibleInterface(window->client());
        for (int index = 0; index < client->childCount(); ++index)
            QVERIFY(client->child(index)->role() != QAccessible::Notification);
        QCOMPARE(client->indexOfChild(accessible), -1);
    }
}

void AnnouncementTest::windowOpenedAgainSaysNothingPast()
{
    // A shown child is shown again with its window: were the notification left shown, a solver
    // or a worked page opened again would say its last result or «скопійовано» once more.
    controls::Form* window = uitest::form(u"Form4"_s);
    activate(window);
    calculate(window, { u"Edit1=2"_s, u"Edit4=20"_s, u"Edit5=100"_s }, u"Вода"_s);
    auto* announcer = window->findChild<controls::Announcer*>();
    QVERIFY(announcer->isVisible());
    window->close();
    QVERIFY(!announcer->isVisibleTo(window));
    const Listener listener;
    activate(window);
    QCOMPARE(listener.notifications(), QStringList());
    // And it speaks again when there is something new to say.
    calculate(window, { u"Edit1=3"_s }, u"Вода"_s);
    QCOMPARE(listener.notifications().size(), 1);
    window->close();
}

void AnnouncementTest::arrowKeysOnAClosedListSayTheRow()
{
    // Up and Down on a closed drop-down list change its row; where the system says nothing of it
    // (AT-SPI), the list says the new row, and nothing where the pupil did not move it.
    uitest::form(u"Form1"_s)->findChild<QAction*>(u"N23"_s)->trigger(); // «Перевір себе»
    controls::Form* practice = uitest::windows().window(Window::Practice);
    QVERIFY(practice);
    activate(practice);
    auto* topics = practice->findChild<controls::DropDown*>(u"PracticeTopic"_s);
    QVERIFY(topics);
    topics->setFocus();
    QTRY_VERIFY(topics->hasFocus());
    const Listener listener;
    QTest::keyClick(topics, Qt::Key_Down);
    const QStringList expected = controls::systemSaysChoiceChanges()
        ? QStringList {}
        : QStringList { topics->itemText(1) };
    QCOMPARE(topics->currentIndex(), 1);
    QCOMPARE(listener.notifications().mid(0, expected.size()), expected);
    topics->clearFocus();
    const Listener away;
    topics->setCurrentIndex(0);
    QVERIFY(!away.notifications().contains(topics->itemText(0)));
    practice->close();
}

TALMERA_UI_TEST_MAIN(AnnouncementTest)
#include "tst_announcement.moc"

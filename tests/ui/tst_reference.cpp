// SPDX-License-Identifier: MIT
// The reference windows: the twelve definition cards, the magic triangle and the About window.
#include "uitest.h"

#include "controls/style.h"
#include "controls/widgets.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QScrollArea>
#include <QScrollBar>

#include <cmath>

using namespace Qt::StringLiterals;

using controls::Label;

namespace {
// Runs the program's own windows, looked up by name through uitest::form, and checks what they
// show: exact texts, line wrapping, painted pixels, visibility and scrolling. A slot ending in
// _data fills a table, and the slot of the same name then runs once for each row. The overlap
// tests paint a label by itself into an image and look for pixels that differ from its background,
// so they must work in that label's own coordinates. The windows outlive a single test, which is
// why cleanup hides them and the scrolling test puts its window back to the size it had.
const QStringList cards { u"Form9"_s, u"Form10"_s, u"Form11"_s, u"Form12"_s, u"Form13"_s,
    u"Form14"_s, u"Form15"_s, u"Form16"_s, u"Form17"_s, u"Form18"_s, u"Form19"_s, u"Form20"_s };

// Fires a main window action by object name, without going through the menu. A failing QVERIFY
// returns from this helper only and the calling test runs on, so callers check for themselves that
// the window appeared.
void trigger(const char* command)
{
    auto* action
        = uitest::form(QStringLiteral("Form1"))->findChild<QAction*>(QLatin1String(command));
    QVERIFY(action);
    action->trigger();
}

// The label as it paints itself, alone, one image pixel to a widget pixel.
QImage painted(QWidget* widget)
{
    // Grabbing one widget leaves out the siblings that lie over it in the window, so what they
    // cover can still be examined.
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Whether anything but the label's background is painted inside the rectangle.
bool inked(const QImage& image, QRgb background, const QRect& area)
{
    // Clipping keeps pixel() inside the image. QRect's bottom() and right() are the last row and
    // column inside it, hence the <= below; an empty area runs no loop and counts as not inked.
    const QRect inside = area & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if ((image.pixel(x, y) & RGB_MASK) != (background & RGB_MASK))
                return true;
    return false;
}

// Geometry is relative to the client, so scrolling the client leaves these values alone. Direct
// children are enough, since anything nested moves with its parent.
QMap<QString, QRect> placesOfControls(QWidget* client)
{
    QMap<QString, QRect> places;
    for (QWidget* control : client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        places.insert(control->objectName(), control->geometry());
    return places;
}
} // namespace

class ReferenceTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test knows this slot by its name and calls it after each test, and after each row of a
    // table.
    void cleanup();
    void cardText_data();
    void cardText();
    void cardWrapsCentred_data();
    void cardWrapsCentred();
    void cardsOpenTogether();
    void lettersFallIntoGaps_data();
    void lettersFallIntoGaps();
    void noLabelHidesAnother_data();
    void noLabelHidesAnother();
    void triangleScrollsWhenSmall();
    void aboutOpensAndClosesWithOk();
};

void ReferenceTest::cleanup()
{
    // Hidden, not closed: closing the main window would end the program.
    for (QWidget* window : QApplication::topLevelWidgets())
        window->hide();
}

// Which command opens which card, and its caption, are checked with every menu command; here,
// the definition each card shows, word for word.
void ReferenceTest::cardText_data()
{
    QTest::addColumn<QString>("formName");
    QTest::addColumn<QString>("text");
    // Adjacent literals join into one string, so the space ending a piece is part of the expected
    // text; without it two words would run together and the comparison fail.
    const struct {
        const char *form, *text;
    } rows[] = {
        { "Form17",
            "Теплообмін (теплопередача) - це процес зміни внутрішньої енергії без виконанням "
            "роботи над тілом або самим тілом" },
        { "Form18",
            "Теплопровідність - це перенесення енергії від більш нагрітих частин тіла до менш "
            "нагрітих внаслідок теплового руху і взаємодії частинок" },
        { "Form19",
            "Конвекція - це теплообмін у рідинах та газах, який супроводжується перенесенням "
            "речовини" },
        { "Form20",
            "Променевий теплообмін (теплове випромінювання) - це процес перенесення внутрішньої "
            "енергії від одного тіла до іншого внаслідок випускання, поширення та поглинання "
            "випромінювання" },
        { "Form9",
            "Кількість теплоти - це енергія, яку тіло дістає або втрачає під час теплообміну" },
        { "Form10", "Нагрівання - процес збільшення температури тіла" },
        { "Form11", "Охолодження - процес зменшення температури тіла" },
        { "Form12", "Плавлення - це процес перетворення твердого тіла в рідину" },
        { "Form13", "Тверднення (кристалізація) - це процес перетворення рідини в тверде тіло" },
        { "Form14", "Пароутворення - це процес перетворення рідини ( або твердого тіла) в пару" },
        { "Form15", "Конденсація - це процес перетворення пари в рідину" },
        { "Form16",
            "Горіння палива - це самоприскорюючий процес окислення все нових і нових атомів "
            "Карбону атомами Оксигену" },
    };
    for (const auto& row : rows)
        QTest::newRow(row.form) << QString::fromLatin1(row.form) << QString::fromUtf8(row.text);
}

void ReferenceTest::cardText()
{
    QFETCH(QString, formName);
    QFETCH(QString, text);
    auto* label = uitest::control<Label>(formName, QStringLiteral("Label10"));
    QVERIFY(label);
    // Compares the whole unwrapped string, and so needs no open window; where the lines break is
    // left to cardWrapsCentred.
    QCOMPARE(label->text(), text);
}

void ReferenceTest::cardWrapsCentred_data()
{
    QTest::addColumn<QString>("formName");
    QTest::addColumn<int>("width");
    const std::pair<const char*, int> rows[]
        = { { "Form9", 353 }, { "Form10", 289 }, { "Form11", 265 }, { "Form12", 309 },
              { "Form13", 385 }, { "Form14", 433 }, { "Form15", 285 }, { "Form16", 513 },
              { "Form17", 457 }, { "Form18", 473 }, { "Form19", 353 }, { "Form20", 457 } };
    for (const auto& [form, width] : rows)
        QTest::newRow(form) << form << width;
}

void ReferenceTest::cardWrapsCentred()
{
    QFETCH(QString, formName);
    QFETCH(int, width);
    uitest::form(formName)->open(); // the label measures its text when first shown
    auto* label = uitest::control<Label>(formName, QStringLiteral("Label10"));
    QVERIFY(label);
    QCOMPARE(label->width(), width);
    const QList<Label::Line> lines = label->lines();
    // With a single line the checks below would say nothing about wrapping.
    QVERIFY(lines.size() > 1);
    for (const Label::Line& line : lines) {
        QVERIFY2(line.box.left() >= 0 && line.box.right() <= width, qPrintable(line.text));
        // One pixel of play allows for rounding: in a label 353 wide the middle is 176.5, and a
        // line may be centred anywhere from 175.5 to 177.5.
        QVERIFY2(std::abs(line.box.center().x() - width / 2.0) <= 1.0, qPrintable(line.text));
    }
    // The label ends where its last line ends, and the card keeps a margin on every side.
    QCOMPARE(label->height(), int(lines.size()) * label->lineHeight());
    const QRect client = label->parentWidget()->rect();
    // Shrinking the client by one pixel on each side makes a label that touches an edge fail.
    QVERIFY(client.adjusted(1, 1, -1, -1).contains(label->geometry()));
}

void ReferenceTest::cardsOpenTogether()
{
    for (const QString& name : cards)
        uitest::form(name)->open();
    uitest::form(QStringLiteral("Form15"))->close();
    // One comparison covers both cases: the closed card must be hidden and the other eleven still
    // visible.
    for (const QString& name : cards)
        QVERIFY2(
            uitest::form(name)->isVisible() == (name != QLatin1String("Form15")), qPrintable(name));
}

void ReferenceTest::lettersFallIntoGaps_data()
{
    // Both columns hold names of labels, not the words they show.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("letter");
    QTest::newRow("Q in the example") << "Label3"
                                      << "Label18";
    QTest::newRow("m in the example") << "Label3"
                                      << "Label17";
    QTest::newRow("m in the conclusion") << "Label21"
                                         << "Label22";
}

void ReferenceTest::lettersFallIntoGaps()
{
    QFETCH(QString, text);
    QFETCH(QString, letter);
    const QString form = QStringLiteral("Form21");
    auto* host = uitest::control<Label>(form, text);
    auto* red = uitest::control<Label>(form, letter);
    QVERIFY(host && red);
    // The letter's box, where it lies over the text, covers a gap: words on either side of it
    // in the same rows, none under it.
    const QRect over = red->geometry().intersected(host->geometry()).translated(-host->pos());
    // An empty overlap would pass the next check without testing anything. The rectangle is
    // already in the host's coordinates: a letter at (90, 104) over a host at (40, 100) starts at
    // (50, 4).
    QVERIFY(!over.isEmpty());
    const QImage image = painted(host);
    const QRgb background = host->palette().color(QPalette::Window).rgb();
    QVERIFY(!inked(image, background, over));
    // Only the rows the letter covers count, so words on other lines of the text can't stand in
    // for its neighbours.
    const QRect rows(0, over.top(), host->width(), over.height());
    // The corners given to QRect are inclusive. An overlap 12 wide starting at x = 50 ends at 61,
    // so the left strip runs from 0 to 49 and the right one starts at 62.
    QVERIFY(
        inked(image, background, QRect(rows.topLeft(), QPoint(over.left() - 1, rows.bottom()))));
    QVERIFY(
        inked(image, background, QRect(QPoint(over.right() + 1, rows.top()), rows.bottomRight())));
}

void ReferenceTest::noLabelHidesAnother_data()
{
    QTest::addColumn<QString>("formName");
    QTest::newRow("About") << "Form8";
    QTest::newRow("magic triangle") << "Form21";
}

void ReferenceTest::noLabelHidesAnother()
{
    // Labels are opaque and painted in the order they were made: where a later box lies over
    // an earlier label, the earlier one must have nothing painted there.
    QFETCH(QString, formName);
    // Collects every clash before failing, so one run names them all, as in "Label3 under
    // Label18".
    QStringList hidden;
    // Labels are compared only within one parent, because geometry() is relative to the parent.
    for (QWidget* parent : uitest::form(formName)->findChildren<QWidget*>()) {
        QList<Label*> labels;
        for (QObject* child : parent->children())
            if (auto* label = qobject_cast<Label*>(child))
                labels.append(label);
        for (qsizetype below = 0; below < labels.size(); ++below) {
            const QImage image = painted(labels[below]);
            const QRgb background = labels[below]->palette().color(QPalette::Window).rgb();
            // Starting after the lower label takes each pair once, lower label first: for three
            // labels 0-1, 0-2 and 1-2.
            for (qsizetype above = below + 1; above < labels.size(); ++above) {
                const QRect over = labels[above]->geometry().intersected(labels[below]->geometry());
                if (!over.isEmpty()
                    && inked(image, background, over.translated(-labels[below]->pos())))
                    hidden << labels[below]->objectName() + QStringLiteral(" under ")
                            + labels[above]->objectName();
            }
        }
    }
    QVERIFY2(hidden.isEmpty(), qPrintable(hidden.join(QStringLiteral(", "))));
}

void ReferenceTest::triangleScrollsWhenSmall()
{
    trigger("N18");
    QCoreApplication::processEvents();
    controls::Form* window = uitest::form(QStringLiteral("Form21"));
    QVERIFY(window->isVisible());
    auto* scroll = window->findChild<QScrollArea*>();
    QVERIFY(scroll);
    QWidget* client = window->client();
    // Every control can be scrolled to.
    QVERIFY(client->rect().contains(client->childrenRect()));
    // At its designed size the window needs no scroll bars; this is the state the end of the test
    // returns to.
    QVERIFY(!scroll->horizontalScrollBar()->isVisible());
    QVERIFY(!scroll->verticalScrollBar()->isVisible());

    const QSize designed = window->size();
    const QMap<QString, QRect> places = placesOfControls(client);
    window->resize(400, 250);
    // Lets the new size reach the scroll area before its bars are examined.
    QCoreApplication::processEvents();
    QVERIFY(scroll->horizontalScrollBar()->isVisible());
    QVERIFY(scroll->verticalScrollBar()->isVisible());
    QCOMPARE(placesOfControls(client), places);
    // The controls move with the content, not with the window.
    scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
    // A scroll area moves its content up by the bar's value, so at a maximum of 120 the client
    // would sit at y = -120.
    QCOMPARE(client->y(), -scroll->verticalScrollBar()->maximum());
    QCOMPARE(placesOfControls(client), places);

    // The window is shared, so it gets its scroll position and size back for whatever uses it
    // next.
    scroll->verticalScrollBar()->setValue(0);
    window->resize(designed);
    QCoreApplication::processEvents();
    QVERIFY(!scroll->verticalScrollBar()->isVisible());
}

void ReferenceTest::aboutOpensAndClosesWithOk()
{
    trigger("N20");
    controls::Form* about = uitest::form(QStringLiteral("Form8"));
    QVERIFY(about->isVisible());
    auto* ok
        = uitest::control<QAbstractButton>(QStringLiteral("Form8"), QStringLiteral("SpeedButton1"));
    QVERIFY(ok);
    // The button has to close the window by itself, as nothing else here hides it before the
    // check.
    uitest::click(ok);
    QVERIFY(!about->isVisible());
}

TALMERA_UI_TEST_MAIN(ReferenceTest)
#include "tst_reference.moc"

// SPDX-License-Identifier: MIT
// The windows are laid out for particular fonts: they must be the ones we get, and every
// label's text must fit the box the window gives it.
#include "uitest.h"

#include "controls/jpeg.h"
#include "controls/style.h"
#include "controls/widgets.h"

#include <QFontInfo>
#include <QFontMetricsF>

using controls::Family;
using controls::Label;

class LayoutTest : public QObject {
    Q_OBJECT
private slots:
    void fontsResolve_data();
    void fontsResolve();
    void labelsMeasureWhenFirstShown();
    void labelsFitTheirBoxes();
    void picturesAreBuiltIn();
};

void LayoutTest::fontsResolve_data()
{
    QTest::addColumn<Family>("family");
    QTest::addColumn<unsigned>("flags");
    QTest::newRow("sans") << Family::Sans << unsigned(controls::Plain);
    QTest::newRow("sans bold italic")
        << Family::Sans << unsigned(controls::Bold | controls::Italic);
    QTest::newRow("serif bold italic")
        << Family::Serif << unsigned(controls::Bold | controls::Italic);
}

void LayoutTest::fontsResolve()
{
    QFETCH(Family, family);
    QFETCH(unsigned, flags);
    const QFont font = controls::fontFor({ family, 24, flags, controls::colour::Black });
    const QFontInfo info(font);
    // A missing family would silently fall back to another and garble every window.
    // (fontconfig may add the foundry in brackets)
    QCOMPARE(info.family().section(QStringLiteral(" ["), 0, 0), controls::familyName(family));
    QCOMPARE(info.bold(), bool(flags & controls::Bold));
    QCOMPARE(info.italic(), bool(flags & controls::Italic));
    QCOMPARE(info.pixelSize(), 24);
}

void LayoutTest::labelsMeasureWhenFirstShown()
{
    // Every widget is polished as soon as events are processed, shown or not; a window nobody
    // has opened must not have measured its text (which loads its fonts) by then.
    QCoreApplication::processEvents();
    controls::Form* card = uitest::form(QStringLiteral("Form20"));
    QVERIFY(!card->isVisible());
    QList<Label*> open;
    for (Label* label : card->findChildren<Label*>())
        if (!label->text().isEmpty() && (label->width() == 0 || label->height() == 0))
            open << label;
    QVERIFY(!open.isEmpty());

    card->open();
    QVERIFY(QTest::qWaitForWindowExposed(card));
    for (const Label* label : open) {
        QVERIFY2(label->width() > 0 && label->height() > 0, qPrintable(label->objectName()));
        QCOMPARE(label->height(), label->textHeight()); // its wrapped lines, measured
    }
    card->close();
}

void LayoutTest::labelsFitTheirBoxes()
{
    // What is drawn outside a label's box is cut off: the glyphs' ink must lie inside it,
    // give or take half a pixel of antialiased edge.
    constexpr qreal slack = 0.5;
    QStringList misfits;
    for (controls::Form* form : uitest::windows().built()) {
        form->open(); // labels sized to their text measure it when first shown
        QVERIFY(QTest::qWaitForWindowExposed(form));
        for (const Label* label : form->findChildren<Label*>()) {
            const QFontMetricsF metrics(label->font());
            const QString where = form->objectName() + QLatin1Char('.') + label->objectName();
            for (const Label::Line& line : label->lines()) {
                if (line.text.trimmed().isEmpty())
                    continue;
                const QRectF ink = metrics.tightBoundingRect(line.text).translated(
                    line.box.left(), line.box.top() + metrics.ascent());
                if (ink.left() < -slack || ink.right() > label->width() + slack)
                    misfits << QStringLiteral("%1 \"%2\": ink from %3 to %4 px in %5")
                                   .arg(where, line.text)
                                   .arg(ink.left(), 0, 'f', 1)
                                   .arg(ink.right(), 0, 'f', 1)
                                   .arg(label->width());
                if (ink.top() < -slack || ink.bottom() > label->height() + slack)
                    misfits << QStringLiteral("%1 \"%2\": ink from %3 to %4 px in %5")
                                   .arg(where, line.text)
                                   .arg(ink.top(), 0, 'f', 1)
                                   .arg(ink.bottom(), 0, 'f', 1)
                                   .arg(label->height());
            }
        }
    }
    if (!misfits.isEmpty())
        QFAIL(
            qPrintable(QStringLiteral("labels whose text does not fit:\n") + misfits.join(u'\n')));
}

void LayoutTest::picturesAreBuiltIn()
{
    // A misspelt picture name would leave a blank box or a blank button. Every picture is
    // built in at its size and at twice it; a button's picture is drawn for the button.
    QStringList missing;
    const auto check = [&](const QString& where, const QString& name, QSize box) {
        const QImage one = controls::picture(QStringLiteral(":/pictures/%1.jpg").arg(name));
        const QImage two = controls::picture(QStringLiteral(":/pictures/%1@2x.jpg").arg(name));
        if (one.isNull() || two.isNull() || two.size() != one.size() * 2
            || (box.isValid() && one.size() != box))
            missing << QStringLiteral("%1 (%2)").arg(where, name);
    };
    int buttons = 0;
    for (controls::Form* form : uitest::windows().built()) {
        for (const controls::Image* image : form->findChildren<controls::Image*>())
            if (!image->pictureName().isEmpty())
                check(form->objectName() + QLatin1Char('.') + image->objectName(),
                    image->pictureName(), QSize());
        for (const controls::PictureButton* button :
            form->findChildren<controls::PictureButton*>()) {
            check(form->objectName() + QLatin1Char('.') + button->objectName(),
                button->pictureName(), button->size());
            ++buttons;
        }
    }
    QCOMPARE(buttons, 18); // the design's 13, and each solver's «Розв'язання»
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(", "))));
}

TALMERA_UI_TEST_MAIN(LayoutTest)
#include "tst_layout.moc"

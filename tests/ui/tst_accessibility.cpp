// SPDX-License-Identifier: MIT
// What a screen reader is told: every control a pupil works with has a Ukrainian name.
#include "uitest.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpression>

namespace {
bool isUkrainian(const QString& text)
{
    static const QRegularExpression cyrillic(QStringLiteral("\\p{Cyrillic}"));
    return text.contains(cyrillic);
}

// A widget that is part of another control (a picker's own edit field, a scroll area's bars,
// a table's corner button) is announced through that control.
bool partOfAnother(const QWidget* widget)
{
    for (const QWidget* parent = widget->parentWidget(); parent; parent = parent->parentWidget()) {
        if (qobject_cast<const QComboBox*>(parent))
            return true;
    }
    return widget->inherits("QScrollBar") || widget->inherits("QTableCornerButton")
        || widget->objectName().startsWith(QLatin1String("qt_"));
}
} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void everyControlHasAUkrainianName();
    void fieldsAreDescribed();
};

void AccessibilityTest::initTestCase()
{
    // The windows built when first opened are checked too.
    for (int which = DesignWindowCount; which < WindowCount; ++which) {
        uitest::windows().open(Window(which));
        uitest::windows().window(Window(which))->close();
    }
    QCOMPARE(uitest::windows().built().size(), WindowCount);
}

void AccessibilityTest::everyControlHasAUkrainianName()
{
    QStringList unnamed;
    for (controls::Form* form : uitest::windows().built()) {
        for (QWidget* widget : form->findChildren<QWidget*>()) {
            const bool control = qobject_cast<QAbstractButton*>(widget)
                || qobject_cast<QLineEdit*>(widget) || qobject_cast<QComboBox*>(widget);
            const bool focusable = widget->focusPolicy() != Qt::NoFocus;
            if ((!control && !focusable) || partOfAnother(widget))
                continue;
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
            const QString name = accessible ? accessible->text(QAccessible::Name) : QString();
            if (!isUkrainian(name))
                unnamed << QStringLiteral("%1.%2 (%3) \"%4\"")
                               .arg(form->objectName(), widget->objectName(),
                                   QString::fromLatin1(widget->metaObject()->className()), name);
        }
    }
    if (!unnamed.isEmpty())
        QFAIL(qPrintable(QStringLiteral("controls without a Ukrainian accessible name:\n")
            + unnamed.join(QLatin1Char('\n'))));
}

void AccessibilityTest::fieldsAreDescribed()
{
    // Entry fields say what to type and in which unit.
    QStringList undescribed;
    for (controls::Form* form : uitest::windows().built()) {
        for (QLineEdit* edit : form->findChildren<QLineEdit*>()) {
            if (partOfAnother(edit))
                continue;
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(edit);
            if (!accessible || !isUkrainian(accessible->text(QAccessible::Description)))
                undescribed << form->objectName() + QLatin1Char('.') + edit->objectName();
        }
    }
    if (!undescribed.isEmpty())
        QFAIL(qPrintable(QStringLiteral("fields without a description: ")
            + undescribed.join(QStringLiteral(", "))));
}

TALMERA_UI_TEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"

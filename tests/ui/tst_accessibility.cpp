// SPDX-License-Identifier: MIT
// What a screen reader is told: every window is a frame or a dialog; every control a pupil
// works with has a Ukrainian name; a formula, a row label or a unit drawn from several labels is
// one text, and no label is read as a lone glyph; pictures are named; the reference windows read
// their text as they open.
#include "uitest.h"

#include "controls/widgets.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpression>

#include <algorithm>

using namespace Qt::StringLiterals;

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
// Every window built, and the dialogs they own, each a window of its own.
QList<controls::Form*> everyWindow()
{
    QList<controls::Form*> windows;
    for (controls::Form* form : uitest::windows().built()) {
        windows << form;
        for (controls::Form* owned : form->findChildren<controls::Form*>())
            windows << owned;
    }
    return windows;
}

// Whether the widget is in the window itself, not in a window it owns.
bool ofWindow(const QWidget* widget, const controls::Form* form)
{
    return widget->window() == form;
}

// What a screen reader finds in a window, depth first from the window, children in order.
struct Node {
    QAccessibleInterface* interface;
    QString path; // the objectNames from the window down, for messages
};
QList<Node> tree(controls::Form* form)
{
    QList<Node> nodes;
    const auto walk = [&nodes](const auto& self, QAccessibleInterface* node, const QString& path,
                          int depth) -> void {
        if (!node || depth > 12)
            return;
        nodes.append({ node, path });
        for (int index = 0; index < node->childCount(); ++index) {
            QAccessibleInterface* child = node->child(index);
            const QString name = child && child->object() ? child->object()->objectName() : u"?"_s;
            self(self, child, path + u'/' + name, depth + 1);
        }
    };
    walk(walk, QAccessible::queryAccessibleInterface(form), form->objectName(), 0);
    return nodes;
}

QString name(const Node& node) { return node.interface->text(QAccessible::Name); }

// The static texts a window reads.
QStringList texts(controls::Form* form)
{
    QStringList found;
    for (const Node& node : tree(form))
        if (node.interface->role() == QAccessible::StaticText)
            found << name(node);
    return found;
}
} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void everyControlHasAUkrainianName();
    void fieldsAreDescribed();
    void windowsAreFramesOrDialogs();
    void noLabelIsReadAsALoneGlyph();
    void everyLabelIsReadOnce();
    void drawnTextsAreReadWhole_data();
    void drawnTextsAreReadWhole();
    void picturesAreNamed();
    void pickerIsNamedForWhatItHolds();
    void fieldsAreReadWhole();
    void dropDownsGiveTheirRow();
    void resultFieldsSayTheyAreResults_data();
    void resultFieldsSayTheyAreResults();
    void referenceWindowsReadTheirTextOnOpening();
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
    for (controls::Form* form : everyWindow()) {
        for (QWidget* widget : form->findChildren<QWidget*>()) {
            if (!ofWindow(widget, form))
                continue;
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
    for (controls::Form* form : everyWindow()) {
        for (QLineEdit* edit : form->findChildren<QLineEdit*>()) {
            if (partOfAnother(edit) || !ofWindow(edit, form))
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

void AccessibilityTest::windowsAreFramesOrDialogs()
{
    // A screen reader announces a frame or a dialog by its caption as it comes up; the main
    // window and the magic triangle are frames, the tool windows dialogs.
    for (controls::Form* form : everyWindow()) {
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(form);
        QVERIFY(window);
        const QAccessible::Role expected
            = form->frame() == controls::Frame::Tool ? QAccessible::Dialog : QAccessible::Window;
        QVERIFY2(window->role() == expected, qPrintable(form->objectName()));
        QCOMPARE(window->text(QAccessible::Name), form->windowTitle());
    }
    QCOMPARE(QAccessible::queryAccessibleInterface(uitest::form(u"Form1"_s))->role(),
        QAccessible::Window);
    QCOMPARE(QAccessible::queryAccessibleInterface(uitest::form(u"Form21"_s))->role(),
        QAccessible::Window);
    QCOMPARE(QAccessible::queryAccessibleInterface(uitest::form(u"Form4"_s))->role(),
        QAccessible::Dialog);
}

void AccessibilityTest::noLabelIsReadAsALoneGlyph()
{
    // Nothing in any window is read as one letter, digit or sign («t», «1», «(», «.»), and the
    // specific heat is the Latin c wherever it stands as a symbol, never the Cyrillic с.
    static const QRegularExpression cyrillicEs(u"(?<!\\p{L})\u0441(?!\\p{L})"_s);
    QStringList faults;
    for (controls::Form* form : everyWindow()) {
        for (const Node& node : tree(form)) {
            const QString text = name(node);
            if (node.interface->role() == QAccessible::StaticText && text.trimmed().size() == 1)
                faults << u"%1 «%2»"_s.arg(node.path, text);
            const QString description = node.interface->text(QAccessible::Description);
            if (text.contains(cyrillicEs) || description.contains(cyrillicEs))
                faults << u"%1 has the Cyrillic с: «%2» «%3»"_s.arg(node.path, text, description);
        }
    }
    if (!faults.isEmpty())
        QFAIL(qPrintable(u"read badly:\n"_s + faults.join(u'\n')));
}

void AccessibilityTest::everyLabelIsReadOnce()
{
    // Each label is in the tree, or read through one that is, never both and never neither.
    QStringList faults;
    for (controls::Form* form : everyWindow()) {
        QList<const QObject*> read;
        for (const Node& node : tree(form))
            read << node.interface->object();
        for (const controls::Label* label : form->findChildren<controls::Label*>()) {
            if (!ofWindow(label, form))
                continue;
            const controls::Label* reader = label->readBy();
            if (read.contains(label) == bool(reader) || (reader && !read.contains(reader)))
                faults << u"%1.%2 «%3»"_s.arg(
                    form->objectName(), label->objectName(), label->text());
        }
    }
    if (!faults.isEmpty())
        QFAIL(qPrintable(u"read twice or not at all:\n"_s + faults.join(u'\n')));
}

void AccessibilityTest::drawnTextsAreReadWhole_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("text");
    const char16_t* const unit = u"Дж/(кг·°C)";
    const struct {
        const char16_t* window;
        const char16_t* text;
    } rows[] = {
        { u"Form1",
            u"Тіло масою m, виготовлене з деякого матеріалу, теплоємністю c, нагрівається від "
            u"температури t₁ до температури t₂. Кількість теплоти, що поглинається під час "
            u"нагрівання, дорівнює Q." },
        { u"Form2", u"t₁ — початкову температуру тіла" },
        { u"Form2", u"c — питому теплоємність тіла" },
        { u"Form4", u"Q = m · c · (t₂ − t₁)" },
        { u"Form4", u"t₁ =" },
        { u"Form4", u"t₂ =" },
        { u"Form4", u"°C" },
        { u"Form4", unit },
        { u"Form3", u"m = Q / (c · (t₂ − t₁))" },
        { u"Form3", unit },
        { u"Form5", u"t₁ = t₂ − Q / (m · c)" },
        { u"Form5", u"t₁ =" },
        { u"Form6", u"t₂ = Q / (m · c) + t₁" },
        { u"Form6", u"t₂ =" },
        { u"Form7", u"c = Q / (m · (t₂ − t₁))" },
        { u"Form7", unit },
        { u"Form7", u"t₁ =" },
        { u"Form21", u"Q = m · c · (t₂ − t₁)" },
        { u"Form21", u"m = Q / (c · (t₂ − t₁))" },
        { u"Form21", u"Наприклад, з даної формули для Q треба вивести формулу для m." },
        { u"Form8", u"Q = c · m · (t₂ − t₁)" },
        { u"Form8", u"Розрахунок кількості теплоти" },
    };
    for (const auto& [window, text] : rows)
        QTest::addRow("%s %s", qPrintable(QString::fromUtf16(window)),
            qPrintable(QString::fromUtf16(text).left(24)))
            << QString::fromUtf16(window) << QString::fromUtf16(text);
}

void AccessibilityTest::drawnTextsAreReadWhole()
{
    // A text drawn from several labels is one element, where the labels it is drawn from lie.
    QFETCH(QString, window);
    QFETCH(QString, text);
    controls::Form* form = uitest::form(window);
    QVERIFY(form);
    const QList<Node> nodes = tree(form);
    const auto found = std::find_if(nodes.begin(), nodes.end(), [&text](const Node& node) {
        return node.interface->role() == QAccessible::StaticText && name(node) == text;
    });
    QVERIFY2(found != nodes.end(),
        qPrintable(u"not read; the texts are:\n"_s + texts(form).join(u'\n')));
    const auto* label = qobject_cast<const controls::Label*>(found->interface->object());
    QVERIFY(label);
    // Its place on the screen takes in every label it is drawn from.
    form->open();
    const QRect place = found->interface->rect();
    for (const controls::Label* part : label->parts())
        QVERIFY2(place.contains(QRect(part->mapToGlobal(QPoint(0, 0)), part->size())),
            qPrintable(part->objectName()));
    form->close();
}

void AccessibilityTest::picturesAreNamed()
{
    // Every picture a screen reader finds has a Ukrainian name; the only pictures it passes by
    // are the frame strips and the question window's empty picture box.
    QStringList faults;
    for (controls::Form* form : uitest::windows().built()) {
        QList<const QObject*> read;
        for (const Node& node : tree(form)) {
            read << node.interface->object();
            if (node.interface->role() == QAccessible::Graphic && !isUkrainian(name(node)))
                faults << u"%1 «%2»"_s.arg(node.path, name(node));
        }
        for (const controls::Image* image : form->findChildren<controls::Image*>()) {
            const bool decoration
                = image->pictureName() == u"framestrip"_s || image->pictureName().isEmpty();
            if (read.contains(image) == decoration)
                faults << u"%1.%2 (%3) %4"_s.arg(form->objectName(), image->objectName(),
                    image->pictureName(), decoration ? u"read"_s : u"passed by"_s);
        }
    }
    if (!faults.isEmpty())
        QFAIL(qPrintable(faults.join(u'\n')));
}

void AccessibilityTest::pickerIsNamedForWhatItHolds()
{
    // The picker and the entry inside it are named «Назва речовини» whatever substance is in
    // it (the heat balance's three by their bodies); the substance is the picker's value.
    int pickers = 0;
    for (controls::Form* form : uitest::windows().built()) {
        for (controls::Picker* picker : form->findChildren<controls::Picker*>()) {
            ++pickers;
            const QString name = form->objectName() != u"HeatBalance"_s ? u"Назва речовини"_s
                : picker->objectName() == u"Substance1"_s ? u"Речовина першого тіла"_s
                : picker->objectName() == u"Substance2"_s ? u"Речовина другого тіла"_s
                                                          : u"Речовина третього тіла"_s;
            const int before = picker->currentIndex();
            picker->setCurrentIndex(0);
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(picker);
            QCOMPARE(accessible->role(), QAccessible::ComboBox);
            QCOMPARE(accessible->text(QAccessible::Name), name);
            QCOMPARE(accessible->text(QAccessible::Value), picker->itemText(0));
            QAccessibleInterface* entry = accessible->focusChild();
            QVERIFY(entry);
            QCOMPARE(entry->object(), picker->lineEdit());
            QCOMPARE(entry->text(QAccessible::Name), name);
            QVERIFY(isUkrainian(entry->text(QAccessible::Description)));
            QCOMPARE(accessible->indexOfChild(entry), 1);
            QCOMPARE(entry->parent()->object(), picker);
            picker->setCurrentIndex(before);
        }
    }
    QCOMPARE(pickers, 8); // the solvers' four, the heat balance's three, the change of state's
}

void AccessibilityTest::fieldsAreReadWhole()
{
    // Orca builds the line it says from the text's runs of attributes: one run covers a field's
    // whole text from any offset in it (one-character runs made it say «67200» for 672000), in
    // every window's fields, the result fields too, and in a line edit of Qt's own dialogs.
    QList<QLineEdit*> fields;
    for (controls::Form* form : everyWindow())
        fields << form->findChildren<QLineEdit*>();
    QLineEdit qtOwn;
    fields << &qtOwn;
    QVERIFY(fields.size() > 20);
    for (QLineEdit* field : fields) {
        const QString before = field->text();
        field->setText(u"672000"_s);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(field);
        QAccessibleTextInterface* text = accessible->textInterface();
        QVERIFY2(text, qPrintable(field->objectName()));
        QCOMPARE(accessible->text(QAccessible::Value), u"672000"_s);
        QCOMPARE(text->characterCount(), 6);
        QCOMPARE(text->text(0, text->characterCount()), u"672000"_s);
        for (const int offset : { 0, 3, 5, 6 }) {
            int start = -1;
            int end = -1;
            text->attributes(offset, &start, &end);
            QCOMPARE(start, 0);
            QCOMPARE(end, 6);
        }
        field->setText(before);
    }
}

void AccessibilityTest::dropDownsGiveTheirRow()
{
    // A drop-down list not typed in is named for what it is for; its row is its value, and its
    // text, where Orca reads a closed list's value («Тема: поле зі списком. Нагрівання.»).
    // The change of state's two lists of states are filled once a matter is picked: water's
    // ice, water and steam.
    auto* matter
        = uitest::windows().window(Window::StateChange)->findChild<controls::Picker*>(u"Matter"_s);
    QVERIFY(matter);
    const int water = matter->findText(u"Вода"_s);
    QVERIFY(water >= 0);
    matter->setCurrentIndex(water);
    int lists = 0;
    for (controls::Form* form : everyWindow()) {
        for (controls::DropDown* list : form->findChildren<controls::DropDown*>()) {
            if (!ofWindow(list, form))
                continue;
            ++lists;
            QVERIFY2(list->count() > 1, qPrintable(form->objectName() + u'.' + list->objectName()));
            list->setCurrentIndex(1);
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(list);
            QCOMPARE(accessible->role(), QAccessible::ComboBox);
            QVERIFY(isUkrainian(accessible->text(QAccessible::Name)));
            QVERIFY(accessible->text(QAccessible::Name) != list->itemText(1));
            QCOMPARE(accessible->text(QAccessible::Value), list->itemText(1));
            QAccessibleTextInterface* text = accessible->textInterface();
            QVERIFY(text);
            QCOMPARE(text->text(0, text->characterCount()), list->itemText(1));
            int start = -1;
            int end = -1;
            text->attributes(0, &start, &end);
            QCOMPARE(end - start, int(list->itemText(1).size()));
            list->setCurrentIndex(0);
        }
    }
    QCOMPARE(lists, 6); // and the change of state's two states
    matter->setCurrentIndex(-1);
}

void AccessibilityTest::resultFieldsSayTheyAreResults_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("name");
    QTest::newRow("Q") << u"Form4"_s << u"Edit2"_s << u"Результат: кількість теплоти"_s;
    QTest::newRow("m") << u"Form3"_s << u"Edit1"_s << u"Результат: маса"_s;
    QTest::newRow("t1") << u"Form5"_s << u"Edit5"_s << u"Результат: початкова температура"_s;
    QTest::newRow("t2") << u"Form6"_s << u"Edit5"_s << u"Результат: кінцева температура"_s;
    QTest::newRow("c") << u"Form7"_s << u"Edit1"_s << u"Результат: питома теплоємність"_s;
}

void AccessibilityTest::resultFieldsSayTheyAreResults()
{
    QFETCH(QString, window);
    QFETCH(QString, field);
    QFETCH(QString, name);
    auto* edit = uitest::control<QLineEdit>(window, field);
    QVERIFY(edit);
    QVERIFY(edit->isReadOnly());
    QCOMPARE(QAccessible::queryAccessibleInterface(edit)->text(QAccessible::Name), name);
    // The entries keep their own names: only the field that shows the result is so named.
    for (QLineEdit* other : uitest::form(window)->findChildren<QLineEdit*>())
        if (other != edit)
            QVERIFY(!QAccessible::queryAccessibleInterface(other)
                         ->text(QAccessible::Name)
                         .startsWith(u"Результат"_s));
}

void AccessibilityTest::referenceWindowsReadTheirTextOnOpening()
{
    // The cards, About and the magic triangle have nothing to tab to: their whole text is the
    // window's description, which a screen reader reads as the window comes up, each text as it
    // is read on its own and in the order of the page.
    QStringList windows { u"Form8"_s, u"Form21"_s };
    for (int card = 9; card <= 20; ++card)
        windows << u"Form%1"_s.arg(card);
    for (const QString& window : windows) {
        controls::Form* form = uitest::form(window);
        QVERIFY(form);
        const QString description
            = QAccessible::queryAccessibleInterface(form)->text(QAccessible::Description);
        const QStringList read = texts(form);
        QVERIFY2(!read.isEmpty(), qPrintable(window));
        qsizetype from = 0;
        for (const QString& text : read) {
            const qsizetype at = description.indexOf(text, from);
            QVERIFY2(at >= 0, qPrintable(u"%1: «%2» not in «%3»"_s.arg(window, text, description)));
            from = at + text.size();
        }
    }
    // A card reads its definition as it stands.
    QCOMPARE(QAccessible::queryAccessibleInterface(uitest::form(u"Form10"_s))
                 ->text(QAccessible::Description),
        u"Нагрівання - процес збільшення температури тіла"_s);
}

TALMERA_UI_TEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"

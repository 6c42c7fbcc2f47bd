// SPDX-License-Identifier: MIT
// A monkey at the keyboard and mouse: every window open, random clicks, key presses, typed and
// pasted text, every error box answered. Nothing may crash and the window set must come through
// intact. The run is repeatable: TALMERA_MONKEY_SEED and TALMERA_MONKEY_EVENTS choose another
// (by default 20261215 and 10000).
#include "uitest.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>

#include <random>

using namespace Qt::StringLiterals;

namespace {
// Cyrillic, digits, separators, exponent letters and plain garbage.
const QString alphabet
    = QStringLiteral("абвгґдеєжзиіїйклмнопрстуфхцчшщьюяМІВОД0123456789.,eE+- #$%\t");

// Texts a pupil might paste from anywhere.
const QString pasted[] = {
    QString(10000, u'9'),
    u"12"_s + QChar(u'\0') + u"34"_s,
    u"\u200F\u202E42,5\u202C"_s, // right-to-left marks around a number
    u"1e400"_s,
    u"-1e-400"_s,
    u"\u00A0672\u202F000\t"_s,
};

const Qt::Key keys[] = { Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Up, Qt::Key_Down, Qt::Key_Left,
    Qt::Key_Right, Qt::Key_Return, Qt::Key_Escape, Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Space,
    Qt::Key_Home, Qt::Key_End, Qt::Key_PageDown, Qt::Key_F4 };

controls::Form* mainWindow() { return uitest::windows().window(Window::Main); }

// The ways out of the program: the monkey may not take them, since ending the program is what
// they are for.
bool endsProgram(const QWidget* widget)
{
    return widget == mainWindow()
        || (widget && widget->window() == mainWindow()
            && widget->objectName() == QLatin1String("SpeedButton1"));
}

unsigned environmentNumber(const char* name, unsigned otherwise)
{
    bool ok = false;
    const unsigned value = qEnvironmentVariable(name).toUInt(&ok);
    return ok ? value : otherwise;
}
QList<QWidget*> interactive(const QWidget* form)
{
    QList<QWidget*> found;
    for (QWidget* widget : form->findChildren<QWidget*>()) {
        if (widget->inherits("QAbstractButton") || widget->inherits("QLineEdit")
            || widget->inherits("QComboBox"))
            found << widget;
    }
    return found;
}
} // namespace

class MonkeyTest : public QObject {
    Q_OBJECT
private slots:
    void randomEvents();
};

void MonkeyTest::randomEvents()
{
    const unsigned seed = environmentNumber("TALMERA_MONKEY_SEED", 20261215);
    const unsigned events = environmentNumber("TALMERA_MONKEY_EVENTS", 10000);
    qInfo("seed %u, %u events", seed, events);
    std::mt19937 random(seed);
    const auto pick
        = [&random](int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); };
    const QList<controls::Form*> forms = uitest::windows().built();
    QAction* exitCommand = mainWindow()->findChild<QAction*>(QStringLiteral("N6"));
    exitCommand->setEnabled(false);

    uitest::BoxWatch boxes;
    int skipped = 0;
    for (controls::Form* form : forms)
        form->open();

    for (unsigned step = 0; step < events; ++step) {
        // Close any menu or list that an earlier step left open, now and then.
        if (QWidget* popup = QApplication::activePopupWidget(); popup && pick(4) == 0)
            popup->close();
        if (step % 250 == 0) {
            for (controls::Form* form : forms) {
                if (!form->isVisible())
                    form->open();
            }
        }
        controls::Form* form = forms.at(pick(int(forms.size())));
        if (!form->isVisible()) {
            ++skipped;
            continue;
        }
        QWidget* popup = QApplication::activePopupWidget();
        switch (pick(5)) {
        case 0: { // a click somewhere in the window, or in an open popup
            QWidget* surface = popup ? popup : form;
            const QPoint point(
                pick(std::max(1, surface->width())), pick(std::max(1, surface->height())));
            QWidget* target = surface->childAt(point);
            if (!target)
                target = surface;
            if (endsProgram(target))
                break;
            QTest::mouseClick(
                target, Qt::LeftButton, Qt::NoModifier, target->mapFrom(surface, point));
            break;
        }
        case 1: { // a click on one of the window's buttons, fields or options
            const QList<QWidget*> targets = interactive(form);
            QWidget* target = targets.isEmpty() ? nullptr : targets.at(pick(int(targets.size())));
            if (!target || !target->isVisible() || endsProgram(target))
                break;
            QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->rect().center());
            break;
        }
        case 2: { // a key
            QWidget* target = popup ? popup : (form->focusWidget() ? form->focusWidget() : form);
            QTest::keyClick(target, keys[pick(int(std::size(keys)))]);
            break;
        }
        case 3: { // a nasty text pasted into a field
            QWidget* target = form->focusWidget();
            auto* field = qobject_cast<QLineEdit*>(target);
            if (!field || popup)
                break;
            QApplication::clipboard()->setText(pasted[pick(int(std::size(pasted)))]);
            field->paste();
            break;
        }
        default: { // a few typed characters
            QWidget* target = popup ? popup : (form->focusWidget() ? form->focusWidget() : form);
            QString text;
            for (int count = 1 + pick(4); count > 0; --count)
                text += alphabet.at(pick(int(alphabet.size())));
            uitest::type(target, text);
            break;
        }
        }
    }
    if (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    exitCommand->setEnabled(true);

    // Every window once: the program's 21, and those the monkey opened from the menu.
    const qsizetype built = uitest::windows().built().size();
    QVERIFY(built >= DesignWindowCount && built <= WindowCount);
    const QWidgetList all = QApplication::topLevelWidgets();
    QCOMPARE(std::count_if(all.begin(), all.end(),
                 [](QWidget* widget) { return qobject_cast<controls::Form*>(widget) != nullptr; }),
        built);
    QVERIFY(mainWindow()->isVisible());
    qInfo("%d events sent to hidden windows skipped, %lld error boxes answered", skipped,
        static_cast<long long>(boxes.boxes().size()));
}

TALMERA_UI_TEST_MAIN(MonkeyTest)
#include "tst_monkey.moc"

// SPDX-License-Identifier: MIT
#include "controls/accessible.h"

#include "controls/announcer.h"
#include "controls/form.h"
#include "controls/graph.h"
#include "controls/widgets.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QLineEdit>

#include <algorithm>

namespace controls {

namespace {
    // Qt's bridge to AT-SPI turns the role Window into a frame and Dialog into a dialog; a
    // plain top-level widget would be a filler, which a screen reader does not announce as a
    // window.
    class WindowAccessible : public QAccessibleWidget {
    public:
        explicit WindowAccessible(Form* form)
            : QAccessibleWidget(
                form, form->frame() == Frame::Tool ? QAccessible::Dialog : QAccessible::Window)
        {
        }
    };

    // What a screen reader passes by: a label read as part of another's text, and a picture
    // with no name, which only decorates.
    bool passedBy(const QObject* object)
    {
        // A notification belongs to the application, not to the window it is said from.
        if (qobject_cast<const Announcer*>(object))
            return true;
        if (const auto* label = qobject_cast<const Label*>(object))
            return label->readBy() != nullptr;
        if (const auto* image = qobject_cast<const Image*>(object))
            return image->accessibleName().isEmpty();
        return false;
    }

    // The client area of a window, or a panel: its children without what is passed by.
    class ContainerAccessible : public QAccessibleWidget {
    public:
        ContainerAccessible(QWidget* widget, QAccessible::Role role)
            : QAccessibleWidget(widget, role)
        {
        }
        int childCount() const override { return int(read().size()); }
        QAccessibleInterface* child(int index) const override { return read().value(index); }
        int indexOfChild(const QAccessibleInterface* child) const override
        {
            return int(read().indexOf(child));
        }

    private:
        QList<QAccessibleInterface*> read() const
        {
            QList<QAccessibleInterface*> children;
            for (int index = 0; index < QAccessibleWidget::childCount(); ++index) {
                QAccessibleInterface* child = QAccessibleWidget::child(index);
                if (child && !passedBy(child->object()))
                    children.append(child);
            }
            return children;
        }
    };

    // A label, read as the text it shows with its spaces closed up, or as its spoken text; where
    // it reads other labels with it, it takes the place of them all.
    class LabelAccessible : public QAccessibleWidget {
    public:
        explicit LabelAccessible(Label* label)
            : QAccessibleWidget(label, QAccessible::StaticText)
        {
        }
        QString text(QAccessible::Text kind) const override
        {
            if (kind == QAccessible::Name && label()->accessibleName().isEmpty())
                return label()->text().simplified();
            return QAccessibleWidget::text(kind);
        }
        QRect rect() const override
        {
            QRect all = QAccessibleWidget::rect();
            for (const Label* part : label()->parts())
                all |= QRect(part->mapToGlobal(QPoint(0, 0)), part->size());
            return all;
        }

    private:
        const Label* label() const { return static_cast<const Label*>(object()); }
    };

    class ImageAccessible : public QAccessibleWidget {
    public:
        explicit ImageAccessible(Image* image)
            : QAccessibleWidget(image, QAccessible::Graphic)
        {
        }
    };

    // A single-line field's text as a screen reader reads it: what it shows (a password's
    // marks), all of it.
    QString shownText(const QLineEdit* edit)
    {
        return edit->echoMode() == QLineEdit::Normal ? edit->text() : edit->displayText();
    }

    // A single-line field, the program's own and those of Qt's dialogs. Its text has one run of
    // attributes from its first character to its last: Orca builds the line it says from the
    // runs, and one-character runs (as Qt's own field gives) made it say every field without its
    // last character.
    class LineEditAccessible : public QAccessibleWidget,
                               public QAccessibleTextInterface,
                               public QAccessibleEditableTextInterface {
    public:
        explicit LineEditAccessible(QLineEdit* edit)
            : QAccessibleWidget(edit, QAccessible::EditableText)
        {
        }
        void* interface_cast(QAccessible::InterfaceType type) override
        {
            if (type == QAccessible::TextInterface)
                return static_cast<QAccessibleTextInterface*>(this);
            if (type == QAccessible::EditableTextInterface)
                return static_cast<QAccessibleEditableTextInterface*>(this);
            return QAccessibleWidget::interface_cast(type);
        }
        QString text(QAccessible::Text kind) const override
        {
            if (kind == QAccessible::Value)
                return shownText(edit());
            return QAccessibleWidget::text(kind);
        }
        void setText(QAccessible::Text kind, const QString& text) override
        {
            if (kind != QAccessible::Value || edit()->isReadOnly())
                return QAccessibleWidget::setText(kind, text);
            edit()->setText(text);
        }
        QAccessible::State state() const override
        {
            QAccessible::State state = QAccessibleWidget::state();
            state.readOnly = edit()->isReadOnly();
            state.editable = !state.readOnly;
            state.selectableText = true;
            state.passwordEdit = edit()->echoMode() != QLineEdit::Normal;
            return state;
        }

        // The text.
        QString text(int start, int end) const override
        {
            return shownText(edit()).mid(start, std::max(0, end - start));
        }
        int characterCount() const override { return int(shownText(edit()).size()); }
        QString attributes(int offset, int* start, int* end) const override
        {
            // The field has one font and colour throughout: one run over the whole text.
            Q_UNUSED(offset);
            *start = 0;
            *end = characterCount();
            return {};
        }

        // The caret and the selection.
        int cursorPosition() const override { return edit()->cursorPosition(); }
        void setCursorPosition(int position) override { edit()->setCursorPosition(position); }
        int selectionCount() const override { return edit()->hasSelectedText() ? 1 : 0; }
        void selection(int index, int* start, int* end) const override
        {
            *start = *end = 0;
            if (index != 0 || !edit()->hasSelectedText())
                return;
            *start = edit()->selectionStart();
            *end = *start + edit()->selectionLength();
        }
        void addSelection(int start, int end) override { setSelection(0, start, end); }
        void removeSelection(int index) override
        {
            if (index == 0)
                edit()->deselect();
        }
        void setSelection(int index, int start, int end) override
        {
            if (index == 0)
                edit()->setSelection(start, end - start);
        }

        // Where the characters are on the screen.
        QRect characterRect(int offset) const override
        {
            const QString shown = edit()->displayText();
            if (offset < 0 || offset >= shown.size())
                return {};
            // Measured from the caret, which the field knows on the screen.
            const QRect caret = edit()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
            const QFontMetrics metrics = edit()->fontMetrics();
            const int left = caret.x() + metrics.horizontalAdvance(shown.left(offset))
                - metrics.horizontalAdvance(shown.left(edit()->cursorPosition()));
            const QRect local(
                left, caret.y(), metrics.horizontalAdvance(shown.at(offset)), caret.height());
            return QRect(edit()->mapToGlobal(local.topLeft()), local.size());
        }
        int offsetAtPoint(const QPoint& point) const override
        {
            return edit()->cursorPositionAt(edit()->mapFromGlobal(point));
        }
        void scrollToSubstring(int start, int end) override
        {
            edit()->setCursorPosition(end);
            edit()->setCursorPosition(start);
        }

        // Editing.
        void deleteText(int start, int end) override { replaceText(start, end, {}); }
        void insertText(int offset, const QString& text) override
        {
            replaceText(offset, offset, text);
        }
        void replaceText(int start, int end, const QString& text) override
        {
            if (edit()->isReadOnly())
                return;
            QString now = edit()->text();
            now.replace(start, std::max(0, end - start), text);
            edit()->setText(now);
        }

    private:
        QLineEdit* edit() const { return static_cast<QLineEdit*>(object()); }
    };

    // A drop-down list: the program's picker, typed in, and its choices, not typed in, and those
    // of Qt's dialogs. It is named by what it is for («Назва речовини», «Тема варіантів»), not by
    // the row in it (as Qt's own combo box is on Linux); the row is its value. A list not typed
    // in gives its row as its text too, which is where Orca reads a closed list's value.
    class ComboAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
    public:
        explicit ComboAccessible(QComboBox* combo)
            : QAccessibleWidget(combo, QAccessible::ComboBox)
        {
        }
        void* interface_cast(QAccessible::InterfaceType type) override
        {
            if (type == QAccessible::TextInterface && !combo()->isEditable())
                return static_cast<QAccessibleTextInterface*>(this);
            return QAccessibleWidget::interface_cast(type);
        }
        QString text(QAccessible::Text kind) const override
        {
            if (kind == QAccessible::Value)
                return combo()->currentText();
            return QAccessibleWidget::text(kind);
        }
        QAccessible::State state() const override
        {
            QAccessible::State state = QAccessibleWidget::state();
            state.editable = combo()->isEditable();
            state.expandable = true;
            state.expanded = combo()->view()->isVisible();
            state.collapsed = !state.expanded;
            return state;
        }
        // The list, then, in the picker, the entry that holds the text.
        int childCount() const override { return int(children().size()); }
        QAccessibleInterface* child(int index) const override
        {
            const QList<QObject*> all = children();
            return index >= 0 && index < all.size()
                ? QAccessible::queryAccessibleInterface(all[index])
                : nullptr;
        }
        int indexOfChild(const QAccessibleInterface* child) const override
        {
            return child ? int(children().indexOf(child->object())) : -1;
        }
        // The picker passes its focus to its entry, where the caret is.
        QAccessibleInterface* focusChild() const override
        {
            return combo()->isEditable() ? child(1) : nullptr;
        }
        QStringList actionNames() const override { return { showMenuAction(), pressAction() }; }
        void doAction(const QString& action) override
        {
            if (action != showMenuAction() && action != pressAction())
                return;
            if (combo()->view()->isVisible())
                combo()->hidePopup();
            else
                combo()->showPopup();
        }
        QStringList keyBindingsForAction(const QString&) const override { return {}; }

        // A choice's text: the row chosen, in one run of attributes.
        QString text(int start, int end) const override
        {
            return combo()->currentText().mid(start, std::max(0, end - start));
        }
        int characterCount() const override { return int(combo()->currentText().size()); }
        QString attributes(int, int* start, int* end) const override
        {
            *start = 0;
            *end = characterCount();
            return {};
        }
        int cursorPosition() const override { return 0; }
        void setCursorPosition(int) override { }
        int selectionCount() const override { return 0; }
        void selection(int, int* start, int* end) const override { *start = *end = 0; }
        void addSelection(int, int) override { }
        void removeSelection(int) override { }
        void setSelection(int, int, int) override { }
        QRect characterRect(int) const override { return {}; }
        int offsetAtPoint(const QPoint&) const override { return -1; }
        void scrollToSubstring(int, int) override { }

    private:
        QComboBox* combo() const { return static_cast<QComboBox*>(object()); }
        QList<QObject*> children() const
        {
            QList<QObject*> all { combo()->view() };
            if (combo()->lineEdit())
                all << combo()->lineEdit();
            return all;
        }
    };

    QAccessibleInterface* interfaceFor(const QString&, QObject* object)
    {
        if (auto* form = qobject_cast<Form*>(object))
            return new WindowAccessible(form);
        if (auto* client = qobject_cast<Client*>(object))
            return new ContainerAccessible(client, QAccessible::Client);
        if (auto* panel = qobject_cast<Panel*>(object))
            return new ContainerAccessible(panel, QAccessible::Pane);
        if (auto* label = qobject_cast<Label*>(object))
            return new LabelAccessible(label);
        if (auto* image = qobject_cast<Image*>(object))
            return new ImageAccessible(image);
        // The graph is a picture, its corners told in its description.
        if (auto* graph = qobject_cast<Graph*>(object))
            return new QAccessibleWidget(graph, QAccessible::Graphic);
        // The program's drop-down lists, and those of Qt's dialogs (the printer, the file type).
        if (auto* combo = qobject_cast<QComboBox*>(object))
            return new ComboAccessible(combo);
        if (auto* edit = qobject_cast<QLineEdit*>(object))
            return new LineEditAccessible(edit);
        return nullptr;
    }
} // namespace

void installAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(interfaceFor);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace controls

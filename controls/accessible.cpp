// SPDX-License-Identifier: MIT
#include "controls/accessible.h"

#include "controls/announcer.h"
#include "controls/form.h"
#include "controls/graph.h"
#include "controls/widgets.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>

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

    // The picker is named by what it is for, «Назва речовини», not by the substance in it (as
    // Qt's own combo box is on Linux); the substance is its value.
    class PickerAccessible : public QAccessibleWidget {
    public:
        explicit PickerAccessible(Picker* picker)
            : QAccessibleWidget(picker, QAccessible::ComboBox)
        {
        }
        QString text(QAccessible::Text kind) const override
        {
            if (kind == QAccessible::Value)
                return picker()->currentText();
            return QAccessibleWidget::text(kind);
        }
        QAccessible::State state() const override
        {
            QAccessible::State state = QAccessibleWidget::state();
            state.editable = true;
            state.expandable = true;
            state.expanded = picker()->view()->isVisible();
            state.collapsed = !state.expanded;
            return state;
        }
        // The list, then the entry that holds the text.
        int childCount() const override { return 2; }
        QAccessibleInterface* child(int index) const override
        {
            QObject* children[] = { picker()->view(), picker()->lineEdit() };
            return index == 0 || index == 1 ? QAccessible::queryAccessibleInterface(children[index])
                                            : nullptr;
        }
        int indexOfChild(const QAccessibleInterface* child) const override
        {
            if (!child)
                return -1;
            if (child->object() == picker()->view())
                return 0;
            if (child->object() == picker()->lineEdit())
                return 1;
            return -1;
        }
        // The picker passes its focus to its entry, where the caret is.
        QAccessibleInterface* focusChild() const override { return child(1); }
        QStringList actionNames() const override { return { showMenuAction(), pressAction() }; }
        void doAction(const QString& action) override
        {
            if (action != showMenuAction() && action != pressAction())
                return;
            if (picker()->view()->isVisible())
                picker()->hidePopup();
            else
                picker()->showPopup();
        }
        QStringList keyBindingsForAction(const QString&) const override { return {}; }

    private:
        Picker* picker() const { return static_cast<Picker*>(object()); }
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
        if (auto* picker = qobject_cast<Picker*>(object))
            return new PickerAccessible(picker);
        // The graph is a picture, its corners told in its description.
        if (auto* graph = qobject_cast<Graph*>(object))
            return new QAccessibleWidget(graph, QAccessible::Graphic);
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

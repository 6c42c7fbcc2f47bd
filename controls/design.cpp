// SPDX-License-Identifier: MIT
#include "controls/design.h"

#include "controls/graph.h"
#include "controls/widgets.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>

#include <stdexcept>
#include <string>

namespace controls {

namespace {
    QWidget* make(QWidget* parent, const Control& row)
    {
        const QString text = QString::fromUtf8(row.text);
        switch (row.kind) {
        case Kind::Label: {
            auto* label = new Label(parent, text, row.style, row.background);
            label->setSizedToText(row.width == 0, row.height == 0);
            return label;
        }
        case Kind::Edit:
        case Kind::Result: {
            auto* edit = new Edit(parent, row.kind == Kind::Result);
            edit->setAccessibleName(text);
            return edit;
        }
        case Kind::Picker: {
            auto* picker = new Picker(parent);
            picker->setAccessibleName(text);
            // Its entry, where the caret is, is named the same.
            picker->lineEdit()->setAccessibleName(text);
            if (row.description)
                picker->lineEdit()->setAccessibleDescription(QString::fromUtf8(row.description));
            return picker;
        }
        case Kind::Option: {
            auto* option = new OptionButton(parent);
            option->setAccessibleName(text);
            return option;
        }
        case Kind::Button:
            return new PictureButton(parent, text, QString::fromLatin1(row.picture));
        case Kind::Picture:
        case Kind::PictureFit: {
            // A picture without a spoken name only decorates.
            auto* image = new Image(parent, row.picture ? QString::fromLatin1(row.picture) : text,
                row.kind == Kind::Picture ? Fit::Stretch : Fit::Proportional);
            if (row.picture)
                image->setAccessibleName(text);
            return image;
        }
        case Kind::Panel:
            return new Panel(parent, row.style.colour);
        case Kind::PushButton: {
            auto* button = new QPushButton(text, parent);
            button->setFont(fontFor(row.style));
            // Enter presses the button that has the focus, as Space does, in every window.
            button->setAutoDefault(true);
            return button;
        }
        case Kind::Note: {
            auto* note = new QLabel(parent);
            note->setFont(fontFor(row.style));
            note->setWordWrap(row.style.flags & Wrap);
            note->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            note->setTextFormat(Qt::PlainText);
            note->setText(text);
            return note;
        }
        case Kind::TextView: {
            // Read by the keys as a document: the arrows move a caret line by line, Shift with
            // them selects, Ctrl+A selects all and Ctrl+C copies; Tab goes on to the next
            // control.
            // (A QTextBrowser would be named a label to a screen reader, not a text.)
            auto* view = new QTextEdit(parent);
            view->setFont(fontFor(row.style));
            view->setAccessibleName(text);
            view->setReadOnly(true);
            view->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
            view->setFocusPolicy(Qt::StrongFocus);
            view->setTabChangesFocus(true);
            return view;
        }
        case Kind::Grid: {
            auto* grid = new QTableWidget(parent);
            grid->setFont(fontFor(row.style));
            grid->setAccessibleName(text);
            return grid;
        }
        case Kind::Tabs: {
            auto* tabs = new QTabWidget(parent);
            tabs->setFont(fontFor(row.style));
            tabs->setAccessibleName(text);
            return tabs;
        }
        case Kind::Page: {
            auto* tabs = qobject_cast<QTabWidget*>(parent);
            if (!tabs)
                throw std::logic_error(std::string("the page ") + row.name + " is on no tabs");
            auto* page = new QWidget;
            tabs->addTab(page, text);
            return page;
        }
        case Kind::Choice: {
            auto* choice = new DropDown(parent);
            choice->setFont(fontFor(row.style));
            choice->setAccessibleName(text);
            return choice;
        }
        case Kind::Check: {
            auto* check = new QCheckBox(text, parent);
            check->setFont(fontFor(row.style));
            return check;
        }
        case Kind::Graph: {
            auto* graph = new Graph(parent);
            graph->setAccessibleName(text);
            return graph;
        }
        }
        return nullptr;
    }
} // namespace

void Built::missingRole(int role)
{
    throw std::logic_error("no control of role " + std::to_string(role) + " of the kind asked for");
}

Built build(Form& form, std::span<const Control> controls)
{
    std::vector<QWidget*> made;
    made.reserve(controls.size());
    for (const Control& row : controls) {
        QWidget* parent = row.panel ? form.control<QWidget>(row.panel) : form.client();
        QWidget* widget = make(parent, row);
        widget->setObjectName(QLatin1String(row.name));
        if (row.kind != Kind::Page) // the tabs place their pages
            widget->setGeometry(row.left, row.top, row.width, row.height);
        if (row.description)
            widget->setAccessibleDescription(QString::fromUtf8(row.description));
        made.push_back(widget);
    }
    return { controls, std::move(made) };
}

void readTogether(Form& form, std::span<const Reading> readings)
{
    for (const Reading& reading : readings) {
        QList<Label*> labels;
        for (const char* name : reading.labels)
            labels.append(form.control<Label>(name));
        if (labels.isEmpty())
            throw std::logic_error("a reading with no labels");
        labels.first()->readTogether(QString::fromUtf8(reading.text), labels.mid(1));
    }
}

void readOnOpening(Form& form)
{
    QStringList sentences;
    for (const Label* label : form.client()->findChildren<Label*>()) {
        if (label->readBy())
            continue;
        const QString text
            = (label->accessibleName().isEmpty() ? label->text() : label->accessibleName())
                  .simplified();
        if (text.isEmpty())
            continue;
        // Each label is a sentence of its own; a text that ends its sentence keeps its stop.
        if (!sentences.isEmpty() && !QStringLiteral(".:!?").contains(sentences.last().back()))
            sentences.last() += QLatin1Char('.');
        sentences.append(text);
    }
    form.setAccessibleDescription(sentences.join(QLatin1Char(' ')));
}

void setTabOrder(Form& form, std::span<const char* const> names)
{
    QWidget* previous = nullptr;
    for (const char* name : names) {
        QWidget* widget = form.control<QWidget>(name);
        if (previous)
            QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}

QMenuBar* buildMenu(Form& form, std::span<const MenuRow> rows)
{
    auto* bar = new QMenuBar;
    // The menu is lettered in the window's font, like the rest of the window; left to the
    // desktop's menu font it would load one more font just for the menu bar.
    bar->setFont(form.font());
    bar->setObjectName(QStringLiteral("MainMenu1"));
    bar->setNativeMenuBar(false);
    QMenu* menu = nullptr;
    for (const MenuRow& row : rows) {
        const QString caption = QString::fromUtf8(row.caption);
        QAction* action = nullptr;
        if (row.topLevel) {
            menu = bar->addMenu(caption);
            menu->setFont(form.font());
            menu->setObjectName(QLatin1String(row.name));
            action = menu->menuAction();
        } else {
            if (!menu)
                throw std::logic_error("a menu item before the first menu");
            action = menu->addAction(caption);
        }
        action->setObjectName(QLatin1String(row.name));
    }
    form.setMenuBar(bar);
    return bar;
}

} // namespace controls

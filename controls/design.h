// SPDX-License-Identifier: MIT
// Windows are described by tables of their controls; build() makes the controls from a
// table, in table order, which is also their painting order (later rows on top).
#pragma once

#include "controls/form.h"
#include "controls/style.h"

#include <QString>

#include <initializer_list>
#include <optional>
#include <span>
#include <utility>
#include <vector>

class QMenuBar;

namespace controls {

enum class Kind {
    Label, // opaque label
    Edit, // entry field
    Result, // read-only field
    Picker, // editable drop-down list
    Option, // option button
    Button, // picture button
    Picture, // stretched picture
    PictureFit, // picture reduced with its proportions kept
    Panel, // bevelled panel, parent of the rows that name it
    PushButton, // a push button with its word in the row's style
    Note, // a plain, word-wrapped text that changes as the window works (a verdict, a tally)
    TextView, // a read-only text of several lines, focusable, with a caret for the keyboard
    Grid, // a table of rows and columns, filled by its window
    Tabs, // pages on tabs, one shown at a time
    Page, // a page of the Tabs its row names as its panel, its text the tab's title
    Choice, // a drop-down list to choose from, not typed in, its rows given by its window
    Check, // a check box with its words in the row's style
    Graph, // the graph of heating or cooling, filled by its window
};

// What a control is for in its window, for the window's own use (a solver's entry of m, its
// result): a window's roles are its own numbers. No role: the window finds it by name only.
inline constexpr int NoRole = 0;

struct Control {
    Kind kind;
    const char* name;
    int left, top, width, height; // a label with no width or height is sized to its text
    // A label's text, a button's word, a field's or a picture's accessible name; or, for a
    // picture a screen reader passes by (a frame strip), the picture's name.
    const char* text = "";
    TextStyle style = style::normal;
    // The field's accessible description ("Маса тіла, кг").
    const char* description = nullptr;
    // A label's own background; otherwise the window's or panel's colour.
    std::optional<QRgb> background = std::nullopt;
    // The panel (or tab page) holding the control; otherwise the window.
    const char* panel = nullptr;
    // A picture button's picture, its plate with the word drawn on it; a named picture's picture.
    const char* picture = nullptr;
    int role = NoRole;
};

// A picture button: the word it shows (what a screen reader says) and the picture of it.
constexpr Control button(const char* name, int left, int top, int width, int height,
    const char* word, const char* picture)
{
    Control row { Kind::Button, name, left, top, width, height, word };
    row.picture = picture;
    return row;
}

// A picture that a screen reader names ("Портрет Джеймса Джоуля").
constexpr Control picture(const char* name, int left, int top, int width, int height,
    const char* picture, const char* spoken, Kind kind = Kind::Picture)
{
    Control row { kind, name, left, top, width, height, spoken };
    row.picture = picture;
    return row;
}

// A push button with its word.
constexpr Control pushButton(
    const char* name, int left, int top, int width, int height, const char* word, TextStyle style)
{
    return { Kind::PushButton, name, left, top, width, height, word, style };
}

// The controls made from a table, in table order, and a window's handles to them by role.
class Built {
public:
    Built(std::span<const Control> rows, std::vector<QWidget*> made)
        : rows_(rows)
        , made_(std::move(made))
    {
    }
    std::span<const Control> rows() const { return rows_; }
    const std::vector<QWidget*>& widgets() const { return made_; }

    // The control of the row with that role. A role no row has, or a control of another kind,
    // is a fault of the table: std::logic_error.
    template <class T> T* get(int role) const
    {
        for (std::size_t at = 0; at < rows_.size(); ++at)
            if (rows_[at].role == role)
                if (T* found = qobject_cast<T*>(made_[at]))
                    return found;
        missingRole(role);
    }

private:
    [[noreturn]] static void missingRole(int role);

    std::span<const Control> rows_;
    std::vector<QWidget*> made_;
};

// Makes the controls of the table. A row whose panel is not made before it stops the building
// (std::logic_error), as does a page whose panel is no Tabs.
Built build(Form& form, std::span<const Control> controls);

// A control of the table with its role.
constexpr Control as(int role, Control row)
{
    row.role = role;
    return row;
}

// Labels a screen reader reads together as one text, with the symbols written as a voice reads
// them well: a formula drawn letter by letter ("Q = m · c · (t₂ − t₁)"), a row label with its
// subscript ("t₁ ="), a unit ("°C"), a statement with its symbols in place. The first label
// carries the text; one label alone may be given a text too, where its letters read badly.
struct Reading {
    const char* text;
    std::initializer_list<const char*> labels; // on one panel, or all on the window
};
void readTogether(Form& form, std::span<const Reading> readings);

// A window a screen reader reads through when it opens: its text becomes the window's
// description, label by label in table order, each as it is read on its own.
void readOnOpening(Form& form);

// The order in which Tab visits a window's fields.
void setTabOrder(Form& form, std::span<const char* const> names);
inline void setTabOrder(Form& form, std::initializer_list<const char*> names)
{
    setTabOrder(form, std::span<const char* const>(names.begin(), names.size()));
}

// A row of the main menu: a top-level entry or one of its items.
struct MenuRow {
    bool topLevel;
    const char* name;
    const char* caption;
};
QMenuBar* buildMenu(Form& form, std::span<const MenuRow> rows);

} // namespace controls

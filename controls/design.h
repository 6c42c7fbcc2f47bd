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
};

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
    // The panel holding the control; otherwise the window.
    const char* panel = nullptr;
    // A picture button's picture, its plate with the word drawn on it; a named picture's picture.
    const char* picture = nullptr;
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

void build(Form& form, std::span<const Control> controls);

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

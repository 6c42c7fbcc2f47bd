// SPDX-License-Identifier: MIT
// Windows are described by tables of their controls; build() makes the controls from a
// table, in table order, which is also their painting order (later rows on top).
#pragma once

#include "controls/form.h"
#include "controls/style.h"

#include <QString>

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
    // A label's text, a button's word, a picture's name, or a field's accessible name.
    const char* text = "";
    TextStyle style = style::normal;
    // The field's accessible description ("Маса тіла, кг").
    const char* description = nullptr;
    // A label's own background; otherwise the window's or panel's colour.
    std::optional<QRgb> background = std::nullopt;
    // The panel holding the control; otherwise the window.
    const char* panel = nullptr;
    // A picture button's picture: its plate with the word drawn on it.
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

void build(Form& form, std::span<const Control> controls);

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

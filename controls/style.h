// SPDX-License-Identifier: MIT
// Every colour and font the windows use, in one place.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>

namespace controls {

// Named colours.
namespace colour {
    inline constexpr QRgb SkyBlue = qRgb(166, 202, 240);
    inline constexpr QRgb Red = qRgb(255, 0, 0);
    inline constexpr QRgb Blue = qRgb(0, 0, 255);
    inline constexpr QRgb Fuchsia = qRgb(255, 0, 255);
    inline constexpr QRgb Green = qRgb(0, 128, 0);
    inline constexpr QRgb Navy = qRgb(0, 0, 128);
    inline constexpr QRgb Teal = qRgb(0, 128, 128);
    inline constexpr QRgb Black = qRgb(0, 0, 0);
    inline constexpr QRgb Maroon = qRgb(128, 0, 0);
    // The platform has no desktop colour of its own to ask for: the cards' margin is
    // the classic steel blue of a bare desktop.
    inline constexpr QRgb Desktop = qRgb(58, 110, 165);
    inline constexpr QRgb WindowText = qRgb(0, 0, 0);
    inline constexpr QRgb HighlightText = qRgb(255, 255, 255);
    // A result that no longer answers the entries.
    inline constexpr QRgb Muted = qRgb(128, 128, 128);
    // The light blue plate of the picture buttons.
    inline constexpr QRgb Plate = qRgb(200, 224, 248);
} // namespace colour

// The two families the windows ask for, on every system. The sans-serif is the one whose word
// wrapping puts the main window's symbols into the gaps of its statement. Linux has them from
// its packages (fonts-dejavu-extra, fonts-liberation); Windows has neither, and the Windows
// build carries them (addBuiltInFonts).
enum class Family { Sans, Serif };
QString familyName(Family family);

// Makes the fonts built into the program known to Qt: those of the Windows build, under
// :/fonts; the Linux build has none. Call once the application object is made, before any
// window is built.
void addBuiltInFonts();

enum TextFlag : unsigned {
    Plain = 0,
    Bold = 1u << 0,
    Italic = 1u << 1,
    Underline = 1u << 2,
    Wrap = 1u << 3, // word-wrapped inside the label's width
    Centre = 1u << 4, // lines centred
};

// How a label is written: family, height of the characters in pixels, flags and colour.
struct TextStyle {
    Family family = Family::Sans;
    int px = 11;
    unsigned flags = Plain;
    QRgb colour = colour::WindowText;
};

QFont fontFor(const TextStyle& style);

// The styles the windows share.
namespace style {
    using namespace colour;
    inline constexpr TextStyle normal { Family::Sans, 11, Plain, WindowText };
    inline constexpr TextStyle heading { Family::Sans, 24, Bold | Wrap, Red };
    inline constexpr TextStyle text24 { Family::Sans, 24, Plain, WindowText };
    inline constexpr TextStyle text24Wrap { Family::Sans, 24, Wrap, WindowText };
    inline constexpr TextStyle statement { Family::Sans, 24, Bold | Wrap, WindowText };
    inline constexpr TextStyle card { Family::Sans, 24, Bold | Wrap | Centre, WindowText };
    inline constexpr TextStyle formulaLetter { Family::Sans, 35, Bold, Blue };
    inline constexpr TextStyle formulaLetterRegular { Family::Sans, 35, Plain, Blue };
    inline constexpr TextStyle formulaBar { Family::Sans, 35, Bold | Underline, Blue };
    inline constexpr TextStyle formulaDot { Family::Sans, 40, Plain, Blue };
    inline constexpr TextStyle subscript { Family::Sans, 19, Plain, Blue };
    inline constexpr TextStyle rowLabel { Family::Sans, 24, Bold | Italic, Fuchsia };
    inline constexpr TextStyle unit = rowLabel;
    inline constexpr TextStyle unitBar { Family::Sans, 24, Bold | Italic | Underline, Fuchsia };
    inline constexpr TextStyle unitDot { Family::Sans, 40, Plain, Fuchsia };
    inline constexpr TextStyle rowSubscript { Family::Sans, 16, Plain, Fuchsia };
    inline constexpr TextStyle rowSubscriptBold { Family::Sans, 16, Bold, Fuchsia };
    inline constexpr TextStyle degree { Family::Sans, 11, Plain, Fuchsia };
    inline constexpr TextStyle caption13 { Family::Sans, 13, Plain, WindowText };
    inline constexpr TextStyle prompt20 { Family::Sans, 20, Plain, WindowText };
    // What a window points out beside a result: a body gone past a change of its state.
    inline constexpr TextStyle remark { Family::Sans, 12, Bold | Wrap, Maroon };
} // namespace style

} // namespace controls

// SPDX-License-Identifier: MIT
#include "app/display.h"

#include <QByteArray>
#include <QtGlobal>

// Windows always gives a graphical program its desktop, and has no D-Bus: there is nothing to
// check before Qt's window system starts. What is prepared is how text is drawn: by FreeType,
// as on Linux, which keeps the glyphs' designed widths when asked to (controls/style.cpp).
// Windows' own engine, GDI, rounds every glyph to whole pixels, and the windows' texts, laid
// out for the designed widths, would no longer fit their boxes.
void prepareDisplay()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("windows:fontengine=freetype"));
}

void prepareWithoutWindows()
{
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("windows:fontengine=freetype"));
}

// No bus to ask, and no watch to end: Windows' accessibility (UI Automation) starts with the
// first window a screen reader asks about.
void startAccessibility() { }
void finishStart() { }

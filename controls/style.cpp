// SPDX-License-Identifier: MIT
#include "controls/style.h"

#include <QDirIterator>
#include <QFontDatabase>

namespace controls {

QString familyName(Family family)
{
    switch (family) {
    case Family::Serif:
        return QStringLiteral("Liberation Serif");
    case Family::Sans:
        break;
    }
    return QStringLiteral("DejaVu Sans Condensed");
}

void addBuiltInFonts()
{
    QDirIterator files(QStringLiteral(":/fonts"), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext())
        QFontDatabase::addApplicationFont(files.next());
}

QFont fontFor(const TextStyle& style)
{
    QFont font(familyName(style.family));
    font.setPixelSize(style.px);
    font.setBold(style.flags & Bold);
    font.setItalic(style.flags & Italic);
    font.setUnderline(style.flags & Underline);
    // Keep the shapes the layout was measured with: no synthetic fallback family.
    font.setStyleStrategy(QFont::PreferMatch);
    // And the widths: glyphs hinted only vertically keep their designed advances, which is how
    // the windows were laid out. Fully hinted (Windows' GDI does it always) the main window's
    // statement is 8 pixels wider and no longer fits its box.
    font.setHintingPreference(QFont::PreferVerticalHinting);
    return font;
}

} // namespace controls

// SPDX-License-Identifier: MIT
#include "controls/style.h"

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

QFont fontFor(const TextStyle& style)
{
    QFont font(familyName(style.family));
    font.setPixelSize(style.px);
    font.setBold(style.flags & Bold);
    font.setItalic(style.flags & Italic);
    font.setUnderline(style.flags & Underline);
    // Keep the shapes the layout was measured with: no synthetic fallback family.
    font.setStyleStrategy(QFont::PreferMatch);
    return font;
}

} // namespace controls

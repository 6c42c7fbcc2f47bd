// SPDX-License-Identifier: MIT
// What a screen reader finds in the windows. A window is a frame (the main window, the magic
// triangle) or a dialog (the tool windows), named by its caption. A formula, a row label with
// its subscript or a unit that a window draws from several labels is read as one text; the
// labels it is drawn from are not read on their own. A picture is a graphic with a Ukrainian
// name; the frame strips, which only decorate, are passed by.
#pragma once

#include <QString>

namespace controls {

// Installs the interfaces of the program's own controls; once is enough, and more is harmless.
void installAccessibility();

} // namespace controls

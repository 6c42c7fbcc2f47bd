// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

namespace controls {

// Tells the window system at once that `owner` (none: nullptr) owns the shown `window`, where
// the system needs to know before the window is next shown. Windows does: it destroys the
// windows a window owns with it, and Qt destroys a window's native window as it closes; a
// window whose owner closes would go with it. Elsewhere the owner is read as a window is
// shown, and nothing is done.
void ownNow(QWidget* window, QWidget* owner);

} // namespace controls

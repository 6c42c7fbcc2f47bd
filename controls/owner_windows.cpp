// SPDX-License-Identifier: MIT
#include "controls/owner.h"

#include <QWidget>

#include <windows.h>

namespace controls {

// Rewrites the native owner link in place; winId() creates a native handle where a widget has none
// yet, and a null owner clears the link.
void ownNow(QWidget* window, QWidget* owner)
{
    const auto handle = reinterpret_cast<HWND>(window->winId());
    const auto ownerHandle = owner ? reinterpret_cast<HWND>(owner->winId()) : nullptr;
    SetWindowLongPtrW(handle, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(ownerHandle));
}

} // namespace controls

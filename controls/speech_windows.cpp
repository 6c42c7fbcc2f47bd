// SPDX-License-Identifier: MIT
#include "controls/speech.h"

#include <QString>
#include <QWidget>

#include <windows.h>

#include <oleauto.h>
#include <uiautomationcore.h>

namespace controls {

namespace {
    // UiaRaiseNotificationEvent came with Windows 10 1709, after the headers MinGW-w64 has,
    // and MinGW-w64 has no import library for UIAutomationCore.dll: both functions are looked
    // up there, and where one is missing nothing is raised.
    enum : int {
        NotificationKindActionCompleted = 2,
        NotificationProcessingImportantMostRecent = 1,
    };
    using HostProvider = HRESULT(WINAPI*)(HWND, IRawElementProviderSimple**);
    using RaiseNotification = HRESULT(WINAPI*)(IRawElementProviderSimple*, int, int, BSTR, BSTR);

    template <class Function> Function fromCore(const char* name)
    {
        static const HMODULE core = LoadLibraryW(L"UIAutomationCore.dll");
        return core
            ? reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(core, name)))
            : nullptr;
    }

    BSTR bstr(const QString& text)
    {
        return SysAllocStringLen(reinterpret_cast<const OLECHAR*>(text.utf16()), UINT(text.size()));
    }
} // namespace

void sayOnSystem(QWidget* window, const QString& sentence)
{
    static const auto hostProvider = fromCore<HostProvider>("UiaHostProviderFromHwnd");
    static const auto raise = fromCore<RaiseNotification>("UiaRaiseNotificationEvent");
    if (!hostProvider || !raise || !window || sentence.isEmpty())
        return;
    // The window's own element, as UI Automation knows it from its window handle; the sentence
    // is said at once, replacing one of the window's not yet said.
    IRawElementProviderSimple* provider = nullptr;
    const auto handle = reinterpret_cast<HWND>(window->window()->winId());
    if (FAILED(hostProvider(handle, &provider)) || !provider)
        return;
    BSTR said = bstr(sentence);
    BSTR activity = bstr(QStringLiteral("talmera.announcement"));
    raise(provider, NotificationKindActionCompleted, NotificationProcessingImportantMostRecent,
        said, activity);
    SysFreeString(activity);
    SysFreeString(said);
    provider->Release();
}

bool systemSaysChoiceChanges() { return true; }

bool systemSaysTabChanges() { return false; }

} // namespace controls

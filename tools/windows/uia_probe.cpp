// SPDX-License-Identifier: MIT
// What a UI Automation client (a screen reader such as NVDA or Narrator) finds of a running
// talmera.exe: uia_probe [TITLE] finds the top-level window of that title (Тальмера), asks UI
// Automation for its element and prints its name and control type, then says whether the
// parts a screen reader needs are there: the client object (CUIAutomation), the element of a
// window from its handle, its properties, and the notification event the announcer raises
// (controls/speech_windows.cpp). Each line is "ok" or "missing" with what was asked; it exits
// with 1 where the window's element could not be read. Under Wine it shows how far Wine's UI
// Automation carries Qt's providers; on a real Windows it is the first check before NVDA.
//
// MinGW-w64 has neither the client's interfaces nor an import library for UIAutomationCore.dll:
// the few functions are looked up by name, with the signatures Microsoft documents.
#include <windows.h>

#include <oleauto.h>

#include <cstdio>
#include <string>

namespace {

using Node = void*; // HUIANODE
using NodeFromHandle = HRESULT(WINAPI*)(HWND, Node*);
using GetPropertyValue = HRESULT(WINAPI*)(Node, int, VARIANT*);
using NodeRelease = BOOL(WINAPI*)(Node);

constexpr int ControlTypeProperty = 30003;
constexpr int NameProperty = 30005;
constexpr int FrameworkProperty = 30024;
constexpr int LocalizedControlTypeProperty = 30004;

// CLSID_CUIAutomation and IID_IUIAutomation, as documented.
constexpr GUID automationClass
    = { 0xff48dba4, 0x60ef, 0x4201, { 0xaa, 0x87, 0x54, 0x10, 0x3e, 0xef, 0x59, 0x4e } };
constexpr GUID automationInterface
    = { 0x30cbe57d, 0xd9d0, 0x452a, { 0xab, 0x13, 0x7a, 0xc5, 0xac, 0x48, 0x25, 0xee } };

void say(bool ok, const char* what, const std::wstring& detail = {})
{
    std::wprintf(L"%s %hs%s%ls\n", ok ? L"ok     " : L"missing", what, detail.empty() ? L"" : L": ",
        detail.c_str());
}

std::wstring shown(const VARIANT& value)
{
    if (value.vt == VT_BSTR && value.bstrVal)
        return value.bstrVal;
    if (value.vt == VT_I4)
        return std::to_wstring(value.lVal);
    if (value.vt == VT_EMPTY)
        return L"(empty)";
    return L"(type " + std::to_wstring(value.vt) + L")";
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    const std::wstring title = argc > 1 ? argv[1] : L"Тальмера";
    CoInitializeEx(nullptr, COINIT_MULTITHREADED);

    IUnknown* client = nullptr;
    const HRESULT made = CoCreateInstance(automationClass, nullptr, CLSCTX_INPROC_SERVER,
        automationInterface, reinterpret_cast<void**>(&client));
    say(SUCCEEDED(made) && client, "the UI Automation client object (CUIAutomation)",
        L"HRESULT " + std::to_wstring(unsigned(made)));
    if (client)
        client->Release();

    HMODULE core = LoadLibraryW(L"UIAutomationCore.dll");
    say(core, "UIAutomationCore.dll");
    if (!core)
        return 1;
    const auto find
        = [core](const char* name) { return reinterpret_cast<void*>(GetProcAddress(core, name)); };
    say(find("UiaRaiseNotificationEvent"),
        "UiaRaiseNotificationEvent, through which the program's results and verdicts are said");
    say(find("UiaRaiseAutomationPropertyChangedEvent"),
        "UiaRaiseAutomationPropertyChangedEvent, through which Qt tells of changed values");
    const auto fromHandle = reinterpret_cast<NodeFromHandle>(find("UiaNodeFromHandle"));
    const auto property = reinterpret_cast<GetPropertyValue>(find("UiaGetPropertyValue"));
    const auto release = reinterpret_cast<NodeRelease>(find("UiaNodeRelease"));
    say(fromHandle && property && release, "UiaNodeFromHandle, UiaGetPropertyValue");
    if (!fromHandle || !property || !release)
        return 1;

    HWND window = nullptr;
    for (int tries = 0; tries < 100 && !window; ++tries) {
        window = FindWindowW(nullptr, title.c_str());
        if (!window)
            Sleep(100);
    }
    say(window, "the window", title);
    if (!window)
        return 1;
    Node node = nullptr;
    const HRESULT found = fromHandle(window, &node);
    say(SUCCEEDED(found) && node, "the window's element",
        L"HRESULT " + std::to_wstring(unsigned(found)));
    if (!node)
        return 1;
    int read = 0;
    for (const auto& [id, name] :
        { std::pair { NameProperty, "Name" }, std::pair { ControlTypeProperty, "ControlType" },
            std::pair { LocalizedControlTypeProperty, "LocalizedControlType" },
            std::pair { FrameworkProperty, "FrameworkId" } }) {
        VARIANT value;
        VariantInit(&value);
        const HRESULT got = property(node, id, &value);
        const bool ok = SUCCEEDED(got) && value.vt != VT_EMPTY && value.vt != VT_UNKNOWN;
        read += ok ? 1 : 0;
        say(ok, name, SUCCEEDED(got) ? shown(value) : L"HRESULT " + std::to_wstring(unsigned(got)));
        VariantClear(&value);
    }
    release(node);
    CoUninitialize();
    return read > 0 ? 0 : 1;
}

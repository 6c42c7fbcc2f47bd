// SPDX-License-Identifier: MIT
// What a UI Automation client (a screen reader such as NVDA or Narrator) finds of a running
// talmera.exe: uia_probe [TITLE] finds the top-level window of that title (Тальмера), asks UI
// Automation for its element and prints its name and control type, then says whether the
// parts a screen reader needs are there: the client object (CUIAutomation), the element of a
// window from its handle, its properties, and the notification event the announcer raises
// (controls/speech_windows.cpp). Each line is "ok" or "missing" with what was asked; it exits
// with 1 where the window's element could not be read, 2 where its elements could not be
// walked. Under Wine it shows how far Wine's UI
// Automation carries Qt's providers; on a real Windows it is the first check before NVDA.
//
// MinGW-w64 has neither the client's interfaces nor an import library for UIAutomationCore.dll:
// the few functions are looked up by name, with the signatures Microsoft documents.
#include <windows.h>

#include <oleauto.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <future>
#include <string>
#include <thread>

namespace {

using Node = void*; // HUIANODE
using NodeFromHandle = HRESULT(WINAPI*)(HWND, Node*);
using GetPropertyValue = HRESULT(WINAPI*)(Node, int, VARIANT*);
using NodeRelease = BOOL(WINAPI*)(Node);
// UiaNavigate's condition and cache request, as documented: every element (a true condition),
// each for itself, no properties cached.
struct Condition {
    int type; // ConditionType_True = 0
};
struct CacheRequest {
    Condition* view;
    int scope; // TreeScope_Element = 1
    int* properties;
    int propertyCount;
    int* patterns;
    int patternCount;
    int mode; // AutomationElementMode_Full = 1
};
using Navigate = HRESULT(WINAPI*)(Node, int, Condition*, CacheRequest*, SAFEARRAY**, BSTR*);
using NodeFromVariant = HRESULT(WINAPI*)(VARIANT*, Node*);
constexpr int FirstChild = 3;
constexpr int NextSibling = 1;
constexpr int ValueProperty = 30045;

constexpr int ControlTypeProperty = 30003;
constexpr int NameProperty = 30005;
constexpr int FrameworkProperty = 30024;
constexpr int LocalizedControlTypeProperty = 30004;

// CLSID_CUIAutomation and IID_IUIAutomation, as documented.
constexpr GUID automationClass
    = { 0xff48dba4, 0x60ef, 0x4201, { 0xaa, 0x87, 0x54, 0x10, 0x3e, 0xef, 0x59, 0x4e } };
constexpr GUID automationInterface
    = { 0x30cbe57d, 0xd9d0, 0x452a, { 0xab, 0x13, 0x7a, 0xc5, 0xac, 0x48, 0x25, 0xee } };

// Lines in UTF-8, whatever the console's code page (a pipe under Wine too).
void line(const std::wstring& text)
{
    const std::wstring whole = text + L"\n";
    const int size = WideCharToMultiByte(
        CP_UTF8, 0, whole.c_str(), int(whole.size()), nullptr, 0, nullptr, nullptr);
    std::string bytes(std::size_t(size), '\0');
    WideCharToMultiByte(
        CP_UTF8, 0, whole.c_str(), int(whole.size()), bytes.data(), size, nullptr, nullptr);
    std::fwrite(bytes.data(), 1, bytes.size(), stdout);
    std::fflush(stdout);
}

std::wstring wide(const char* text)
{
    std::wstring result;
    for (; *text; ++text)
        result += wchar_t(static_cast<unsigned char>(*text));
    return result;
}

void say(bool ok, const char* what, const std::wstring& detail = {})
{
    line(std::wstring(ok ? L"ok      " : L"missing ") + wide(what)
        + (detail.empty() ? L"" : L": " + detail));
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

    // The window's elements, depth first: each one's control type, name and value, as a screen
    // reader meets them.
    const auto navigate = reinterpret_cast<Navigate>(find("UiaNavigate"));
    const auto fromVariant = reinterpret_cast<NodeFromVariant>(find("UiaHUiaNodeFromVariant"));
    say(navigate && fromVariant, "UiaNavigate");
    std::atomic<int> elements = 0;
    std::promise<void> walked;
    std::future<void> done = walked.get_future();
    if (navigate && fromVariant) {
        Condition every { 0 };
        CacheRequest request { &every, 1, nullptr, 0, nullptr, 0, 1 };
        const auto step = [&](Node from, int direction) -> Node {
            SAFEARRAY* data = nullptr;
            BSTR structure = nullptr;
            Node next = nullptr;
            if (SUCCEEDED(navigate(from, direction, &every, &request, &data, &structure)) && data) {
                long at[2] = { 0, 0 };
                VARIANT element;
                VariantInit(&element);
                if (SUCCEEDED(SafeArrayGetElement(data, at, &element)))
                    fromVariant(&element, &next);
                VariantClear(&element);
                SafeArrayDestroy(data);
            }
            SysFreeString(structure);
            return next;
        };
        const auto text = [&](Node of, int id) {
            VARIANT value;
            VariantInit(&value);
            const std::wstring result = SUCCEEDED(property(of, id, &value)) ? shown(value) : L"?";
            VariantClear(&value);
            return result;
        };
        const auto walk = [&](const auto& self, Node parent, int depth) -> void {
            for (Node child = step(parent, FirstChild); child && elements < 400;) {
                ++elements;
                line(std::wstring(std::size_t(depth * 2), L' ') + L"["
                    + text(child, ControlTypeProperty) + L"] «" + text(child, NameProperty)
                    + L"» value «" + text(child, ValueProperty) + L"»");
                if (depth < 8)
                    self(self, child, depth + 1);
                Node next = step(child, NextSibling);
                release(child);
                child = next;
            }
        };
        // Under Wine 8.0 the first step into Qt's elements never returns: the walk gets 20 s.
        std::thread walker([&] {
            walk(walk, node, 1);
            walked.set_value();
        });
        if (done.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
            say(false,
                "the window's elements (UiaNavigate to the first child did not return in "
                "20 s)",
                std::to_wstring(elements));
            std::fflush(stdout);
            ExitProcess(2);
        }
        walker.join();
    }
    say(elements > 0, "the window's elements", std::to_wstring(elements));
    release(node);
    CoUninitialize();
    return read > 0 ? 0 : 1;
}

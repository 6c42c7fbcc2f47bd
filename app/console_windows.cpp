// SPDX-License-Identifier: MIT
#include "app/console.h"

#include <io.h>
#include <windows.h>

#include <string>

namespace {

// A standard handle the program was given: a file or pipe it was redirected to, or a console.
bool given(DWORD which)
{
    const HANDLE handle = GetStdHandle(which);
    return handle != nullptr && handle != INVALID_HANDLE_VALUE;
}

} // namespace

void useParentConsole()
{
    const bool output = given(STD_OUTPUT_HANDLE);
    const bool error = given(STD_ERROR_HANDLE);
    if (output && error)
        return;
    // Started from Explorer or the Start menu there is no console to attach to, and nothing
    // the program writes is seen: as on any desktop.
    if (!AttachConsole(ATTACH_PARENT_PROCESS))
        return;
    if (!output)
        std::freopen("CONOUT$", "w", stdout);
    if (!error)
        std::freopen("CONOUT$", "w", stderr);
}

bool writeText(std::FILE* stream, std::string_view text)
{
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
    DWORD mode = 0;
    if (handle == INVALID_HANDLE_VALUE || !GetConsoleMode(handle, &mode))
        return std::fwrite(text.data(), 1, text.size(), stream) == text.size();
    // A console shows UTF-8 bytes in its own code page, which is seldom UTF-8.
    std::fflush(stream);
    std::wstring wide(text.size(), L'\0');
    wide.resize(MultiByteToWideChar(
        CP_UTF8, 0, text.data(), int(text.size()), wide.data(), int(wide.size())));
    DWORD written = 0;
    return WriteConsoleW(handle, wide.data(), DWORD(wide.size()), &written, nullptr)
        && written == wide.size();
}

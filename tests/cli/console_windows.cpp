// SPDX-License-Identifier: MIT
// The Windows program's command line: talmera.exe is a graphical program, which Windows gives
// no console, yet --help, --version and the refusals must be seen where it was started.
//   console_windows TALMERA VERSION
// Each case starts the program twice: with its output redirected to pipes (as a script or
// "talmera --version > file" has it), and from a console of this test's own with nothing
// redirected (as typed at a prompt), where the program attaches to the console: the screen
// must then show the answer, in Ukrainian letters, and the console keep its code page.
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

int failures = 0;

void fail(const std::string& what)
{
    std::printf("FAIL: %s\n", what.c_str());
    ++failures;
}

std::wstring wide(const std::string& text)
{
    std::wstring result(text.size(), L'\0');
    result.resize(MultiByteToWideChar(
        CP_UTF8, 0, text.data(), int(text.size()), result.data(), int(result.size())));
    return result;
}

std::string narrow(const std::wstring& text)
{
    std::string result(text.size() * 3, '\0');
    result.resize(WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), result.data(),
        int(result.size()), nullptr, nullptr));
    return result;
}

struct Run {
    DWORD status = 0;
    std::string out;
    std::string err;
};

std::string drain(HANDLE pipe)
{
    std::string text;
    char buffer[4096];
    DWORD read = 0;
    while (ReadFile(pipe, buffer, sizeof buffer, &read, nullptr) && read > 0)
        text.append(buffer, read);
    return text;
}

// Runs the command line and waits for it, a minute at most; with `redirect`, standard output and
// error are pipes whose text is returned, otherwise nothing is handed to the program.
bool start(const std::wstring& commandLine, bool redirect, Run& run)
{
    SECURITY_ATTRIBUTES inherit { sizeof inherit, nullptr, TRUE };
    HANDLE outRead = nullptr, outWrite = nullptr, errRead = nullptr, errWrite = nullptr;
    STARTUPINFOW startup {};
    startup.cb = sizeof startup;
    if (redirect) {
        if (!CreatePipe(&outRead, &outWrite, &inherit, 0)
            || !CreatePipe(&errRead, &errWrite, &inherit, 0))
            return false;
        SetHandleInformation(outRead, HANDLE_FLAG_INHERIT, 0);
        SetHandleInformation(errRead, HANDLE_FLAG_INHERIT, 0);
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdInput = nullptr;
        startup.hStdOutput = outWrite;
        startup.hStdError = errWrite;
    }
    std::wstring line = commandLine;
    PROCESS_INFORMATION process {};
    if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, redirect, 0, nullptr, nullptr,
            &startup, &process))
        return false;
    if (redirect) {
        CloseHandle(outWrite);
        CloseHandle(errWrite);
        // Small answers: the pipes' buffers hold them, so reading after each other is safe.
        run.out = drain(outRead);
        run.err = drain(errRead);
        CloseHandle(outRead);
        CloseHandle(errRead);
    }
    // A program that waits on a box nobody sees is a failure, not a wait for ever.
    if (WaitForSingleObject(process.hProcess, 60000) == WAIT_TIMEOUT) {
        TerminateProcess(process.hProcess, 259);
        WaitForSingleObject(process.hProcess, 10000);
        run.err += "(still running after a minute)";
    }
    GetExitCodeProcess(process.hProcess, &run.status);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return true;
}

std::string firstLine(const std::string& text)
{
    std::string line = text.substr(0, text.find('\n'));
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return line;
}

// What the console shows, row by row, trailing spaces dropped.
std::wstring screen()
{
    const HANDLE console = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE,
        FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
    CONSOLE_SCREEN_BUFFER_INFO info {};
    std::wstring text;
    if (console == INVALID_HANDLE_VALUE || !GetConsoleScreenBufferInfo(console, &info))
        return text;
    std::vector<wchar_t> row(info.dwSize.X);
    for (SHORT y = 0; y <= info.dwCursorPosition.Y; ++y) {
        DWORD read = 0;
        ReadConsoleOutputCharacterW(console, row.data(), DWORD(row.size()), { 0, y }, &read);
        std::wstring line(row.data(), read);
        line.erase(line.find_last_not_of(L' ') + 1);
        text += line + L"\n";
    }
    CloseHandle(console);
    return text;
}

void clearScreen()
{
    const HANDLE console = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE,
        FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
    CONSOLE_SCREEN_BUFFER_INFO info {};
    if (console == INVALID_HANDLE_VALUE || !GetConsoleScreenBufferInfo(console, &info))
        return;
    DWORD written = 0;
    FillConsoleOutputCharacterW(
        console, L' ', DWORD(info.dwSize.X) * DWORD(info.dwSize.Y), { 0, 0 }, &written);
    SetConsoleCursorPosition(console, { 0, 0 });
    CloseHandle(console);
}

struct Case {
    const char* arguments;
    DWORD status;
    // For status 0 the first line of standard output; for 2 a text standard error must hold.
    std::string text;
};

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::puts("usage: console_windows TALMERA VERSION");
        return 2;
    }
    const std::wstring program = L"\"" + wide(argv[1]) + L"\"";
    const std::string usage = "Використання: talmera [ПАРАМЕТР]…";
    const std::vector<Case> cases = {
        { "--help", 0, usage },
        { "-h", 0, usage },
        { "--version", 0, std::string("talmera ") + argv[2] },
        { "--scale 5", 2, "«5»" },
        { "--scale", 2, "після --scale" },
        { "--frobnicate", 2, usage },
        { "notes.txt", 2, "«notes.txt»" },
        { "--seed -3", 2, "«-3»" },
        { "нотатки.txt", 2, "«нотатки.txt»" },
    };

    for (const Case& c : cases) {
        Run run;
        const std::string name = std::string("talmera ") + c.arguments;
        if (!start(program + L" " + wide(c.arguments), true, run)) {
            fail(name + ": could not be started");
            continue;
        }
        if (run.status != c.status)
            fail(name + ": exit status " + std::to_string(run.status) + ", not "
                + std::to_string(c.status));
        else if (c.status == 0 && (firstLine(run.out) != c.text || !run.err.empty()))
            fail(name + ": first line '" + firstLine(run.out) + "', not '" + c.text + "'");
        else if (c.status == 2 && (!run.out.empty() || run.err.find(c.text) == std::string::npos))
            fail(name + ": standard error does not say '" + c.text + "'");
    }

    // Files: a PDF written with no window and no box, as a script or a scheduled task runs it;
    // one name for both files refused (Windows' names are the same in any case); a file
    // another program holds open without sharing is refused as such and left as it was.
    const auto contents = [](const char* file) {
        std::string text;
        if (std::FILE* in = std::fopen(file, "rb")) {
            char buffer[4096];
            for (std::size_t read; (read = std::fread(buffer, 1, sizeof buffer, in)) > 0;)
                text.append(buffer, read);
            std::fclose(in);
        }
        return text;
    };
    DeleteFileW(L"console-variants.pdf");
    {
        Run run;
        if (!start(program + L" --variants 2 --pdf console-variants.pdf", true, run))
            fail("--variants 2 --pdf: could not be started");
        else if (run.status != 0 || !run.err.empty() || !run.out.empty())
            fail("--variants 2 --pdf: exit status " + std::to_string(run.status) + ", said '"
                + run.err + "'");
        else if (contents("console-variants.pdf").rfind("%PDF-", 0) != 0)
            fail("--variants 2 --pdf: no PDF file written");
    }
    DeleteFileW(L"console-variants.pdf");
    {
        Run run;
        start(program + L" --variants 2 --pdf Same.xml --moodle same.XML", true, run);
        if (run.status != 2 || run.err.find("називають один файл") == std::string::npos)
            fail("--pdf and --moodle of one name: exit status " + std::to_string(run.status)
                + ", said '" + run.err + "'");
        if (GetFileAttributesW(L"Same.xml") != INVALID_FILE_ATTRIBUTES)
            fail("--pdf and --moodle of one name: a file was written");
    }
    {
        if (std::FILE* old = std::fopen("console-held.xml", "wb")) {
            std::fputs("the old file", old);
            std::fclose(old);
        }
        const HANDLE held = CreateFileW(L"console-held.xml", GENERIC_READ, 0, nullptr,
            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        Run run;
        start(program + L" --variants 2 --moodle console-held.xml", true, run);
        if (held == INVALID_HANDLE_VALUE)
            fail("a file held open: it could not be opened for the test");
        else if (run.status != 2 || run.err.find("відкрито в іншій програмі") == std::string::npos)
            fail("--moodle into a file held open: exit status " + std::to_string(run.status)
                + ", said '" + run.err + "'");
        CloseHandle(held);
        if (contents("console-held.xml") != "the old file")
            fail("--moodle into a file held open: the old file changed");
        DeleteFileW(L"console-held.xml");
    }

    // From a console: a console of this test's own, which the program's output must reach.
    FreeConsole();
    if (!AllocConsole()) {
        fail("no console could be made for the test");
        return 1;
    }
    const UINT codePage = GetConsoleOutputCP();
    for (const Case& c : cases) {
        const std::string name = std::string("talmera ") + c.arguments + " at a console";
        clearScreen();
        Run run;
        if (!start(program + L" " + wide(c.arguments), false, run)) {
            fail(name + ": could not be started");
            continue;
        }
        const std::wstring shown = screen();
        if (run.status != c.status)
            fail(name + ": exit status " + std::to_string(run.status));
        else if (shown.find(wide(c.text)) == std::wstring::npos)
            fail(name + ": the console shows '" + narrow(shown) + "', not '" + c.text + "'");
        if (GetConsoleOutputCP() != codePage)
            fail(name + ": the console's code page was left at "
                + std::to_string(GetConsoleOutputCP()));
    }
    FreeConsole();

    if (failures == 0)
        std::puts("command line: all checks passed");
    return failures == 0 ? 0 : 1;
}

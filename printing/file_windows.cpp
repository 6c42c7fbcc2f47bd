// SPDX-License-Identifier: MIT
// Writing a file where the user chose, on Windows: a new file beside it, flushed, then moved
// over it in one step; a device or a folder is refused without writing to it, a file another
// program keeps from being replaced is told as such, and every failure, a full disk's too, is
// told in Ukrainian, as on Linux.
#include "printing/file.h"

#include <QDir>
#include <QRandomGenerator>

#include <algorithm>

#include <windows.h>

using namespace Qt::StringLiterals;

namespace printing::system {

namespace {

    QString why(DWORD error)
    {
        switch (error) {
        case ERROR_ACCESS_DENIED:
            return u"немає дозволу писати туди"_s;
        case ERROR_SHARING_VIOLATION:
        case ERROR_LOCK_VIOLATION:
        case ERROR_USER_MAPPED_FILE:
            return u"файл відкрито в іншій програмі, і вона не дає його замінити (закрийте його "
                   u"там)"_s;
        case ERROR_PATH_NOT_FOUND:
        case ERROR_FILE_NOT_FOUND:
        case ERROR_BAD_NETPATH:
        case ERROR_INVALID_DRIVE:
            return u"такої теки немає"_s;
        case ERROR_DIRECTORY:
            return u"частина шляху — не тека"_s;
        case ERROR_WRITE_PROTECT:
            return u"диск лише для читання"_s;
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL:
            return u"на диску немає місця"_s;
        case ERROR_FILE_TOO_LARGE:
            return u"файл більший, ніж можна записати"_s;
        case ERROR_FILENAME_EXCED_RANGE:
            return u"задовга назва файлу"_s;
        case ERROR_INVALID_NAME:
            return u"назва файлу містить неприпустимі знаки"_s;
        case ERROR_NOT_READY:
            return u"диск не готовий"_s;
        case ERROR_CANT_RESOLVE_FILENAME:
            return TooManyLinks();
        case ERROR_CRC:
        case ERROR_READ_FAULT:
        case ERROR_WRITE_FAULT:
        case ERROR_GEN_FAILURE:
            return u"диск не прочитав чи не записав даних"_s;
        default:
            return u"системна помилка %1"_s.arg(error);
        }
    }

    std::wstring native(const QString& path)
    {
        return QDir::toNativeSeparators(path).toStdWString();
    }

    // Why the file there cannot be replaced: another program holds it open without letting it
    // be deleted, or it may not be written; nothing where it can.
    QString held(const std::wstring& name)
    {
        const HANDLE handle = CreateFileW(name.c_str(), DELETE,
            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
            FILE_ATTRIBUTE_NORMAL, nullptr);
        if (handle == INVALID_HANDLE_VALUE)
            return why(GetLastError());
        CloseHandle(handle);
        return {};
    }

    // The new file beside the target, from when it is made: closed, and removed unless it has
    // taken the target's place.
    class Beside {
    public:
        explicit Beside(const std::wstring& target)
        {
            const std::size_t slash = target.find_last_of(L"\\/");
            const std::wstring folder
                = slash == std::wstring::npos ? std::wstring() : target.substr(0, slash + 1);
            const std::wstring base = target.substr(folder.size());
            const std::wstring stem = L"." + (base.size() <= 200 ? base : L"talmera") + L".";
            for (int attempt = 0; attempt < 100; ++attempt) {
                name_ = folder + stem
                    + QString::number(QRandomGenerator::global()->generate(), 36).toStdWString()
                    + L"~";
                handle_ = CreateFileW(name_.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                    FILE_ATTRIBUTE_NORMAL, nullptr);
                error_ = handle_ == INVALID_HANDLE_VALUE ? GetLastError() : 0;
                if (handle_ != INVALID_HANDLE_VALUE
                    || (error_ != ERROR_FILE_EXISTS && error_ != ERROR_ALREADY_EXISTS))
                    break;
            }
            if (handle_ == INVALID_HANDLE_VALUE)
                name_.clear();
        }
        ~Beside()
        {
            if (handle_ != INVALID_HANDLE_VALUE)
                CloseHandle(handle_);
            if (!name_.empty())
                DeleteFileW(name_.c_str());
        }
        Beside(const Beside&) = delete;
        Beside& operator=(const Beside&) = delete;

        HANDLE handle() const { return handle_; }
        DWORD error() const { return error_; }
        bool close()
        {
            const bool closed = CloseHandle(handle_);
            handle_ = INVALID_HANDLE_VALUE;
            return closed;
        }
        // Moved over the target, the move itself on the disk before it returns.
        bool replace(const std::wstring& target)
        {
            if (!MoveFileExW(name_.c_str(), target.c_str(),
                    MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
                return false;
            name_.clear();
            return true;
        }

    private:
        std::wstring name_;
        HANDLE handle_ = INVALID_HANDLE_VALUE;
        DWORD error_ = 0;
    };

} // namespace

QString LinkToNothing() { return u"це посилання на файл, якого немає"_s; }
QString TooManyLinks() { return u"посилання ведуть одне до одного по колу"_s; }

bool SameName(const QString& first, const QString& second)
{
    return first.compare(second, Qt::CaseInsensitive) == 0;
}

QString Replace(const QString& target, const QByteArray& bytes, WriteFault fault, bool& existed)
{
    const std::wstring name = native(target);
    const DWORD attributes = GetFileAttributesW(name.c_str());
    existed = false;
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY))
        return u"це тека, а не файл"_s;
    // Opened as it is, without reading or writing, so that a device is told from a file before
    // anything is written to either.
    const HANDLE probe
        = CreateFileW(name.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
            nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (probe != INVALID_HANDLE_VALUE) {
        const DWORD type = GetFileType(probe);
        CloseHandle(probe);
        switch (type) {
        case FILE_TYPE_DISK:
            break;
        case FILE_TYPE_PIPE:
            return u"це канал, а не звичайний файл"_s;
        case FILE_TYPE_CHAR:
            return u"це пристрій, а не звичайний файл"_s;
        default:
            return u"це не звичайний файл"_s;
        }
        existed = true;
    }
    if (existed) {
        // A file marked read-only, or held open by a program that does not let it be
        // replaced, is told before anything is written.
        if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY))
            return why(ERROR_ACCESS_DENIED);
        if (const QString reason = held(name); !reason.isEmpty())
            return reason;
    }
    Beside file(name);
    if (file.handle() == INVALID_HANDLE_VALUE)
        return why(file.error());
    constexpr qsizetype piece = 16 * 1024;
    for (qsizetype written = 0; written < bytes.size();) {
        if (fault)
            if (const int error = fault(written))
                return why(DWORD(error));
        const DWORD chunk = DWORD(std::min(bytes.size() - written, piece));
        DWORD now = 0;
        if (!::WriteFile(file.handle(), bytes.constData() + written, chunk, &now, nullptr))
            return why(GetLastError());
        if (now == 0)
            return why(ERROR_DISK_FULL);
        written += now;
    }
    // A disk on the network may say only now that it is full.
    if (!FlushFileBuffers(file.handle()))
        return why(GetLastError());
    if (!file.close())
        return why(GetLastError());
    if (!file.replace(name)) {
        const DWORD error = GetLastError();
        // Replacing a file another program holds is refused as access denied: which it is,
        // the file itself tells.
        if (existed && error == ERROR_ACCESS_DENIED)
            if (const QString reason = held(name); !reason.isEmpty())
                return reason;
        return why(error);
    }
    return {};
}

} // namespace printing::system

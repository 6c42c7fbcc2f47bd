// SPDX-License-Identifier: MIT
// Writing a file where the user chose, on Windows: a device or a folder is refused without
// writing to it, and every failure, a full disk's too, is told in Ukrainian, as on Linux.
#include "printing/printing.h"

#include <QDir>

#include <windows.h>

using namespace Qt::StringLiterals;

namespace printing {

namespace {

    QString why(DWORD error)
    {
        switch (error) {
        case ERROR_ACCESS_DENIED:
        case ERROR_SHARING_VIOLATION:
        case ERROR_LOCK_VIOLATION:
            return u"немає дозволу писати туди"_s;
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
        case ERROR_CRC:
        case ERROR_READ_FAULT:
        case ERROR_WRITE_FAULT:
        case ERROR_GEN_FAILURE:
            return u"диск не прочитав чи не записав даних"_s;
        default:
            return u"системна помилка %1"_s.arg(error);
        }
    }

    // A file of our own from when it was opened: closed, and removed where it holds no whole
    // file.
    class Opened {
    public:
        explicit Opened(const std::wstring& name)
            : name_(name)
        {
            // Opened as it is, so that a device is told from a file before anything is
            // written to either; a file that is not there is made.
            handle_ = CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
                FILE_ATTRIBUTE_NORMAL, nullptr);
            error_ = handle_ == INVALID_HANDLE_VALUE ? GetLastError() : 0;
            created_ = handle_ != INVALID_HANDLE_VALUE && GetLastError() != ERROR_ALREADY_EXISTS;
        }
        ~Opened()
        {
            if (handle_ != INVALID_HANDLE_VALUE)
                CloseHandle(handle_);
            if (broken_)
                DeleteFileW(name_.c_str());
        }
        Opened(const Opened&) = delete;
        Opened& operator=(const Opened&) = delete;

        HANDLE handle() const { return handle_; }
        DWORD error() const { return error_; }
        bool created() const { return created_; }
        // From now on a failure leaves a broken file, which goes.
        void touched() { broken_ = true; }
        void whole() { broken_ = false; }
        bool close()
        {
            const bool closed = CloseHandle(handle_);
            handle_ = INVALID_HANDLE_VALUE;
            return closed;
        }

    private:
        std::wstring name_;
        HANDLE handle_ = INVALID_HANDLE_VALUE;
        DWORD error_ = 0;
        bool created_ = false;
        bool broken_ = false;
    };

} // namespace

QString WriteFile(const QString& path, const QByteArray& bytes)
{
    if (path.isEmpty())
        return why(ERROR_PATH_NOT_FOUND);
    const std::wstring name = QDir::toNativeSeparators(path).toStdWString();
    const DWORD attributes = GetFileAttributesW(name.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY))
        return u"це тека, а не файл"_s;
    Opened file(name);
    if (file.handle() == INVALID_HANDLE_VALUE)
        return why(file.error());
    switch (GetFileType(file.handle())) {
    case FILE_TYPE_DISK:
        break;
    case FILE_TYPE_PIPE:
        return u"це канал, а не звичайний файл"_s;
    case FILE_TYPE_CHAR:
        return u"це пристрій, а не звичайний файл"_s;
    default:
        return u"це не звичайний файл"_s;
    }
    file.touched();
    if (!file.created() && !SetEndOfFile(file.handle()))
        return why(GetLastError());
    for (qsizetype written = 0; written < bytes.size();) {
        const DWORD chunk = DWORD(qMin<qsizetype>(bytes.size() - written, 1 << 30));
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
    file.whole();
    return {};
}

} // namespace printing

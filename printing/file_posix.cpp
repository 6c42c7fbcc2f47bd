// SPDX-License-Identifier: MIT
// Writing a file where the user chose, on a POSIX system: a new file beside it, synced, then
// renamed over it; a FIFO, a socket or a device is refused without waiting on it, and every
// failure, a full disk's too, is told in Ukrainian.
#include "printing/file.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace printing::system {

namespace {

    QString why(int error)
    {
        switch (error) {
        case EACCES:
        case EPERM:
            return u"немає дозволу писати туди"_s;
        case ENOENT:
            return u"такої теки немає"_s;
        case ENOTDIR:
            return u"частина шляху — не тека"_s;
        case EISDIR:
            return u"це тека, а не файл"_s;
        case EROFS:
            return u"диск лише для читання"_s;
        case ENOSPC:
            return u"на диску немає місця"_s;
        case EDQUOT:
            return u"вичерпано місце на диску, відведене користувачеві"_s;
        case EFBIG:
            return u"файл більший, ніж можна записати"_s;
        case ENAMETOOLONG:
            return u"задовга назва файлу"_s;
        case ELOOP:
            return TooManyLinks();
        case EIO:
            return u"диск не прочитав чи не записав даних"_s;
        case ETXTBSY:
            return u"файл зайнятий програмою, що виконується"_s;
        default:
            return u"системна помилка %1 (%2)"_s.arg(error).arg(
                QString::fromLocal8Bit(std::strerror(error)));
        }
    }

    QString kindOf(const struct stat& status)
    {
        if (S_ISDIR(status.st_mode))
            return u"це тека, а не файл"_s;
        if (S_ISFIFO(status.st_mode))
            return u"це канал (FIFO), а не звичайний файл"_s;
        if (S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode))
            return u"це пристрій, а не звичайний файл"_s;
        if (S_ISSOCK(status.st_mode))
            return u"це сокет, а не звичайний файл"_s;
        return u"це не звичайний файл"_s;
    }

    // The new file beside the target, from when it is made: closed, and removed unless it has
    // taken the target's place.
    class Beside {
    public:
        // Made exclusively under a name of its own in the target's folder.
        Beside(const QByteArray& target, mode_t mode)
        {
            const qsizetype slash = target.lastIndexOf('/');
            const QByteArray folder = target.left(slash + 1);
            const QByteArray base = target.mid(slash + 1);
            // Hidden, and named after the file it is for, where the name leaves room.
            const QByteArray stem = "." + (base.size() <= 200 ? base : QByteArray("talmera")) + ".";
            for (int attempt = 0; attempt < 100; ++attempt) {
                name_ = folder + stem
                    + QByteArray::number(QRandomGenerator::global()->generate(), 36) + "~";
                descriptor_ = ::open(name_.constData(),
                    O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY | O_NOFOLLOW, mode);
                error_ = descriptor_ < 0 ? errno : 0;
                if (descriptor_ >= 0 || error_ != EEXIST)
                    break;
            }
            if (descriptor_ < 0)
                name_.clear();
        }
        ~Beside()
        {
            if (descriptor_ >= 0)
                ::close(descriptor_);
            if (!name_.isEmpty())
                ::unlink(name_.constData());
        }
        Beside(const Beside&) = delete;
        Beside& operator=(const Beside&) = delete;

        int descriptor() const { return descriptor_; }
        int error() const { return error_; }
        // Closed; errno says why not.
        bool close()
        {
            const int result = ::close(descriptor_);
            descriptor_ = -1;
            return result == 0;
        }
        // Renamed over the target; errno says why not.
        bool replace(const QByteArray& target)
        {
            if (::rename(name_.constData(), target.constData()) != 0)
                return false;
            name_.clear();
            return true;
        }

    private:
        QByteArray name_;
        int descriptor_ = -1;
        int error_ = 0;
    };

    // The folder's entry for the new name reaches the disk too; a system that cannot sync a
    // folder has written it anyway.
    void syncFolder(const QByteArray& target)
    {
        const QByteArray folder = target.left(std::max<qsizetype>(target.lastIndexOf('/'), 1));
        const int descriptor = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (descriptor < 0)
            return;
        ::fsync(descriptor);
        ::close(descriptor);
    }

} // namespace

QString LinkToNothing() { return u"це посилання на файл, якого немає"_s; }
QString TooManyLinks() { return u"посилання ведуть одне до одного по колу"_s; }

bool SameName(const QString& first, const QString& second) { return first == second; }

QString Replace(const QString& target, const QByteArray& bytes, WriteFault fault, bool& existed)
{
    // A file larger than the limit the user set fails the write with EFBIG, which is told,
    // instead of ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
    const QByteArray name = QFile::encodeName(target);
    struct stat status { };
    existed = ::stat(name.constData(), &status) == 0;
    if (!existed && errno != ENOENT)
        return why(errno);
    if (existed && !S_ISREG(status.st_mode)) {
        existed = false;
        return kindOf(status);
    }
    // A file the user may not write is not replaced behind its back.
    if (existed && ::access(name.constData(), W_OK) != 0)
        return why(errno);
    Beside file(name, existed ? status.st_mode & 0777 : 0666);
    if (file.descriptor() < 0)
        return why(file.error());
    if (existed)
        ::fchmod(file.descriptor(), status.st_mode & 0777);
    constexpr qsizetype piece = 16 * 1024;
    for (qsizetype written = 0; written < bytes.size();) {
        if (fault)
            if (const int error = fault(written))
                return why(error);
        const ssize_t now = ::write(file.descriptor(), bytes.constData() + written,
            std::size_t(std::min(piece, bytes.size() - written)));
        if (now < 0 && errno == EINTR)
            continue;
        if (now <= 0)
            return why(now < 0 ? errno : ENOSPC);
        written += now;
    }
    // A disk on the network may say only now that it is full.
    if (::fsync(file.descriptor()) != 0 && errno != EINVAL)
        return why(errno);
    if (!file.close())
        return why(errno);
    if (!file.replace(name))
        return why(errno);
    syncFolder(name);
    return {};
}

} // namespace printing::system

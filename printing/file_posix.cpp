// SPDX-License-Identifier: MIT
// Writing a file where the user chose, on a POSIX system: a FIFO or a device is refused without
// waiting on it, and every failure, a full disk's too, is told in Ukrainian.
#include "printing/printing.h"

#include <QFile>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace printing {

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
        case ENXIO: // a FIFO that nobody reads, opened without waiting
            return u"це канал (FIFO), а не звичайний файл"_s;
        case EIO:
            return u"диск не прочитав чи не записав даних"_s;
        default:
            return u"системна помилка %1 (%2)"_s.arg(error).arg(
                QString::fromLocal8Bit(std::strerror(error)));
        }
    }

    QString kindOf(const struct stat& status)
    {
        if (S_ISFIFO(status.st_mode))
            return u"це канал (FIFO), а не звичайний файл"_s;
        if (S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode))
            return u"це пристрій, а не звичайний файл"_s;
        if (S_ISSOCK(status.st_mode))
            return u"це сокет, а не звичайний файл"_s;
        return u"це не звичайний файл"_s;
    }

    // A file of our own from when it was opened: closed, and removed where it holds no whole
    // file.
    class Opened {
    public:
        explicit Opened(const QByteArray& name)
            : name_(name)
        {
            // Without waiting: a FIFO nobody reads answers at once (ENXIO), as does anything
            // else that is no regular file.
            constexpr int flags = O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
            descriptor_ = ::open(name.constData(), flags | O_CREAT | O_EXCL, 0666);
            created_ = descriptor_ >= 0;
            if (descriptor_ < 0 && errno == EEXIST)
                descriptor_ = ::open(name.constData(), flags);
            error_ = descriptor_ < 0 ? errno : 0;
        }
        ~Opened()
        {
            if (descriptor_ >= 0)
                ::close(descriptor_);
            if (broken_)
                ::unlink(name_.constData());
        }
        Opened(const Opened&) = delete;
        Opened& operator=(const Opened&) = delete;

        int descriptor() const { return descriptor_; }
        int error() const { return error_; }
        bool created() const { return created_; }
        // From now on a failure leaves a broken file, which goes.
        void touched() { broken_ = true; }
        void whole() { broken_ = false; }
        int close()
        {
            const int result = ::close(descriptor_);
            descriptor_ = -1;
            return result;
        }

    private:
        QByteArray name_;
        int descriptor_ = -1;
        int error_ = 0;
        bool created_ = false;
        bool broken_ = false;
    };

} // namespace

QString WriteFile(const QString& path, const QByteArray& bytes)
{
    if (path.isEmpty())
        return why(ENOENT);
    Opened file(QFile::encodeName(path));
    if (file.descriptor() < 0)
        return why(file.error());
    struct stat status { };
    if (::fstat(file.descriptor(), &status) != 0)
        return why(errno);
    if (!S_ISREG(status.st_mode)) {
        if (file.created())
            file.touched();
        return kindOf(status);
    }
    ::fcntl(file.descriptor(), F_SETFL, ::fcntl(file.descriptor(), F_GETFL) & ~O_NONBLOCK);
    file.touched();
    if (!file.created() && ::ftruncate(file.descriptor(), 0) != 0)
        return why(errno);
    for (qsizetype written = 0; written < bytes.size();) {
        const ssize_t now = ::write(
            file.descriptor(), bytes.constData() + written, std::size_t(bytes.size() - written));
        if (now < 0 && errno == EINTR)
            continue;
        if (now <= 0)
            return why(now < 0 ? errno : ENOSPC);
        written += now;
    }
    // A disk on the network may say only now that it is full.
    if (::fsync(file.descriptor()) != 0 && errno != EINVAL && errno != EROFS)
        return why(errno);
    if (file.close() != 0)
        return why(errno);
    file.whole();
    return {};
}

} // namespace printing

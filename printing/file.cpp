// SPDX-License-Identifier: MIT
// Writing a file whole or not at all, the same on every system: the name is followed through
// its links to the file it names, and the system's part puts a new file in its place.
#include "printing/file.h"

#include "physics/words.h"

#include <QDir>
#include <QFileInfo>

#include <atomic>

using namespace Qt::StringLiterals;

namespace printing {

namespace {

    std::atomic<WriteFault> fault { nullptr };

    // The file a write to `path` replaces: links followed one by one to the name they end at,
    // made absolute. Null, with `refusal` saying why, where a link leads nowhere.
    QString destination(const QString& path, QString& refusal)
    {
        QString target = QFileInfo(path).absoluteFilePath();
        for (int links = 0;; ++links) {
            const QFileInfo info(target);
            if (!info.isSymbolicLink())
                return QDir::cleanPath(target);
            if (links == 40) {
                refusal = system::TooManyLinks();
                return {};
            }
            const QString next = info.symLinkTarget();
            // A link to nothing would make a file the user did not name.
            if (next.isEmpty() || !QFileInfo::exists(next)) {
                refusal = system::LinkToNothing();
                return {};
            }
            target = next;
        }
    }

    // A place as the system compares it: the folder's links resolved, where the folder is
    // there.
    QString place(const QString& path)
    {
        QString refusal;
        QString target = destination(path, refusal);
        if (target.isNull())
            target = QFileInfo(path).absoluteFilePath();
        const QFileInfo info(target);
        const QString folder = info.absoluteDir().canonicalPath();
        return folder.isEmpty() ? QDir::cleanPath(target)
                                : QDir::cleanPath(folder + u'/' + info.fileName());
    }

} // namespace

void SetWriteFault(WriteFault given) { fault = given; }

QString WriteFile(const QString& path, const QByteArray& bytes)
{
    if (path.isEmpty())
        return u"такої теки немає"_s;
    QString refusal;
    const QString target = destination(path, refusal);
    if (target.isNull())
        return refusal;
    bool existed = false;
    const QString failure = system::Replace(target, bytes, fault.load(), existed);
    if (failure.isEmpty() || !existed)
        return failure;
    return failure + u"; файл, що був, лишився без змін"_s;
}

QString SaveFailure(const QString& path, const QString& reason)
{
    const QByteArray name = QDir::toNativeSeparators(path).toUtf8();
    const std::string quoted = physics::Quoted(std::string_view(name.constData(), name.size()));
    return u"Не вдалося зберегти файл %1: %2"_s.arg(QString::fromStdString(quoted), reason);
}

bool SameFile(const QString& first, const QString& second)
{
    return system::SameName(place(first), place(second));
}

} // namespace printing

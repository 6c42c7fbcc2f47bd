// SPDX-License-Identifier: MIT
// Writing a file where the user chose, on Windows: Qt's file says what went wrong.
#include "printing/printing.h"

#include <QFile>

namespace printing {

QString WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return file.errorString();
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        const QString failure = file.errorString();
        file.close();
        file.remove();
        return failure;
    }
    file.close();
    return {};
}

} // namespace printing

// SPDX-License-Identifier: MIT
#include "printing/qt_ukrainian.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

#include <cstring>

using namespace Qt::StringLiterals;

namespace printing {

QtInUkrainian::QtInUkrainian()
{
    qtInstalled_ = qt_.load(QLocale(QLocale::Ukrainian, QLocale::Ukraine), u"qtbase"_s, u"_"_s,
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))
        && QCoreApplication::installTranslator(&qt_);
    // Installed last, asked first: it answers only for the words Qt's translation lacks.
    missingInstalled_ = QCoreApplication::installTranslator(&missing_);
}

QtInUkrainian::~QtInUkrainian()
{
    if (missingInstalled_)
        QCoreApplication::removeTranslator(&missing_);
    if (qtInstalled_)
        QCoreApplication::removeTranslator(&qt_);
}

QString QtInUkrainian::missing(const char* context, const char* source)
{
    // The file dialog's kinds of entry (its «Тип» column, read with every row).
    struct Word {
        const char* context;
        const char* source;
        const char16_t* ukrainian;
    };
    static const Word words[] = {
        { "QAbstractFileIconProvider", "Folder", u"Тека" },
        { "QAbstractFileIconProvider", "File Folder", u"Тека" },
        { "QAbstractFileIconProvider", "Drive", u"Диск" },
        { "QAbstractFileIconProvider", "File", u"Файл" },
        { "QAbstractFileIconProvider", "%1 File", u"Файл %1" },
    };
    if (!context || !source)
        return {};
    for (const Word& word : words)
        if (std::strcmp(context, word.context) == 0 && std::strcmp(source, word.source) == 0)
            return QString::fromUtf16(word.ukrainian);
    return {};
}

QString QtInUkrainian::Missing::translate(
    const char* context, const char* source, const char*, int) const
{
    return missing(context, source);
}

} // namespace printing

// SPDX-License-Identifier: MIT
#include "printing/printing.h"

#include "printing/print_dialog.h"
#include "version.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonObject>
#include <QPageSize>
#include <QPdfWriter>
#include <QPluginLoader>
#include <QRegularExpression>
#include <QTextDocument>

#include <memory>

using namespace Qt::StringLiterals;

namespace printing {

QString ModuleName() { return QStringLiteral(TALMERA_PRINT_MODULE); }

QStringList ModuleFolders(const QString& programFolder)
{
    QStringList folders { QDir::cleanPath(
        programFolder + QStringLiteral("/" TALMERA_PRINT_MODULE_FOLDER)) };
    for (const QString& folder : QCoreApplication::libraryPaths())
        if (!folders.contains(folder))
            folders << folder;
    return folders;
}

namespace {

    // The module once loaded, kept to the end: the dialog's classes live in it.
    PrintDialog* loaded = nullptr;

    // Loads the module from the first folder that has one of this program's version. Where
    // none loads, nothing is kept, so that the next print looks again; `failure` says why.
    PrintDialog* load(QString& failure)
    {
        if (loaded)
            return loaded;
        const QString name = ModuleName();
        for (const QString& folder : ModuleFolders(QCoreApplication::applicationDirPath())) {
            const QString path = QDir(folder).filePath(name);
            if (!QFileInfo::exists(path))
                continue;
            auto loader = std::make_unique<QPluginLoader>(path);
            // The metadata is read without loading the library.
            const QString version
                = loader->metaData().value(u"MetaData"_s).toObject().value(u"version"_s).toString();
            if (version != QLatin1String(TALMERA_VERSION)) {
                failure = u"Друк недоступний: модуль друку %1 належить іншій версії програми"_s.arg(
                    QDir::toNativeSeparators(path));
                continue;
            }
            if (auto* dialog = qobject_cast<PrintDialog*>(loader->instance())) {
                loader.release(); // kept loaded
                loaded = dialog;
                return loaded;
            }
            failure = u"Друк недоступний: модуль друку %1 не завантажився (%2)"_s.arg(
                QDir::toNativeSeparators(path), loader->errorString());
            loader->unload();
        }
        if (failure.isEmpty())
            failure = u"Друк недоступний: не знайдено модуль друку %1"_s.arg(name);
        return nullptr;
    }

} // namespace

Printed PrintWithDialog(QWidget* parent, const QTextDocument& document, const QString& title)
{
    Printed printed;
    PrintDialog* dialog = load(printed.failure);
    if (!dialog)
        return printed;
    const DialogResult result = dialog->print(parent, document, title);
    switch (result.outcome) {
    case DialogResult::Outcome::Cancelled:
        break;
    case DialogResult::Outcome::Printed:
        printed.done = u"Надіслано на принтер «%1»"_s.arg(result.printer);
        break;
    case DialogResult::Outcome::ToFile: {
        int pages = 0;
        printed.failure = SavePdf(document, result.file, result.layout, result.pages, &pages);
        if (printed.failure.isEmpty())
            printed.done = Saved(result.file, pages);
        break;
    }
    case DialogResult::Outcome::Failed:
        printed.failure = result.failure;
        break;
    }
    return printed;
}

QString Saved(const QString& path, int pages)
{
    const QString file = QDir::toNativeSeparators(path);
    if (pages <= 0)
        return u"Збережено: %1"_s.arg(file);
    // «1 сторінка», «2 сторінки», «5 сторінок», «11 сторінок», «21 сторінка».
    const int last = pages % 10;
    const bool teens = pages % 100 >= 11 && pages % 100 <= 14;
    const QString word = last == 1 && !teens ? u"сторінка"_s
        : last >= 2 && last <= 4 && !teens   ? u"сторінки"_s
                                             : u"сторінок"_s;
    return u"Збережено: %1, %2 %3"_s.arg(file).arg(pages).arg(word);
}

QPageLayout DefaultLayout()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(20, 15, 15, 15),
        QPageLayout::Millimeter);
}

namespace {
    // The pages of a PDF file Qt wrote: one page object each («/Type /Page», not «/Pages»).
    int pagesIn(const QByteArray& pdf)
    {
        static const QRegularExpression page(u"/Type\\s*/Page(?![a-zA-Z])"_s);
        int count = 0;
        for (auto found = page.globalMatch(QString::fromLatin1(pdf)); found.hasNext(); found.next())
            ++count;
        return count;
    }
} // namespace

QString SavePdf(const QTextDocument& document, const QString& path, const QPageLayout& layout,
    const QPageRanges& pages, int* written)
{
    // The pages are made in memory first: what can fail then is the file alone.
    QByteArray pdf;
    {
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setPageLayout(layout);
        writer.setResolution(1200);
        writer.setPageRanges(pages);
        document.print(&writer);
    }
    if (written)
        *written = pagesIn(pdf);
    return SaveFile(path, pdf);
}

void SetPaper(QTextDocument& document, const QString& html, const QString& family)
{
    // A paper page is set in points, as a book is.
    QFont font(family);
    font.setPointSize(12);
    document.setDefaultFont(font);
    document.setHtml(html);
}

QString SaveHtmlPdf(const QString& html, const QString& family, const QString& path)
{
    QTextDocument document;
    SetPaper(document, html, family);
    return SavePdf(document, path);
}

QString SaveFile(const QString& path, const QByteArray& bytes)
{
    const QString failure = WriteFile(path, bytes);
    if (failure.isEmpty())
        return {};
    return SaveFailure(path, failure);
}

} // namespace printing

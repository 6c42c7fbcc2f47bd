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

QString PrintWithDialog(QWidget* parent, const QTextDocument& document, const QString& title)
{
    QString failure;
    PrintDialog* dialog = load(failure);
    if (!dialog)
        return failure;
    const DialogResult result = dialog->print(parent, document, title);
    switch (result.outcome) {
    case DialogResult::Outcome::Cancelled:
    case DialogResult::Outcome::Printed:
        return {};
    case DialogResult::Outcome::ToFile:
        return SavePdf(document, result.file, result.layout, result.pages);
    case DialogResult::Outcome::Failed:
        return result.failure;
    }
    return {};
}

QPageLayout DefaultLayout()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(20, 15, 15, 15),
        QPageLayout::Millimeter);
}

QString SavePdf(const QTextDocument& document, const QString& path, const QPageLayout& layout,
    const QPageRanges& pages)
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

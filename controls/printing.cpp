// SPDX-License-Identifier: MIT
#include "controls/printing.h"

#include "controls/form.h"
#include "printing/module.h"
#include "version.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPointer>
#include <QTextDocument>

#include <cstring>

using namespace Qt::StringLiterals;

namespace printing {

// Prints a text document through a separately loaded module, or writes it to PDF without that
// module. PrintWithDialog calls load() on its first use, and load() walks the folders of
// ModuleFolders() in order, where the first file of the right name decides the outcome. That
// outcome, a function or a failure message, stays in a static, so a failure too lasts until the
// program ends.
QStringList ModuleFolders()
{
    QStringList folders { QDir::cleanPath(
        QCoreApplication::applicationDirPath() + u"/../lib/talmera/modules"_s) };
    for (const QString& folder : QCoreApplication::libraryPaths())
        if (!folders.contains(folder))
            folders << folder;
    return folders;
}

namespace {

    // The module's print function, loaded once; or why it could not be.
    struct Module {
        PrintModulePrint print = nullptr;
        QString failure;
    };

    Module load()
    {
        const QString name = QLatin1String(ModuleName);
        for (const QString& folder : ModuleFolders()) {
            const QString path = QDir(folder).filePath(name);
            if (!QFileInfo::exists(path))
                continue;
            // Kept loaded to the end: the dialog's classes live in it.
            auto* library = new QLibrary(path);
            // resolve() loads the library itself when needed, so a failed load and a missing
            // symbol both show up as null here.
            const auto version
                = reinterpret_cast<PrintModuleVersion>(library->resolve(PrintModuleVersionSymbol));
            const auto print
                = reinterpret_cast<PrintModulePrint>(library->resolve(PrintModulePrintSymbol));
            if (!version || !print)
                return { nullptr,
                    u"Друк недоступний: модуль друку %1 не завантажився (%2)"_s.arg(
                        path, library->errorString()) };
            // Checked before the print function is ever called, since it receives Qt objects by
            // pointer; the two version strings must be identical.
            if (std::strcmp(version(), TALMERA_VERSION) != 0)
                return { nullptr,
                    u"Друк недоступний: модуль друку %1 належить іншій версії програми"_s.arg(
                        path) };
            return { print, {} };
        }
        return { nullptr, u"Друк недоступний: не знайдено модуль друку %1"_s.arg(name) };
    }

} // namespace

QString PrintWithDialog(QWidget* parent, const QTextDocument& document, const QString& title)
{
    static const Module module = load();
    if (!module.print)
        return module.failure;
    auto* window = qobject_cast<controls::Form*>(parent->window());
    // The QPointer turns null if the focused widget is destroyed while the dialog is open.
    const QPointer<QWidget> focus = window ? window->focusWidget() : nullptr;
    module.print(parent, &document, &title);
    // However the dialog was closed, the pupil is back in the window it was opened from.
    if (window)
        window->comeBack(focus);
    return {};
}

bool WritePdf(const QTextDocument& document, const QString& path)
{
    {
        // The inner scope destroys the writer, which closes its file before the size is read.
        QPdfWriter writer(path);
        // Margins run left, top, right, bottom: 210 − 20 − 15 leaves 175 mm across.
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
            QMarginsF(20, 15, 15, 15), QPageLayout::Millimeter));
        writer.setResolution(1200);
        document.print(&writer);
    }
    // A file that does not exist has size 0, so it counts as failure just as an empty one does.
    return QFileInfo(path).size() > 0;
}

} // namespace printing

// SPDX-License-Identifier: MIT
// The print module: Qt's print dialog and printer support, which only this library links.

#include "printing/module.h"

#include "version.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>
#include <QTranslator>

using namespace Qt::StringLiterals;

extern "C" {

Q_DECL_EXPORT const char* talmera_print_version() { return TALMERA_VERSION; }

Q_DECL_EXPORT bool talmera_print_with_dialog(
    QWidget* parent, const QTextDocument* document, const QString* title)
{
    // The dialog speaks Ukrainian where Qt's translations are installed; only while it is open,
    // so that the program's own boxes keep their words.
    QTranslator ukrainian;
    const bool translated
        = ukrainian.load(QLocale(QLocale::Ukrainian, QLocale::Ukraine), u"qtbase"_s, u"_"_s,
              QLibraryInfo::path(QLibraryInfo::TranslationsPath))
        && QCoreApplication::installTranslator(&ukrainian);
    // The one place the program writes a file: where the user chooses, when printing to PDF.
    QPrinter printer;
    bool accepted = false;
    {
        QPrintDialog dialog(&printer, parent);
        dialog.setWindowTitle(*title);
        accepted = dialog.exec() == QDialog::Accepted;
    }
    if (translated)
        QCoreApplication::removeTranslator(&ukrainian);
    if (!accepted)
        return false;
    document->print(&printer);
    return true;
}

} // extern "C"

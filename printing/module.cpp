// SPDX-License-Identifier: MIT
// The print module: Qt's print dialog and printer support, which only this library links.

#include "printing/module.h"

#include "version.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>

extern "C" {

Q_DECL_EXPORT const char* talmera_print_version() { return TALMERA_VERSION; }

Q_DECL_EXPORT bool talmera_print_with_dialog(
    QWidget* parent, const QTextDocument* document, const QString* title)
{
    // The one place the program writes a file: where the user chooses, when printing to PDF.
    QPrinter printer;
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(*title);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    document->print(&printer);
    return true;
}

} // extern "C"

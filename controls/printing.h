// SPDX-License-Identifier: MIT
#pragma once

// Printing a page the program has laid out. The print dialog and Qt's printer support live in
// a module of their own (talmera-print.so, talmera-print.dll on Windows), loaded the first time
// someone prints, so that the program does not load them as it starts.

#include <QString>

class QTextDocument;
class QWidget;

namespace printing {

// The module's file name, and where the program looks for it: the folder the package installs it
// in (lib/talmera/modules beside the program's folder; on Windows the program's folder), then
// Qt's library folders, the program's own folder first among them.
inline constexpr char ModuleName[] = TALMERA_PRINT_MODULE;
QStringList ModuleFolders();

// Shows the print dialog titled `title` over `parent` and prints the document to the printer or
// PDF file the user chooses. Returns an empty string when it printed or the user cancelled;
// otherwise why printing is not available, as an error box's message (with no full stop).
QString PrintWithDialog(QWidget* parent, const QTextDocument& document, const QString& title);

// Writes the document's pages to a PDF file at `path` (A4, the margins a printer gets);
// false when the file cannot be written.
bool WritePdf(const QTextDocument& document, const QString& path);

} // namespace printing

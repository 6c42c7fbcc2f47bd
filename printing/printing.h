// SPDX-License-Identifier: MIT
#pragma once

// Printing a page the program has laid out, and writing it as a PDF file. The print dialog and
// Qt's printer support live in the print module (print_dialog.h), loaded the first time someone
// prints; PDF files are written here, so that every way a file can fail is told the same way.

#include <QPageLayout>
#include <QPageRanges>
#include <QString>
#include <QStringList>

class QTextDocument;
class QWidget;

namespace printing {

// The module's file name, and where the program looks for it: the folder it is installed in
// (lib/talmera/modules beside the program's folder; on Windows the program's own folder), then
// Qt's library folders, the program's own folder first among them (where a build has it).
QString ModuleName();
QStringList ModuleFolders(const QString& programFolder);

// Shows the print dialog titled `title` over `parent` and prints the document to the printer or
// PDF file the user chooses. Returns an empty string when it printed, saved the file, or the
// user cancelled; otherwise why it did not, as an error box's message (with no full stop):
// «Не вдалося зберегти файл «…»: …», or why printing is not available. A module that could not
// be loaded is looked for again the next time.
QString PrintWithDialog(QWidget* parent, const QTextDocument& document, const QString& title);

// The layout a printed page has by default: A4 upright, the margins a school printer leaves.
QPageLayout DefaultLayout();

// Writes the document's pages (all, or those given) to a PDF file at `path`. Returns an empty
// string when the whole file is written; otherwise «Не вдалося зберегти файл «…»: …», saying
// why. A path that is no regular file (a FIFO, a device, a folder) is refused without waiting
// on it, and a file that could not be written whole is not left behind.
QString SavePdf(const QTextDocument& document, const QString& path,
    const QPageLayout& layout = DefaultLayout(), const QPageRanges& pages = {});
// SavePdf's outcome as a yes or no.
inline bool WritePdf(const QTextDocument& document, const QString& path)
{
    return SavePdf(document, path).isEmpty();
}

// Writes bytes to a file, as SavePdf does; returns why it could not, in Ukrainian, or nothing.
QString WriteFile(const QString& path, const QByteArray& bytes);
// The same, its failure said as SavePdf says it: «Не вдалося зберегти файл «…»: …».
QString SaveFile(const QString& path, const QByteArray& bytes);

// Sets a page of HTML for paper: in the font family `family`, at 12 points, as a book is.
void SetPaper(QTextDocument& document, const QString& html, const QString& family);
// Writes HTML so set as a PDF file, as SavePdf does.
QString SaveHtmlPdf(const QString& html, const QString& family, const QString& path);

} // namespace printing

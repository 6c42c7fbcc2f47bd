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

// What became of a print: said and shown to the user whichever way it went.
struct Printed {
    // Why it did not print, as an error box's message (with no full stop): «Не вдалося
    // зберегти файл «…»: …», or why printing is not available; empty where it worked or the
    // user cancelled.
    QString failure;
    // What it did, as a sentence with no full stop: «Збережено: /home/…/variants.pdf,
    // 31 сторінка», «Надіслано на принтер «…»»; empty where it failed or was cancelled.
    QString done;
};

// Shows the print dialog titled `title` over `parent` and prints the document to the printer or
// PDF file the user chooses. A module that could not be loaded is looked for again the next
// time.
Printed PrintWithDialog(QWidget* parent, const QTextDocument& document, const QString& title);

// «Збережено: PATH» with the number of pages where there are any: «…, 31 сторінка».
QString Saved(const QString& path, int pages = 0);

// The layout a printed page has by default: A4 upright, the margins a school printer leaves.
QPageLayout DefaultLayout();

// Writes the document's pages (all, or those given) to a PDF file at `path`, as WriteFile
// writes a file. Returns an empty string when the whole file is written; otherwise the
// message of SaveFailure, saying why. `written`, where given, gets the number of pages the
// file holds.
QString SavePdf(const QTextDocument& document, const QString& path,
    const QPageLayout& layout = DefaultLayout(), const QPageRanges& pages = {},
    int* written = nullptr);
// SavePdf's outcome as a yes or no.
inline bool WritePdf(const QTextDocument& document, const QString& path)
{
    return SavePdf(document, path).isEmpty();
}

// Writes bytes to a file whole or not at all: into a new file beside it, made exclusively and
// synced to the disk, which then takes the file's place in one step, so that a program killed
// half-way or a disk that fills up leaves the file that was there as it was, and of programs
// writing one file at once the last one's file stands, whole. A link is followed to the file
// it names; a link to nothing, a FIFO, a socket, a device or a folder is refused without
// writing to it or waiting on it. Returns why it could not, in Ukrainian, or nothing; where a
// file was there before, the reason ends saying it is unchanged.
QString WriteFile(const QString& path, const QByteArray& bytes);
// The same, its failure said as SavePdf says it, by SaveFailure.
QString SaveFile(const QString& path, const QByteArray& bytes);

// Sets a page of HTML for paper: in the font family `family`, at 12 points, as a book is.
void SetPaper(QTextDocument& document, const QString& html, const QString& family);
// Writes HTML so set as a PDF file, as SavePdf does.
QString SaveHtmlPdf(const QString& html, const QString& family, const QString& path);

// The message for a file that could not be saved: «Не вдалося зберегти файл «…»: …», the name
// quoted as the command line quotes what it refuses (escapes, at most 60 characters).
QString SaveFailure(const QString& path, const QString& reason);

// Whether two names lead to one file: the same place once links are followed and the folders
// resolved, whether or not the file is there yet.
bool SameFile(const QString& first, const QString& second);

// For tests: a writer that fails as a system would. Called before each piece of a file is
// written with the bytes written so far; an answer other than 0 (an errno; on Windows a system
// error code) fails the write with that error. None (the default) writes as it is.
using WriteFault = int (*)(qint64 written);
void SetWriteFault(WriteFault fault);

} // namespace printing

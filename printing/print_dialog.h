// SPDX-License-Identifier: MIT
// The print module's interface: the print dialog and Qt's printer support live in a Qt plugin
// of their own (talmera-print), which the program loads with QPluginLoader the first time
// someone prints, so that it does not load them as it starts.
#pragma once

#include <QPageLayout>
#include <QPageRanges>
#include <QString>
#include <QtPlugin>

class QTextDocument;
class QWidget;

namespace printing {

// What came of the print dialog.
struct DialogResult {
    enum class Outcome {
        Cancelled,
        Printed, // sent to the printer chosen
        ToFile, // a file was chosen: the program writes it, with the layout and pages chosen
        Failed, // the printer could not print: `failure` says why
    };
    Outcome outcome = Outcome::Cancelled;
    QString file;
    QString printer; // the printer's name, where it printed
    QPageLayout layout;
    QPageRanges pages;
    QString failure;
};

class PrintDialog {
public:
    virtual ~PrintDialog() = default;
    // Shows the print dialog titled `title` over `parent`, in Ukrainian where Qt's translation
    // is installed, and prints the document on the printer chosen. Where a file is chosen, the
    // dialog asks before it replaces one and refuses a folder, but never opens the file (a FIFO
    // would keep it waiting): the program writes it and says why it could not.
    virtual DialogResult print(QWidget* parent, const QTextDocument& document, const QString& title)
        = 0;
};

} // namespace printing

// The interface's generation; the module's metadata carries the program's version besides.
#define TalmeraPrintDialog_iid "talmera.PrintDialog/1"
Q_DECLARE_INTERFACE(printing::PrintDialog, TalmeraPrintDialog_iid)

// SPDX-License-Identifier: MIT
// The print module: Qt's print dialog and printer support, which only this plugin links.

#include "printing/print_dialog.h"
#include "printing/qt_ukrainian.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>

using namespace Qt::StringLiterals;

namespace {

// Before it accepts, Qt's print dialog opens the file chosen to see whether it can be written:
// a FIFO that nobody reads keeps that open waiting for ever, and a file it cannot write is
// refused in English where Qt's translations are missing. The dialog here asks only what the
// user can answer (a folder chosen, a file to be replaced), and accepts; the program writes the
// file, refuses what is no regular file, and says why a file could not be written.
void checkChosenFile(QPrintDialog& dialog)
{
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    auto* file = dialog.findChild<QLineEdit*>(u"filename"_s);
    if (!buttons || !file
        || !QObject::disconnect(buttons, SIGNAL(accepted()), &dialog, SLOT(_q_checkFields())))
        return;
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&dialog, file] {
        // A printer: Qt's own checks of its options.
        if (!file->isEnabled()) {
            QMetaObject::invokeMethod(&dialog, "_q_checkFields");
            return;
        }
        // A new PDF file named without its extension gets it, before it is asked about.
        if (!file->text().isEmpty() && QFileInfo(file->text()).suffix().isEmpty()
            && !QFileInfo::exists(file->text()))
            file->setText(file->text() + u".pdf"_s);
        const QFileInfo chosen(file->text());
        const QString name = QDir::toNativeSeparators(file->text());
        if (chosen.isDir()) {
            QMessageBox::warning(
                &dialog, dialog.windowTitle(), u"«%1» — це тека. Оберіть назву файлу."_s.arg(name));
            return;
        }
        if (chosen.isFile()
            && QMessageBox::question(&dialog, dialog.windowTitle(),
                   u"Файл «%1» уже є. Замінити його?"_s.arg(name),
                   QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
                != QMessageBox::Yes)
            return;
        dialog.accept();
    });
}

class DialogModule : public QObject, public printing::PrintDialog {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID TalmeraPrintDialog_iid FILE "module.json")
    Q_INTERFACES(printing::PrintDialog)

public:
    printing::DialogResult print(
        QWidget* parent, const QTextDocument& document, const QString& title) override
    {
        using Outcome = printing::DialogResult::Outcome;
        // The dialog speaks Ukrainian where Qt's translations are installed; only while it is
        // open, so that the program's own boxes keep their words.
        QPrinter printer;
        bool accepted = false;
        {
            const printing::QtInUkrainian ukrainian;
            QPrintDialog dialog(&printer, parent);
            dialog.setWindowTitle(title);
            checkChosenFile(dialog);
            accepted = dialog.exec() == QDialog::Accepted;
        }
        printing::DialogResult result;
        if (!accepted)
            return result;
        // A file: the program writes it, and says what became of it.
        if (!printer.outputFileName().isEmpty()) {
            result.outcome = Outcome::ToFile;
            result.file = printer.outputFileName();
            result.layout = printer.pageLayout();
            result.pages = printer.pageRanges();
            return result;
        }
        document.print(&printer);
        if (printer.printerState() == QPrinter::Error) {
            result.outcome = Outcome::Failed;
            result.failure
                = u"Не вдалося надрукувати на принтері «%1»"_s.arg(printer.printerName());
            return result;
        }
        result.outcome = Outcome::Printed;
        result.printer = printer.printerName();
        return result;
    }
};

} // namespace

#include "module.moc"

// SPDX-License-Identifier: MIT
#pragma once

// Variants of a test for a class: the dialog the teacher chooses them in (owned by the practice
// window), the pages they are printed on, and the files they are saved in, a PDF file or a
// Moodle XML file. The pages are export/'s HTML (VariantsHtml) set by printing/; the command
// line writes the same files through those two, not through this window.

#include "controls/form.h"
#include "export/sheet.h"
#include "export/variants.h"
#include "printing/printing.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <random>

class QComboBox;
class QLabel;
class QPushButton;
class QTextDocument;

namespace controls {
class Edit;
} // namespace controls

namespace variants {

// The variants laid out for print: a page for each, «Варіант 7» with lines for the pupil's
// name and class, the topic, the tasks and what the pupils take from the tables; then the key,
// a grid of variants by tasks for each ten variants, a page each: the answers with the values on
// the way, the points and the 12-point scale, with the code that makes the same variants again.
void LayOut(QTextDocument& document, const physics::ClassVariants& variants);
// The variants a page of the key holds.
inline constexpr std::size_t KeyVariantsPerPage = physics::KeyVariantsPerPage;

// Prints the variants through the print dialog over `parent` (which can also save them as a
// PDF file): what became of them, said as printing::PrintWithDialog says it.
printing::Printed Print(QWidget* parent, const physics::ClassVariants& variants);
// Writes them as a PDF file, or as a Moodle XML file; an empty string when the file is written,
// otherwise why not.
QString SavePdf(const physics::ClassVariants& variants, const QString& path);
QString SaveMoodle(const physics::ClassVariants& variants, const QString& path);

// The name a teacher would give their file: «Варіанти. Теплова рівновага. Код 123456.xml».
QString FileName(const physics::ClassVariants& variants, const QString& extension);

} // namespace variants

// «Варіанти для класу»: the topic, how many tasks (5 to 10) and variants (1 to 40), and the code
// that makes them; then they are printed, or saved for Moodle. Owned by the window that opens
// it, which it gives the focus back to.
class VariantsDialog : public controls::Form {
    Q_OBJECT
public:
    enum class Output { Print, Moodle };

    // The codes it offers come from the seed, one after another.
    VariantsDialog(controls::Form* owner, std::uint64_t seed);

    // Opens for that output, with the topic (a row of physics::Topics) chosen and a new code;
    // after variants of that topic were made for the other output, with those variants' code
    // and counts, which the note says.
    void ask(Output output, std::size_t topic);
    Output output() const { return output_; }

    // The variants chosen; none, and the error box, where the code is no whole number.
    std::optional<physics::ClassVariants> chosen();
    // Makes the variants chosen and prints them, or asks where to save them for Moodle and
    // saves them there; the dialog closes first, the boxes belong to its owner.
    void accept();
    // Saves the variants chosen for Moodle at `path`, as accept() does after asking; the error
    // box where it cannot.
    bool saveForMoodle(const QString& path);

signals:
    // The variants are printed (an empty path) or saved at `path`; `sentence` says so, with
    // no full stop: «Збережено: …/variants.pdf, 31 сторінка».
    void done(const QString& path, const QString& sentence);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // Where to save for Moodle, asked in Qt's file dialog; empty where the teacher cancelled.
    QString askWhere(const physics::ClassVariants& made);
    // Back in the dialog, with the teacher's choices as they were.
    void reopen();

    controls::Form* owner_;
    std::mt19937_64 codes_;
    Output output_ = Output::Print;
    // The variants last made, printed or saved: the other output offers the same ones (its code,
    // topic and counts), so that the PDF and the Moodle file of one test agree.
    struct Made {
        Output output;
        QString code;
        int topic;
        int tasks;
        int count;
    };
    std::optional<Made> made_;
    void remember();
    QComboBox* topics_ = nullptr;
    QComboBox* tasks_ = nullptr;
    QComboBox* count_ = nullptr;
    controls::Edit* code_ = nullptr;
    QLabel* note_ = nullptr;
    QPushButton* acceptButton_ = nullptr;
};

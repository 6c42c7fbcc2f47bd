// SPDX-License-Identifier: MIT
#include "windows/class_variants.h"

#include "controls/design.h"
#include "controls/text.h"
#include "controls/widgets.h"
#include "export/export.h"
#include "pages/page.h"
#include "pages/pages.h"
#include "physics/physics.h"
#include "printing/printing.h"
#include "printing/qt_ukrainian.h"
#include "tasks/tasks.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStandardPaths>
#include <QTextDocument>

#include <charconv>

using namespace Qt::StringLiterals;

namespace {

using controls::fromUtf8;

QString escaped(std::string_view text) { return fromUtf8(text).toHtmlEscaped(); }

} // namespace

namespace variants {

void LayOut(QTextDocument& document, const physics::ClassVariants& made)
{
    const physics::Topic& topic = *made.topic;
    const QString topicLine = topic.kinds.empty()
        ? u"Кількість теплоти"_s
        : u"Кількість теплоти. Тема: «%1»"_s.arg(escaped(topic.name));
    QString html;
    for (std::size_t at = 0; at < made.variants.size(); ++at) {
        const std::vector<physics::PracticeTask>& tasks = made.variants[at];
        // Each variant on a page of its own, its title first.
        html += u"<h2%1>%2</h2>"_s.arg(
            at == 0 ? QString() : u" style=\"page-break-before: always\""_s,
            escaped(physics::VariantTitle(int(at) + 1)));
        html += u"<p>Прізвище, ім'я ______________________________ Клас ________</p>"_s;
        html += u"<p><b>%1</b></p><ol>"_s.arg(topicLine);
        for (const physics::PracticeTask& task : tasks)
            html += u"<li><p>%1</p></li>"_s.arg(escaped(task.text));
        html += u"</ol>"_s;
        // The capacities, densities and heats of combustion the pupils take from the tables.
        for (const std::string& line : physics::SheetReference(tasks))
            html += u"<p><i>%1</i></p>"_s.arg(escaped(line));
    }
    // The key to mark from: a grid of variants by tasks on each page, never a variant split
    // across pages, each cell the answer and the values on the way that earn part marks; the
    // points of each task, their sum and the 12-point scale; how to make the same variants.
    const std::size_t places = made.variants.empty() ? 0 : made.variants.front().size();
    int most = 0;
    for (std::size_t place = 0; place < places; ++place)
        most += physics::PointsOf(made.variants.front()[place]);
    for (std::size_t first = 0; first < made.variants.size(); first += KeyVariantsPerPage) {
        html += u"<h3 style=\"page-break-before: always\">Відповіді</h3>"_s;
        if (first == 0) {
            html += u"<p>%1. Варіантів: %2, задач у кожному: %3.</p>"_s.arg(topicLine)
                        .arg(made.variants.size())
                        .arg(places);
            html += u"<p><b>Код варіантів: %1.</b> З тим самим кодом, темою, числом задач і "
                    "числом варіантів програма складе ці самі варіанти знову.</p>"_s.arg(made.seed);
        }
        html += u"<table border=\"1\" cellspacing=\"0\" cellpadding=\"2\" width=\"100%\" "
                "style=\"font-size: 8pt; border-collapse: collapse\"><tr><th>№</th>"_s;
        // Each place's points, what is sought and the values on the way, with their units: the
        // same at that place in every variant; the cells hold the numbers alone.
        for (std::size_t place = 0; place < places; ++place) {
            const physics::PracticeTask& task = made.variants.front()[place];
            const int points = physics::PointsOf(task);
            QString head = u"%1<br>%2&nbsp;%3<br>%4"_s.arg(place + 1).arg(points).arg(
                points == 1 ? u"бал"_s : u"бали"_s,
                escaped(task.symbol + (task.unit.empty() ? "" : ", " + std::string(task.unit))));
            for (const physics::PartValue& part : physics::PartValues(task))
                head += u"<br><span style=\"font-weight: normal; font-size: 7pt\">%1, %2</span>"_s
                            .arg(escaped(part.symbol), escaped(part.unit));
            html += u"<th>%1</th>"_s.arg(head);
        }
        // The sum of the points, and a cell for the pupil's.
        html += u"<th width=\"6%\">Σ<br>з&nbsp;%1</th></tr>"_s.arg(most);
        const std::size_t last = std::min(made.variants.size(), first + KeyVariantsPerPage);
        for (std::size_t at = first; at < last; ++at) {
            html += u"<tr><td align=\"center\"><b>%1</b></td>"_s.arg(at + 1);
            for (const physics::PracticeTask& task : made.variants[at]) {
                const physics::page::Value answer
                    = physics::page::Answered(task.answer, task.sought);
                QString cell = u"<b>%1</b>"_s.arg(escaped(physics::TextbookNumber(answer.number)));
                for (const physics::PartValue& part : physics::PartValues(task))
                    cell += u"<br><span style=\"font-size: 7pt\">%1</span>"_s.arg(
                        escaped(physics::TextbookNumber(part.value.number)));
                html += u"<td align=\"right\" style=\"white-space: nowrap\">%1</td>"_s.arg(cell);
            }
            html += u"<td>&nbsp;</td></tr>"_s;
        }
        html += u"</table>"_s;
        html += u"<p style=\"font-size: 9pt\">%1</p>"_s.arg(escaped(physics::MarkScale(most)));
    }
    // A paper page is set in points, as a book is.
    QFont font(controls::familyName(controls::Family::Serif));
    font.setPointSize(12);
    document.setDefaultFont(font);
    document.setHtml(html);
}

printing::Printed Print(QWidget* parent, const physics::ClassVariants& made)
{
    QTextDocument document;
    LayOut(document, made);
    return printing::PrintWithDialog(parent, document, u"Друк варіантів"_s);
}

QString SavePdf(const physics::ClassVariants& made, const QString& path)
{
    QTextDocument document;
    LayOut(document, made);
    return printing::SavePdf(document, path);
}

QString SaveMoodle(const physics::ClassVariants& made, const QString& path)
{
    const QString failure
        = printing::WriteFile(path, QByteArray::fromStdString(physics::MoodleXml(made)));
    if (failure.isEmpty())
        return {};
    return printing::SaveFailure(path, failure);
}

QString FileName(const physics::ClassVariants& made, const QString& extension)
{
    return u"Варіанти. %1. Код %2.%3"_s.arg(fromUtf8(made.topic->name))
        .arg(made.seed)
        .arg(extension);
}

} // namespace variants

namespace {
using namespace controls;
using K = Kind;

const FormDesign design { "Variants", "Варіанти для класу", Frame::Tool, { 440, 300 }, std::nullopt,
    colour::SkyBlue };

constexpr TextStyle text16 { Family::Sans, 16, Plain, colour::WindowText };
constexpr TextStyle note14 { Family::Sans, 14, Wrap, colour::WindowText };

enum Role : int { TopicRole = 1, TasksRole, CountRole, CodeRole, NoteRole, AcceptRole, CancelRole };

const Control table[] = {
    { K::Label, "VariantsTopicLabel", 16, 20, 170, 28, "Тема:", text16 },
    as(TopicRole,
        { K::Choice, "VariantsTopic", 190, 16, 234, 32, "Тема варіантів", text16,
            "Задачі якої теми ставити у варіанти" }),
    { K::Label, "VariantsTasksLabel", 16, 64, 170, 28, "У варіанті:", text16 },
    as(TasksRole,
        { K::Choice, "VariantsTasks", 190, 60, 140, 32, "Задач у варіанті", text16,
            "Від 5 до 10 задач, у всіх варіантах тих самих видів і в тому самому порядку" }),
    { K::Label, "VariantsCountLabel", 16, 108, 170, 28, "Скласти:", text16 },
    as(CountRole,
        { K::Choice, "VariantsCount", 190, 104, 140, 32, "Скільки варіантів", text16,
            "Від 1 до 40 варіантів з різними числами й тілами" }),
    { K::Label, "VariantsCodeLabel", 16, 152, 170, 28, "Код варіантів:", text16 },
    as(CodeRole,
        { K::Edit, "VariantsCode", 190, 148, 140, 32, "Код варіантів", text16,
            "З тим самим кодом програма складе ті самі варіанти знову" }),
    as(NoteRole, { K::Note, "VariantsNote", 16, 190, 408, 54, "", note14 }),
    as(AcceptRole, pushButton("VariantsAccept", 16, 252, 200, 36, "Надрукувати…", text16)),
    as(CancelRole, pushButton("VariantsCancel", 224, 252, 200, 36, "Скасувати", text16)),
};

const char* const tabOrder[] = { "VariantsTopic", "VariantsTasks", "VariantsCount", "VariantsCode",
    "VariantsAccept", "VariantsCancel" };

// «варіант», «варіанти» or «варіантів», as the number before it asks.
QString variantsWord(int count)
{
    const int last = count % 10;
    const bool teens = count % 100 >= 11 && count % 100 <= 14;
    if (last == 1 && !teens)
        return u"варіант"_s;
    if (last >= 2 && last <= 4 && !teens)
        return u"варіанти"_s;
    return u"варіантів"_s;
}

// The codes offered do not follow the practice's tasks: a generator of their own.
constexpr std::uint64_t CodesSeed = 0xc0de;
constexpr int DefaultCount = 4;
} // namespace

VariantsDialog::VariantsDialog(controls::Form* owner, std::uint64_t seed)
    : Form(design)
    , owner_(owner)
    , codes_(seed ^ CodesSeed)
{
    // Owned by the window that opens it, over which it stays, which waits while it is open.
    setParent(owner, windowFlags());
    setWindowModality(Qt::WindowModal);
    const Built built = build(*this, table);
    topics_ = built.get<QComboBox>(TopicRole);
    for (const physics::Topic& topic : physics::Topics)
        topics_->addItem(fromUtf8(topic.name));
    // The counts with their nouns, as a screen reader reads a choice by what it holds: «10
    // задач», «4 варіанти».
    tasks_ = built.get<QComboBox>(TasksRole);
    for (int count = physics::LeastVariantTasks; count <= physics::MostVariantTasks; ++count)
        tasks_->addItem(u"%1 задач"_s.arg(count));
    tasks_->setCurrentIndex(tasks_->count() - 1);
    count_ = built.get<QComboBox>(CountRole);
    for (int count = 1; count <= physics::MostVariants; ++count)
        count_->addItem(u"%1 %2"_s.arg(count).arg(variantsWord(count)));
    count_->setCurrentIndex(DefaultCount - 1);
    code_ = built.get<Edit>(CodeRole);
    code_->setFont(fontFor(text16));
    // Each label names the field beside it.
    const std::pair<const char*, QWidget*> labels[]
        = { { "VariantsTopicLabel", topics_ }, { "VariantsTasksLabel", tasks_ },
              { "VariantsCountLabel", count_ }, { "VariantsCodeLabel", code_ } };
    for (const auto& [label, field] : labels)
        control<Label>(label)->setBuddy(field);
    note_ = built.get<QLabel>(NoteRole);
    acceptButton_ = built.get<QPushButton>(AcceptRole);
    controls::setTabOrder(*this, tabOrder);
    connect(
        built.get<QPushButton>(AcceptRole), &QPushButton::clicked, this, &VariantsDialog::accept);
    connect(built.get<QPushButton>(CancelRole), &QPushButton::clicked, this, &QWidget::close);
}

void VariantsDialog::ask(Output output, std::size_t topic)
{
    output_ = output;
    const bool print = output == Output::Print;
    setWindowTitle(print ? u"Варіанти для класу"_s : u"Зберегти для Moodle"_s);
    acceptButton_->setText(print ? u"Надрукувати…"_s : u"Зберегти…"_s);
    note_->setText(print
            ? u"Кожен варіант — на окремій сторінці, відповіді всіх варіантів і код — на останній."_s
            : u"Кожна задача — окрема категорія з усіма її варіантами: тест у Moodle бере з "
              "кожної по одній."_s);
    topics_->setCurrentIndex(int(std::min(topic, physics::Topics.size() - 1)));
    code_->setText(QString::number(codes_() % (physics::LargestOfferedSeed + 1)));
    if (made_ && made_->output != output && made_->topic == topics_->currentIndex()) {
        // The same variants as those just printed (or saved), in the other file.
        topics_->setCurrentIndex(made_->topic);
        tasks_->setCurrentIndex(made_->tasks);
        count_->setCurrentIndex(made_->count);
        code_->setText(made_->code);
        note_->setText(note_->text()
            + (print ? u" Код — той самий, що й у щойно збережених для Moodle варіантах."_s
                     : u" Код — той самий, що й у щойно надрукованих варіантах."_s));
    }
    open();
    topics_->setFocus();
}

std::optional<physics::ClassVariants> VariantsDialog::chosen()
{
    const std::string text = code_->text().trimmed().toStdString();
    std::uint64_t code = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, code);
    if (text.empty() || error != std::errc() || stop != end) {
        showError(u"Код варіантів має бути цілим числом від 0, наприклад 123456"_s, {}, code_);
        code_->selectAll();
        return std::nullopt;
    }
    return physics::MakeVariants(physics::Topics[std::size_t(topics_->currentIndex())],
        physics::LeastVariantTasks + tasks_->currentIndex(), count_->currentIndex() + 1, code);
}

void VariantsDialog::remember()
{
    made_ = Made { output_, code_->text().trimmed(), topics_->currentIndex(),
        tasks_->currentIndex(), count_->currentIndex() };
}

void VariantsDialog::accept()
{
    const std::optional<physics::ClassVariants> made = chosen();
    if (!made)
        return;
    remember();
    close();
    // However the print or file dialog was closed, the practice window is active again with
    // the focus where it was.
    const QPointer<QWidget> focus = owner_->focusWidget();
    const auto back = [this, &focus] { owner_->comeBack(focus); };
    if (output_ == Output::Print) {
        const printing::Printed printed = variants::Print(owner_, *made);
        back();
        if (!printed.failure.isEmpty())
            owner_->showError(printed.failure);
        else if (!printed.done.isEmpty())
            emit done({}, printed.done);
        return;
    }
    const QString path = askWhere(*made);
    // Where the teacher cancelled, or the file could not be written, he is back in this
    // dialog with his choices, to try again or to cancel here.
    if (path.isEmpty()) {
        reopen();
        return;
    }
    const QString failure = variants::SaveMoodle(*made, path);
    if (!failure.isEmpty()) {
        reopen();
        showError(failure);
        return;
    }
    back();
    emit done(path, printing::Saved(path));
}

QString VariantsDialog::askWhere(const physics::ClassVariants& made)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!QDir(folder).exists())
        folder = QDir::homePath();
    // Qt's file dialog speaks Ukrainian, made and shown while Qt's translation is in use.
    const printing::QtInUkrainian ukrainian;
    QFileDialog dialog(owner_, u"Зберегти для Moodle"_s,
        QDir(folder).filePath(variants::FileName(made, u"xml"_s)),
        u"Файл питань Moodle XML (*.xml)"_s);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without its extension gets it, before the dialog asks about replacing.
    dialog.setDefaultSuffix(u"xml"_s);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

void VariantsDialog::reopen()
{
    open();
    topics_->setFocus();
}

bool VariantsDialog::saveForMoodle(const QString& path)
{
    const std::optional<physics::ClassVariants> made = chosen();
    if (!made)
        return false;
    output_ = Output::Moodle;
    remember();
    const QString failure = variants::SaveMoodle(*made, path);
    if (!failure.isEmpty()) {
        showError(failure);
        return false;
    }
    emit done(path, printing::Saved(path));
    return true;
}

void VariantsDialog::keyPressEvent(QKeyEvent* event)
{
    // Enter presses the button that has the focus, and anywhere else accepts.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (auto* button = qobject_cast<QPushButton*>(focusWidget()))
            button->click();
        else
            accept();
        return;
    }
    Form::keyPressEvent(event);
}

void VariantsDialog::hideEvent(QHideEvent* event)
{
    Form::hideEvent(event);
    // Back to the window the teacher opened it from.
    if (owner_->isVisible()) {
        owner_->raise();
        owner_->activateWindow();
    }
}

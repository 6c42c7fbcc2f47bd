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

} // namespace

namespace variants {

void LayOut(QTextDocument& document, const physics::ClassVariants& made)
{
    printing::SetPaper(document, fromUtf8(physics::VariantsHtml(made)),
        controls::familyName(controls::Family::Serif));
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
    return printing::SaveFile(path, QByteArray::fromStdString(physics::MoodleXml(made)));
}

QString FileName(const physics::ClassVariants& made, const QString& extension)
{
    return fromUtf8(physics::VariantsFileName(made, extension.toStdString()));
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

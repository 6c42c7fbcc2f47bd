// SPDX-License-Identifier: MIT
#include "windows/practice_window.h"

#include "controls/announcer.h"
#include "controls/design.h"
#include "controls/text.h"
#include "controls/widgets.h"
#include "pages/pages.h"
#include "physics/physics.h"
#include "printing/printing.h"
#include "tasks/tasks.h"
#include "windows/class_variants.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTextDocument>

using namespace Qt::StringLiterals;

namespace {
using namespace controls;
using K = Kind;

const FormDesign design { "Practice", "Перевір себе", Frame::Tool, { 620, 556 }, std::nullopt,
    colour::SkyBlue };

constexpr TextStyle title { Family::Sans, 24, Bold | Centre, colour::Red };
constexpr TextStyle statement { Family::Sans, 20, Wrap, colour::WindowText };
constexpr TextStyle answerText { Family::Sans, 18, Plain, colour::WindowText };
constexpr TextStyle verdictText { Family::Sans, 18, Bold | Wrap, colour::WindowText };
constexpr TextStyle tallyText { Family::Sans, 16, Plain, colour::WindowText };
constexpr TextStyle hintText { Family::Sans, 16, Wrap, colour::WindowText };
constexpr TextStyle buttonText { Family::Sans, 16, Plain, colour::WindowText };

enum Role : int {
    Task = 1,
    Symbol,
    Answer,
    Unit,
    Verdict,
    TallyLine,
    Check,
    Show,
    Next,
    Table,
    Sheet,
    Variants,
    Moodle,
    TopicPicker,
    Hint,
    OwnLookUp,
};

// The symbol and unit of the answer, and the capacity under the task, are set for each task.
const Control table[] = {
    { K::Label, "Label1", 12, 8, 596, 30, "Перевір себе", title },
    { K::Label, "TopicLabel", 16, 50, 60, 24, "Тема:", buttonText },
    as(TopicPicker,
        { K::Choice, "PracticeTopic", 76, 44, 250, 30, "Тема задач", buttonText,
            "Які задачі ставити" }),
    as(OwnLookUp,
        { K::Check, "OwnLookUp", 344, 44, 260, 30, "Шукати c самостійно", buttonText,
            "Не показувати питому теплоємність під задачею" }),
    as(Task, { K::Label, "PracticeTask", 16, 84, 588, 126, "", statement }),
    as(Hint, { K::Note, "CapacityHint", 16, 214, 588, 44, "", hintText }),
    as(Symbol, { K::Label, "AnswerSymbol", 16, 262, 76, 32, "Q =", style::rowLabel }),
    as(Answer, { K::Edit, "PracticeAnswer", 96, 264, 180, 30, "Відповідь", answerText }),
    as(Unit, { K::Label, "AnswerUnit", 286, 262, 170, 32, "Дж", style::unit }),
    as(Check, pushButton("CheckButton", 464, 260, 140, 36, "Перевірити", buttonText)),
    as(Verdict, { K::Note, "PracticeVerdict", 16, 306, 588, 80, "", verdictText }),
    as(TallyLine, { K::Note, "PracticeTally", 16, 390, 588, 24, "", tallyText }),
    as(Show,
        pushButton("ShowSolutionButton", 16, 418, 290, 36, "Показати розв'язання", buttonText)),
    as(Next, pushButton("NextButton", 314, 418, 290, 36, "Наступна задача", buttonText)),
    as(Table, pushButton("TableButton", 16, 464, 290, 36, "Таблиця теплоємностей", buttonText)),
    as(Sheet,
        { K::PushButton, "SheetButton", 314, 464, 290, 36, "Аркуш задач…", buttonText,
            "Надрукувати десять задач вибраної теми з відповідями на окремій сторінці" }),
    as(Variants,
        { K::PushButton, "VariantsButton", 16, 510, 290, 36, "Варіанти для класу…", buttonText,
            "Надрукувати варіанти контрольної для класу з ключем відповідей" }),
    as(Moodle,
        { K::PushButton, "MoodleButton", 314, 510, 290, 36, "Зберегти для Moodle…", buttonText,
            "Зберегти варіанти як файл питань Moodle" }),
};

const char* const tabOrder[]
    = { "PracticeTopic", "OwnLookUp", "PracticeAnswer", "CheckButton", "ShowSolutionButton",
          "NextButton", "TableButton", "SheetButton", "VariantsButton", "MoodleButton" };

using controls::fromUtf8;

// The sheet's tasks come from a generator of their own, so that printing a sheet does not
// change the tasks of the sitting.
constexpr std::uint64_t SheetSeed = 0x5ee7;
} // namespace

PracticeWindow::PracticeWindow(Navigator& navigator, std::uint64_t seed)
    : Form(design)
    , tasks_(seed)
    , sheets_(seed ^ SheetSeed)
{
    const Built built = build(*this, table);
    topics_ = built.get<QComboBox>(TopicPicker);
    for (const physics::Topic& topic : physics::Topics)
        topics_->addItem(fromUtf8(topic.name));
    ownLookUp_ = built.get<QCheckBox>(OwnLookUp);
    hint_ = built.get<QLabel>(Hint);
    text_ = built.get<Label>(Task);
    symbol_ = built.get<Label>(Symbol);
    unit_ = built.get<Label>(Unit);
    answer_ = built.get<Edit>(Answer);
    answer_->setFont(fontFor(answerText));
    verdict_ = built.get<QLabel>(Verdict);
    tally_ = built.get<QLabel>(TallyLine);
    announcer_ = new Announcer(client());

    // A verdict is on the answer it judged: once the answer changes it is drawn in grey.
    connect(answer_, &QLineEdit::textChanged, this, [this] {
        QPalette palette = verdict_->palette();
        palette.setColor(QPalette::WindowText, QColor(colour::Muted));
        verdict_->setPalette(palette);
    });

    controls::setTabOrder(*this, tabOrder);
    connect(built.get<QPushButton>(Check), &QPushButton::clicked, this, &PracticeWindow::check);
    connect(built.get<QPushButton>(Show), &QPushButton::clicked, this, [this] {
        // A task whose solution the pupil saw before answering counts as shown, not as right.
        if (!answered_) {
            answered_ = true;
            ++tallies_[topic_].answered;
            ++tallies_[topic_].shown;
            showTally();
        }
        emit solutionWanted();
    });
    connect(built.get<QPushButton>(Next), &QPushButton::clicked, this, &PracticeWindow::nextTask);
    connect(built.get<QPushButton>(Table), &QPushButton::clicked, this,
        [&navigator] { navigator.open(Window::Substances); });
    connect(
        built.get<QPushButton>(Sheet), &QPushButton::clicked, this, &PracticeWindow::printSheet);
    // Variants for a class, printed or saved for Moodle, of the topic chosen here.
    variants_ = new VariantsDialog(this, seed);
    connect(built.get<QPushButton>(Variants), &QPushButton::clicked, this,
        [this] { variants_->ask(VariantsDialog::Output::Print, topic_); });
    connect(built.get<QPushButton>(Moodle), &QPushButton::clicked, this,
        [this] { variants_->ask(VariantsDialog::Output::Moodle, topic_); });
    connect(variants_, &VariantsDialog::done, this,
        [this](const QString&, const QString& sentence) { sayDone(sentence); });
    connect(
        topics_, &QComboBox::activated, this, [this](int row) { chooseTopic(std::size_t(row)); });
    connect(ownLookUp_, &QCheckBox::toggled, this, &PracticeWindow::showHint);

    task_ = tasks_.next(physics::Topics[topic_]);
    showTask();
    showTally();
    answer_->setFocus();
}

void PracticeWindow::chooseTopic(std::size_t topic)
{
    if (topic >= physics::Topics.size() || topic == topic_)
        return;
    topic_ = topic;
    topics_->setCurrentIndex(int(topic));
    showTally();
    // The topic and its tally are said before its first task: each topic keeps a tally of its
    // own, which for a topic not tried yet starts from nothing.
    const Tally& tally = tallies_[topic_];
    const QString name = fromUtf8(physics::Topics[topic_].name);
    const QString opening = tally.answered == 0
        ? u"Тема «%1», рахунок починається заново."_s.arg(name)
        : u"Тема «%1», її рахунок: правильно з першої спроби %2."_s.arg(name, tallyCounts());
    // The pupil picked the topic to answer its tasks: however it was picked (the mouse, the
    // list's keys), the focus goes on to the new task's answer field.
    announceTask(opening);
}

QWidget* PracticeWindow::openingFocus() const { return answer_; }

std::vector<physics::SolutionLine> PracticeWindow::solution() const
{
    return physics::TaskSolution(task_);
}

void PracticeWindow::showTask()
{
    text_->setText(fromUtf8(task_.text));
    showHint();
    const physics::QuantityRow& sought = physics::Describe(task_.sought);
    symbol_->setText(fromUtf8(task_.symbol) + u" ="_s);
    unit_->setText(fromUtf8(task_.unit));
    // The description names the field's own unit: a volume in litres, not in cubic metres.
    QString description = fromUtf8(sought.description);
    if (task_.unit != sought.unit)
        description = description.section(u", "_s, 0, -2) + u", "_s + fromUtf8(task_.unit);
    answer_->setAccessibleDescription(description);
    answer_->clear();
    verdict_->clear();
    answered_ = false;
}

void PracticeWindow::showHint()
{
    hint_->setText(fromUtf8(physics::CapacityHint(task_, !ownLookUp_->isChecked())));
}

QString PracticeWindow::tallyCounts() const
{
    const Tally& tally = tallies_.at(topic_);
    QString counts = u"%1 з %2"_s.arg(tally.rightFirstTime).arg(tally.answered);
    if (tally.shown > 0)
        counts += u"; з розв'язанням: %1"_s.arg(tally.shown);
    return counts;
}

void PracticeWindow::showTally()
{
    tally_->setText(u"Правильно з першої спроби: "_s + tallyCounts());
}

void PracticeWindow::nextTask() { announceTask({}); }

void PracticeWindow::announceTask(const QString& opening)
{
    const bool answerCleared = !answer_->text().isEmpty();
    task_ = tasks_.next(physics::Topics[topic_]);
    showTask();
    // A screen reader reads the new task and the capacity under it, then the answer field's
    // name and the sought quantity with its unit, once, as the focus comes back to the field.
    // Orca says a field the focus comes to, unless its text has just changed: it takes the
    // change for the move and says nothing of it. Where the old answer was cleared, the field is
    // said with the task.
    QString sentence = (opening + u' ' + fromUtf8(task_.text) + u' ' + hint_->text()).trimmed();
    if (answerCleared) {
        QString quantity = answer_->accessibleDescription();
        if (!quantity.isEmpty())
            quantity[0] = quantity[0].toLower();
        sentence += u" %1: %2."_s.arg(answer_->accessibleName(), quantity);
    }
    announcer_->say(sentence);
    answer_->setFocus();
    emit taskChanged();
}

void PracticeWindow::check()
{
    const std::string typed = answer_->text().toStdString();
    try {
        physics::ReadAnswer(typed, task_);
    } catch (const physics::EntryError& failure) {
        showError(QString::fromUtf8(failure.what()), {}, answer_);
        answer_->selectAll();
        return;
    } catch (const physics::CalculationError& failure) {
        showError(QString::fromUtf8(failure.what()),
            QString::fromStdString(physics::Reason(failure)), answer_);
        answer_->selectAll();
        return;
    }
    const bool right = physics::IsRight(task_, typed);
    // The tally counts the first answer to each task.
    if (!answered_) {
        answered_ = true;
        ++tallies_[topic_].answered;
        tallies_[topic_].rightFirstTime += right ? 1 : 0;
    }
    const QString verdict = fromUtf8(physics::Verdict(task_, typed));
    QPalette palette = verdict_->palette();
    palette.setColor(QPalette::WindowText, QColor(right ? colour::Green : colour::Red));
    verdict_->setPalette(palette);
    verdict_->setText(verdict);
    showTally();
    // The verdict and the tally; the task is on the screen already.
    announcer_->say(verdict + u' ' + tally_->text() + u'.');
    if (!right)
        answer_->selectAll(); // ready for another try
}

void PracticeWindow::keyPressEvent(QKeyEvent* event)
{
    // Enter presses the button that has the focus, and anywhere else checks the answer.
    // On the check box it ticks or clears the box, as Space does.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (auto* button = qobject_cast<QPushButton*>(focusWidget()))
            button->click();
        else if (focusWidget() == ownLookUp_)
            ownLookUp_->toggle();
        else
            check();
        return;
    }
    Form::keyPressEvent(event);
}

void PracticeWindow::layOutSheet(QTextDocument& document)
{
    const physics::Topic& topic = physics::Topics[topic_];
    const std::vector<physics::PracticeTask> sheet = sheets_.sheet(topic);
    // A sheet of one topic says which.
    QString html = u"<h2>Кількість теплоти</h2>"_s;
    if (!topic.kinds.empty())
        html += u"<p><b>Тема: «%1»</b></p>"_s.arg(fromUtf8(topic.name).toHtmlEscaped());
    html += u"<p>Прізвище, ім'я ______________________________ Клас ________</p><ol>"_s;
    for (const physics::PracticeTask& task : sheet)
        html += u"<li><p>%1</p></li>"_s.arg(fromUtf8(task.text).toHtmlEscaped());
    html += u"</ol>"_s;
    // The capacities (and densities) the pupils take from the tables in class, under the tasks.
    for (const std::string& line : physics::SheetReference(sheet))
        html += u"<p><i>%1</i></p>"_s.arg(fromUtf8(line).toHtmlEscaped());
    html += u"<p style=\"page-break-before: always\"><b>Відповіді</b></p><ol>"_s;
    for (const physics::PracticeTask& task : sheet)
        html += u"<li>%1</li>"_s.arg(fromUtf8(physics::AnswerText(task)).toHtmlEscaped());
    html += u"</ol>"_s;
    // A paper page is set in points, as a book is: pixel sizes would shrink on a printer.
    QFont font(familyName(Family::Serif));
    font.setPointSize(12);
    document.setDefaultFont(font);
    document.setHtml(html);
}

void PracticeWindow::printSheet()
{
    QTextDocument document;
    layOutSheet(document);
    const QPointer<QWidget> focus = focusWidget();
    const printing::Printed printed
        = printing::PrintWithDialog(this, document, u"Друк аркуша задач"_s);
    // However the dialog was closed, the pupil is back in this window, the focus where it was.
    comeBack(focus);
    if (!printed.failure.isEmpty())
        showError(printed.failure);
    else if (!printed.done.isEmpty())
        sayDone(printed.done);
}

void PracticeWindow::sayDone(const QString& sentence)
{
    // Where the verdict is shown, in the window's own colour: the answer's verdict is said
    // again at the next check.
    QPalette palette = verdict_->palette();
    palette.setColor(QPalette::WindowText, QColor(colour::WindowText));
    verdict_->setPalette(palette);
    verdict_->setText(sentence + u'.');
    announcer_->say(sentence + u'.');
}

// SPDX-License-Identifier: MIT
#include "windows/practice_window.h"

#include "controls/announcer.h"
#include "controls/design.h"
#include "controls/printing.h"
#include "controls/widgets.h"
#include "physics/physics.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTextDocument>

#include <set>

using namespace Qt::StringLiterals;

namespace {
using namespace controls;
using K = Kind;

const FormDesign design { "Practice", "Перевір себе", Frame::Tool, { 620, 436 }, std::nullopt,
    colour::SkyBlue };

constexpr TextStyle title { Family::Sans, 24, Bold | Centre, colour::Red };
constexpr TextStyle statement { Family::Sans, 20, Wrap, colour::WindowText };
constexpr TextStyle answerText { Family::Sans, 18, Plain, colour::WindowText };
constexpr TextStyle verdictText { Family::Sans, 18, Bold | Wrap, colour::WindowText };
constexpr TextStyle tallyText { Family::Sans, 16, Plain, colour::WindowText };
constexpr TextStyle buttonText { Family::Sans, 16, Plain, colour::WindowText };

enum Role : int { Task = 1, Symbol, Answer, Unit, Verdict, Tally, Check, Show, Next, Table, Sheet };

// The symbol and unit of the answer are set for each task.
const Control table[] = {
    { K::Label, "Label1", 12, 8, 596, 30, "Перевір себе", title },
    as(Task, { K::Label, "PracticeTask", 16, 48, 588, 130, "", statement }),
    as(Symbol, { K::Label, "AnswerSymbol", 16, 188, 76, 32, "Q =", style::rowLabel }),
    as(Answer, { K::Edit, "PracticeAnswer", 96, 190, 180, 30, "Відповідь", answerText }),
    as(Unit, { K::Label, "AnswerUnit", 286, 188, 170, 32, "Дж", style::unit }),
    as(Check, pushButton("CheckButton", 464, 186, 140, 36, "Перевірити", buttonText)),
    as(Verdict, { K::Note, "PracticeVerdict", 16, 236, 588, 56, "", verdictText }),
    as(Tally, { K::Note, "PracticeTally", 16, 300, 588, 24, "", tallyText }),
    as(Show,
        pushButton("ShowSolutionButton", 16, 340, 290, 36, "Показати розв'язання", buttonText)),
    as(Next, pushButton("NextButton", 314, 340, 290, 36, "Наступна задача", buttonText)),
    as(Table, pushButton("TableButton", 16, 388, 290, 36, "Таблиця теплоємностей", buttonText)),
    as(Sheet,
        { K::PushButton, "SheetButton", 314, 388, 290, 36, "Аркуш задач…", buttonText,
            "Надрукувати десять задач із відповідями на окремій сторінці" }),
};

const char* const tabOrder[] = { "PracticeAnswer", "CheckButton", "ShowSolutionButton",
    "NextButton", "TableButton", "SheetButton" };

QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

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
    text_ = built.get<Label>(Task);
    symbol_ = built.get<Label>(Symbol);
    unit_ = built.get<Label>(Unit);
    answer_ = built.get<Edit>(Answer);
    answer_->setFont(fontFor(answerText));
    verdict_ = built.get<QLabel>(Verdict);
    tally_ = built.get<QLabel>(Tally);
    announcer_ = new Announcer(client());

    controls::setTabOrder(*this, tabOrder);
    connect(built.get<QPushButton>(Check), &QPushButton::clicked, this, &PracticeWindow::check);
    connect(
        built.get<QPushButton>(Show), &QPushButton::clicked, this, &PracticeWindow::solutionWanted);
    connect(built.get<QPushButton>(Next), &QPushButton::clicked, this, &PracticeWindow::nextTask);
    connect(built.get<QPushButton>(Table), &QPushButton::clicked, this,
        [&navigator] { navigator.open(Window::Substances); });
    connect(
        built.get<QPushButton>(Sheet), &QPushButton::clicked, this, &PracticeWindow::printSheet);

    task_ = tasks_.next();
    showTask();
    showTally();
    answer_->setFocus();
}

std::vector<physics::SolutionLine> PracticeWindow::solution() const
{
    return physics::TaskSolution(task_);
}

void PracticeWindow::showTask()
{
    text_->setText(fromUtf8(task_.text));
    const physics::QuantityRow& sought = physics::Describe(task_.sought);
    symbol_->setText(fromUtf8(sought.symbol) + u" ="_s);
    unit_->setText(fromUtf8(sought.unit));
    answer_->setAccessibleDescription(fromUtf8(sought.description));
    answer_->clear();
    verdict_->clear();
    answered_ = false;
}

void PracticeWindow::showTally()
{
    tally_->setText(
        u"Правильно з першої спроби: %1 з %2"_s.arg(rightFirstTime_).arg(answeredTasks_));
}

void PracticeWindow::nextTask()
{
    const bool answerCleared = !answer_->text().isEmpty();
    task_ = tasks_.next();
    showTask();
    // A screen reader reads the new task, then the answer field's name and the sought quantity
    // with its unit, once, as the focus comes back to the field. Orca says a field the focus
    // comes to, unless its text has just changed: it takes the change for the move and says
    // nothing of it. Where the old answer was cleared, the field is said with the task.
    QString sentence = fromUtf8(task_.text);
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
    double typed = 0;
    try {
        typed = physics::ReadQuantity(
            answer_->text().toStdString(), physics::Describe(task_.sought).term);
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
        ++answeredTasks_;
        rightFirstTime_ += right ? 1 : 0;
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
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (auto* button = qobject_cast<QPushButton*>(focusWidget()))
            button->click();
        else
            check();
        return;
    }
    Form::keyPressEvent(event);
}

void PracticeWindow::layOutSheet(QTextDocument& document)
{
    const std::vector<physics::PracticeTask> sheet = sheets_.sheet();
    QString html = u"<h2>Кількість теплоти: Q = c·m·(t₂ − t₁)</h2>"
                   "<p>Прізвище, ім'я ______________________________ Клас ________</p>"
                   "<ol>"_s;
    std::set<std::size_t> named;
    for (const physics::PracticeTask& task : sheet) {
        html += u"<li><p>%1</p></li>"_s.arg(fromUtf8(task.text).toHtmlEscaped());
        if (task.sought != physics::Quantity::c)
            named.insert(task.substance);
    }
    // The capacities the pupils take from the table in class, in one line under the tasks.
    QStringList capacities;
    for (const std::size_t row : named) {
        const physics::tdani& substance = physics::SubstanceTable[row];
        capacities << u"%1 — %2"_s.arg(fromUtf8(substance.Name).toLower(),
            fromUtf8(physics::TextbookNumber(double(substance.C))));
    }
    html += u"</ol><p><i>Питома теплоємність речовин, Дж/(кг·°C):</i> %1.</p>"_s.arg(
        capacities.join(u"; "_s));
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
    const QString failure = printing::PrintWithDialog(this, document, u"Друк аркуша задач"_s);
    if (!failure.isEmpty())
        showError(failure);
}

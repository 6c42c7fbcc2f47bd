// SPDX-License-Identifier: MIT
#include "windows/practice_window.h"

#include "controls/announcer.h"
#include "controls/design.h"
#include "controls/widgets.h"
#include "physics/physics.h"
#include "printing/printing.h"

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
constexpr TextStyle verdictText { Family::Sans, 18, Bold, colour::WindowText };
constexpr TextStyle tallyText { Family::Sans, 16, Plain, colour::WindowText };
constexpr TextStyle buttonText { Family::Sans, 16, Plain, colour::WindowText };

// The symbol and unit of the answer are set for each task.
const Control table[] = {
    { K::Label, "Label1", 12, 8, 596, 30, "Перевір себе", title },
    { K::Label, "PracticeTask", 16, 48, 588, 130, "", statement },
    { K::Label, "AnswerSymbol", 16, 188, 76, 32, "Q =", style::rowLabel },
    { K::Edit, "PracticeAnswer", 96, 190, 180, 30, "Відповідь", {}, "Відповідь задачі" },
    { K::Label, "AnswerUnit", 286, 188, 170, 32, "Дж", style::unit },
};

const struct {
    const char* name;
    const char* word;
    int left, top, width;
} buttons[] = {
    { "CheckButton", "Перевірити", 464, 186, 140 },
    { "ShowSolutionButton", "Показати розв'язання", 16, 340, 290 },
    { "NextButton", "Наступна задача", 314, 340, 290 },
    { "TableButton", "Таблиця теплоємностей", 16, 388, 290 },
    { "SheetButton", "Аркуш задач…", 314, 388, 290 },
};

const char* const tabOrder[] = { "PracticeAnswer", "CheckButton", "ShowSolutionButton",
    "NextButton", "TableButton", "SheetButton" };

// How each quantity's answer is written and described.
struct AnswerWords {
    physics::Term term;
    const char16_t* described; // the answer field's description
};
AnswerWords wordsFor(physics::Quantity quantity)
{
    switch (quantity) {
    case physics::Quantity::Q:
        return { physics::Term::Q, u"Кількість теплоти, Дж" };
    case physics::Quantity::m:
        return { physics::Term::m, u"Маса тіла, кг" };
    case physics::Quantity::c:
        return { physics::Term::c, u"Питома теплоємність речовини, Дж/(кг·°C)" };
    case physics::Quantity::t1:
        return { physics::Term::t1, u"Початкова температура тіла, °C" };
    case physics::Quantity::t2:
        return { physics::Term::t2, u"Кінцева температура тіла, °C" };
    }
    return { physics::Term::Q, u"" };
}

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
    build(*this, table);
    text_ = control<Label>("PracticeTask");
    symbol_ = control<Label>("AnswerSymbol");
    unit_ = control<Label>("AnswerUnit");
    answer_ = control<Edit>("PracticeAnswer");
    answer_->setFont(fontFor(answerText));
    for (const auto& [name, word, left, top, width] : buttons) {
        auto* button = new QPushButton(QString::fromUtf8(word), client());
        button->setObjectName(QLatin1String(name));
        button->setFont(fontFor(buttonText));
        button->setGeometry(left, top, width, 36);
    }
    control<QPushButton>("SheetButton")
        ->setAccessibleDescription(
            u"Надрукувати десять задач із відповідями на окремій сторінці"_s);

    verdict_ = new QLabel(client());
    verdict_->setObjectName(u"PracticeVerdict"_s);
    verdict_->setFont(fontFor(verdictText));
    verdict_->setWordWrap(true);
    verdict_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    verdict_->setGeometry(16, 236, 588, 56);
    tally_ = new QLabel(client());
    tally_->setObjectName(u"PracticeTally"_s);
    tally_->setFont(fontFor(tallyText));
    tally_->setGeometry(16, 300, 588, 24);
    announcer_ = new Announcer(client());

    // A verdict is on the answer it judged: once the answer changes it is drawn in grey.
    connect(answer_, &QLineEdit::textChanged, this, [this] {
        QPalette palette = verdict_->palette();
        palette.setColor(QPalette::WindowText, QColor(colour::Muted));
        verdict_->setPalette(palette);
    });

    controls::setTabOrder(*this, tabOrder);
    connect(
        control<QPushButton>("CheckButton"), &QPushButton::clicked, this, &PracticeWindow::check);
    connect(control<QPushButton>("ShowSolutionButton"), &QPushButton::clicked, this,
        &PracticeWindow::solutionWanted);
    connect(
        control<QPushButton>("NextButton"), &QPushButton::clicked, this, &PracticeWindow::nextTask);
    connect(control<QPushButton>("TableButton"), &QPushButton::clicked, this,
        [&navigator] { navigator.open(Window::Substances); });
    connect(control<QPushButton>("SheetButton"), &QPushButton::clicked, this,
        &PracticeWindow::printSheet);

    task_ = tasks_.next();
    showTask();
    showTally();
}

std::vector<physics::SolutionLine> PracticeWindow::solution() const
{
    return physics::TaskSolution(task_);
}

void PracticeWindow::showTask()
{
    text_->setText(fromUtf8(task_.text));
    symbol_->setText(fromUtf8(physics::SymbolOf(task_.sought)) + u" ="_s);
    unit_->setText(fromUtf8(physics::UnitOf(task_.sought)));
    answer_->setAccessibleDescription(QString::fromUtf16(wordsFor(task_.sought).described));
    answer_->clear();
    answer_->setFocus();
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
    task_ = tasks_.next();
    showTask();
    // The focus goes back to the answer; a screen reader reads the new task all the same.
    announcer_->say(fromUtf8(task_.text));
    emit taskChanged();
}

void PracticeWindow::check()
{
    double typed = 0;
    try {
        typed = physics::ReadQuantity(answer_->text().toStdString(), wordsFor(task_.sought).term);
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
    announcer_->say(verdict);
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

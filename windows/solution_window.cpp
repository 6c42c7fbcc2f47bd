// SPDX-License-Identifier: MIT
#include "windows/solution_window.h"

#include "controls/announcer.h"
#include "controls/design.h"
#include "controls/graph.h"
#include "controls/style.h"
#include "pages/solution.h"
#include "printing/printing.h"
#include "windows/worked_window.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QTextDocument>
#include <QTextEdit>
#include <QUrl>

namespace {
using namespace controls;

const FormDesign design { "Solution", "Розв'язання", Frame::Tool, { 600, 560 }, std::nullopt,
    colour::SkyBlue };

// Large enough to read on a classroom projector.
constexpr TextStyle page { Family::Sans, 22, Plain, colour::WindowText };
constexpr TextStyle buttonText { Family::Sans, 16, Plain, colour::WindowText };
constexpr TextStyle statusText { Family::Sans, 16, Plain, colour::WindowText };

enum Role : int { Text = 1, Status, Copy, Print, Close };

// The page as designed, and the least of it kept on a low screen: seven lines of its font.
constexpr int pageTop = 12;
constexpr int pageHeight = 444;
constexpr int leastPage = 244;

// The page takes the focus as the window opens; Tab goes on to the buttons.
const Control table[] = {
    as(Text,
        { Kind::TextView, "SolutionText", 12, pageTop, 576, pageHeight, "Розв'язання задачі",
            page }),
    as(Status, { Kind::Note, "CopyStatus", 14, 464, 572, 32, "", statusText }),
    as(Copy, pushButton("CopyButton", 12, 508, 140, 36, "Копіювати", buttonText)),
    as(Print, pushButton("PrintButton", 224, 508, 140, 36, "Друкувати…", buttonText)),
    as(Close, pushButton("CloseButton", 448, 508, 140, 36, "Закрити", buttonText)),
};

// How each kind of line is set.
QString styled(const physics::SolutionLine& line)
{
    const QString text = QString::fromStdString(line.text).toHtmlEscaped();
    switch (line.role) {
    case physics::LineRole::Heading:
    case physics::LineRole::Answer:
        return QStringLiteral("<b>%1</b>").arg(text);
    case physics::LineRole::Substance:
        return QStringLiteral("<i>%1</i>").arg(text);
    case physics::LineRole::Remark:
        return QStringLiteral("<i><font color=\"#b00000\">%1</font></i>").arg(text);
    case physics::LineRole::Given:
    case physics::LineRole::Sought:
    case physics::LineRole::Formula:
    case physics::LineRole::Step:
        break;
    }
    return text;
}

// The graph under a page: as wide as the page on the screen; on paper, 16 cm wide, drawn at
// about 250 dots an inch.
constexpr QSize graphOnScreen { 540, 405 };
constexpr QSize graphOnPaper { 440, 330 };
constexpr qreal graphScaleOnScreen = 2;
constexpr qreal graphScaleOnPaper = 3;

// What is said when the page, or a part of it, has gone to the clipboard.
const QString pageCopied = QStringLiteral("Розв'язання скопійовано");
const QString selectionCopied = QStringLiteral("Виділений текст скопійовано");

// The lines a screen reader says as the window opens: «Дано:» and what is given, up to what
// is sought (at most this many).
constexpr std::size_t firstLines = 6;
} // namespace

const QString SolutionWindow::graphUrl = QStringLiteral("talmera:graph");

SolutionWindow::SolutionWindow()
    : Form(design)
{
    const Built built = build(*this, table);
    text_ = built.get<QTextEdit>(Text);
    text_->installEventFilter(this);
    status_ = built.get<QLabel>(Status);
    announcer_ = new Announcer(client());
    connect(built.get<QPushButton>(Copy), &QPushButton::clicked, this, &SolutionWindow::copy);
    connect(built.get<QPushButton>(Print), &QPushButton::clicked, this,
        &SolutionWindow::printWithDialog);
    connect(built.get<QPushButton>(Close), &QPushButton::clicked, this, &Form::close);
    under_ = { status_, built.get<QPushButton>(Copy), built.get<QPushButton>(Print),
        built.get<QPushButton>(Close) };
}

int SolutionWindow::spareHeight() const { return pageHeight - leastPage; }

void SolutionWindow::giveHeight(int given)
{
    const int moved = text_->height() - (pageHeight - given);
    text_->resize(text_->width(), pageHeight - given);
    for (QWidget* below : under_)
        below->move(below->x(), below->y() - moved);
}

void SolutionWindow::follow(WorkedWindow* source)
{
    disconnect(following_);
    followed_ = source;
    pageSource_ = source;
    following_ = connect(source, &WorkedWindow::solved, this, &SolutionWindow::refresh);
    refresh();
}

void SolutionWindow::showPage(const QObject* source, const std::vector<physics::SolutionLine>& page)
{
    disconnect(following_);
    followed_ = nullptr;
    pageSource_ = source;
    page_ = page;
    graph_.reset();
    showText();
}

void SolutionWindow::refresh()
{
    page_ = followed_ ? followed_->solution() : std::vector<physics::SolutionLine> {};
    graph_ = followed_ ? followed_->solutionGraph() : std::nullopt;
    showText();
}

void SolutionWindow::showText()
{
    if (graph_)
        text_->document()->addResource(QTextDocument::ImageResource, QUrl(graphUrl),
            controls::graphPicture(
                *graph_, controls::GraphAxis::Heat, graphOnScreen, graphScaleOnScreen));
    text_->setHtml(html());
    text_->moveCursor(QTextCursor::Start); // the caret at the page's first line
    status_->clear();
    // Said with the window's name as it opens, before the page is read from its caret.
    QStringList opening;
    for (std::size_t at = 0; at < page_.size() && at < firstLines; ++at) {
        if (page_[at].role == physics::LineRole::Sought)
            break;
        opening << QString::fromStdString(page_[at].text);
    }
    setAccessibleDescription(opening.join(QLatin1Char(' ')));
}

void SolutionWindow::showEvent(QShowEvent* event)
{
    Form::showEvent(event);
    text_->setFocus(Qt::OtherFocusReason);
}

bool SolutionWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Ctrl+C copies what is selected, or with nothing selected the whole page; and says which.
    if (watched == text_ && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        if (text_->textCursor().hasSelection()) {
            text_->copy();
            say(selectionCopied);
        } else {
            copy();
        }
        return true;
    }
    return Form::eventFilter(watched, event);
}

void SolutionWindow::say(const QString& sentence)
{
    status_->setText(sentence + QLatin1Char('.'));
    announcer_->say(sentence);
}

QString SolutionWindow::plainText() const
{
    return QString::fromStdString(physics::PlainText(page_));
}

QString SolutionWindow::html() const { return html(graphOnScreen); }

QString SolutionWindow::html(QSize graph) const
{
    // One paragraph for each line, none empty: lines joined with <br> would be one paragraph
    // broken by line separators (U+2028), which a screen reader on Windows reads as one line
    // (UI Automation's text ranges end a line at a paragraph's end). A blank line of the page
    // is the next paragraph's space above it.
    QString html;
    bool spaceAbove = false;
    for (const physics::SolutionLine& line : page_) {
        if (QString::fromStdString(line.text).trimmed().isEmpty()) {
            spaceAbove = !html.isEmpty();
            continue;
        }
        html += QStringLiteral("<p style=\"margin-top:%1px; margin-bottom:0\">%2</p>")
                    .arg(spaceAbove ? 12 : 0)
                    .arg(styled(line));
        spaceAbove = false;
    }
    if (graph_)
        html += QStringLiteral("<p style=\"margin-top:12px; margin-bottom:0\"><img src=\"%1\" "
                               "width=\"%2\" height=\"%3\" alt=\"%4\"></p>")
                    .arg(graphUrl)
                    .arg(graph.width())
                    .arg(graph.height())
                    .arg(graph_->cooling ? QStringLiteral("Графік охолодження")
                                         : QStringLiteral("Графік нагрівання"));
    return html;
}

void SolutionWindow::copy()
{
    // Plain text for a plain editor, and the same page formatted for a word processor.
    auto* data = new QMimeData;
    data->setText(plainText());
    data->setHtml(html());
    if (graph_)
        data->setImageData(controls::graphPicture(
            *graph_, controls::GraphAxis::Heat, graphOnScreen, graphScaleOnScreen));
    QApplication::clipboard()->setMimeData(data);
    say(pageCopied);
}

void SolutionWindow::layOut(QTextDocument& document) const
{
    // On paper the page's font is sized in points: its size in pixels would be a printer's
    // pixels, a fraction of a millimetre.
    QFont font = text_->font();
    font.setPointSize(14);
    document.setDefaultFont(font);
    if (graph_)
        document.addResource(QTextDocument::ImageResource, QUrl(graphUrl),
            controls::graphPicture(
                *graph_, controls::GraphAxis::Heat, graphOnPaper, graphScaleOnPaper));
    document.setHtml(html(graphOnPaper));
}

bool SolutionWindow::writePdf(const QString& path) const
{
    QTextDocument document;
    layOut(document);
    return printing::WritePdf(document, path);
}

void SolutionWindow::printWithDialog()
{
    QTextDocument document;
    layOut(document);
    const QPointer<QWidget> focus = focusWidget();
    const printing::Printed printed
        = printing::PrintWithDialog(this, document, QStringLiteral("Друк розв'язання"));
    // However the dialog was closed, the pupil is back in this window, the focus where it was.
    comeBack(focus);
    if (!printed.failure.isEmpty())
        showError(printed.failure);
    else if (!printed.done.isEmpty())
        say(printed.done);
}

QString SolutionWindow::status() const { return status_->text(); }

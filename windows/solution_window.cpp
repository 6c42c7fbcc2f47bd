// SPDX-License-Identifier: MIT
#include "windows/solution_window.h"

#include "controls/design.h"
#include "controls/style.h"
#include "physics/solution.h"
#include "printing/printing.h"
#include "windows/solver.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QPushButton>
#include <QTextBrowser>
#include <QTextDocument>

namespace {
using namespace controls;

const FormDesign design { "Solution", "Розв'язання", Frame::Tool, { 600, 560 }, std::nullopt,
    colour::SkyBlue };

// Large enough to read on a classroom projector.
constexpr TextStyle page { Family::Sans, 22, Plain, colour::WindowText };
constexpr TextStyle buttonText { Family::Sans, 16, Plain, colour::WindowText };

enum Role : int { Text = 1, Copy, Print, Close };

const Control table[] = {
    as(Text, { Kind::TextView, "SolutionText", 12, 12, 576, 480, "Розв'язання задачі", page }),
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
} // namespace

SolutionWindow::SolutionWindow()
    : Form(design)
{
    const Built built = build(*this, table);
    text_ = built.get<QTextBrowser>(Text);
    connect(built.get<QPushButton>(Copy), &QPushButton::clicked, this, &SolutionWindow::copy);
    connect(built.get<QPushButton>(Print), &QPushButton::clicked, this,
        &SolutionWindow::printWithDialog);
    connect(built.get<QPushButton>(Close), &QPushButton::clicked, this, &Form::close);
}

void SolutionWindow::follow(SolverWindow* solver)
{
    disconnect(following_);
    solver_ = solver;
    pageSource_ = nullptr;
    following_ = connect(solver, &SolverWindow::solved, this, &SolutionWindow::refresh);
    refresh();
}

void SolutionWindow::showPage(const QObject* source, const std::vector<physics::SolutionLine>& page)
{
    disconnect(following_);
    solver_ = nullptr;
    pageSource_ = source;
    page_ = page;
    text_->setHtml(html());
}

void SolutionWindow::refresh()
{
    page_ = solver_ ? solver_->solution() : std::vector<physics::SolutionLine> {};
    text_->setHtml(html());
}

QString SolutionWindow::plainText() const
{
    return QString::fromStdString(physics::PlainText(page_));
}

QString SolutionWindow::html() const
{
    QStringList lines;
    for (const physics::SolutionLine& line : page_)
        lines << styled(line);
    return lines.join(QStringLiteral("<br>"));
}

void SolutionWindow::copy() const
{
    // Plain text for a plain editor, and the same page formatted for a word processor.
    auto* data = new QMimeData;
    data->setText(plainText());
    data->setHtml(html());
    QApplication::clipboard()->setMimeData(data);
}

void SolutionWindow::layOut(QTextDocument& document) const
{
    // On paper the page's font is sized in points: its size in pixels would be a printer's
    // pixels, a fraction of a millimetre.
    QFont font = text_->font();
    font.setPointSize(14);
    document.setDefaultFont(font);
    document.setHtml(html());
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
    const QString failure
        = printing::PrintWithDialog(this, document, QStringLiteral("Друк розв'язання"));
    if (!failure.isEmpty())
        showError(failure);
}

// SPDX-License-Identifier: MIT
#pragma once

#include "controls/form.h"
#include "physics/solution.h"

#include <QMetaObject>
#include <QPointer>

#include <vector>

class QTextDocument;
class QTextBrowser;
class SolverWindow;

// A worked solution as a page of a pupil's notebook, large enough for a projector: of a solver's
// last calculation, or of a practice task; it can be copied (plain and formatted) and printed.
class SolutionWindow : public controls::Form {
    Q_OBJECT
public:
    SolutionWindow();

    // Shows the solver's last solution, and each next one while the window stays open.
    void follow(SolverWindow* solver);
    // Shows a page that does not change, the solution of a task set by `source`.
    void showPage(const QObject* source, const std::vector<physics::SolutionLine>& page);
    // Whether the page shown is the one `source` gave.
    bool showsPageOf(const QObject* source) const { return source && source == pageSource_; }

    // The page as it is shown: plain text, line by line, and formatted.
    QString plainText() const;
    QString html() const;
    // The page as it is printed, and written as a PDF file the way a printer gets it.
    void layOut(QTextDocument& document) const;
    bool writePdf(const QString& path) const;

private:
    void refresh();
    void copy() const;
    void printWithDialog();

    QTextBrowser* text_ = nullptr;
    QPointer<SolverWindow> solver_;
    QMetaObject::Connection following_;
    std::vector<physics::SolutionLine> page_;
    QPointer<const QObject> pageSource_;
};

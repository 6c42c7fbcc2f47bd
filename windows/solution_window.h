// SPDX-License-Identifier: MIT
#pragma once

#include "controls/form.h"

#include <QMetaObject>
#include <QPointer>

class QTextDocument;
class QTextBrowser;
class SolverWindow;

// The worked solution of a solver's last calculation, as a page of a pupil's notebook, large
// enough for a projector; it can be copied (plain and formatted) and printed.
class SolutionWindow : public controls::Form {
    Q_OBJECT
public:
    SolutionWindow();

    // Shows the solver's last solution, and each next one while the window stays open.
    void follow(SolverWindow* solver);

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
};

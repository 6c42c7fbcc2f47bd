// SPDX-License-Identifier: MIT
#pragma once

#include <QList>

#include "controls/form.h"
#include "pages/solution.h"
#include "physics/heating_graph.h"

#include <QMetaObject>
#include <QPointer>
#include <QSize>

#include <optional>
#include <vector>

class QLabel;
class QTextDocument;
class QTextEdit;

namespace controls {
class Announcer;
}
class WorkedWindow;

// A worked solution as a page of a pupil's notebook, large enough for a projector: of a solver's
// or the heat balance's last calculation, of a body taken across its changes of state (with its
// graph under the page), or of a practice task; it can be copied (plain and formatted, the graph
// as a picture) and printed.
class SolutionWindow : public controls::Form {
    Q_OBJECT
public:
    SolutionWindow();

    // Shows the window's last worked page, and each next one until another page is shown.
    void follow(WorkedWindow* source);
    // Shows a page that does not change, the solution of a task set by `source`.
    void showPage(const QObject* source, const std::vector<physics::SolutionLine>& page);
    // Whether the page shown is the one `source` gave.
    bool showsPageOf(const QObject* source) const { return source && source == pageSource_; }

    // The page as it is shown: plain text, line by line, and formatted (the graph as the image
    // `graphUrl` names, where the page has one).
    QString plainText() const;
    QString html() const;
    bool hasGraph() const { return graph_.has_value(); }
    static const QString graphUrl;
    // The page as it is printed, and written as a PDF file the way a printer gets it.
    void layOut(QTextDocument& document) const;
    bool writePdf(const QString& path) const;

    // Puts the whole page on the clipboard, plain and formatted, and says so on the window and
    // to a screen reader.
    void copy();
    // What the window says last, under the page; empty for a page new to it.
    QString status() const;

protected:
    // On a low screen the page gives up height, its own scroll bar reaching the rest; the
    // buttons under it move up.
    int spareHeight() const override;
    void giveHeight(int given) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void refresh();
    void showText();
    // The page with its graph, where it has one, that large.
    QString html(QSize graph) const;
    void say(const QString& sentence);
    void printWithDialog();

    QTextEdit* text_ = nullptr;
    QLabel* status_ = nullptr;
    QList<QWidget*> under_; // the note and the buttons under the page
    controls::Announcer* announcer_ = nullptr;
    QPointer<WorkedWindow> followed_;
    QMetaObject::Connection following_;
    std::vector<physics::SolutionLine> page_;
    std::optional<physics::HeatingGraph> graph_; // under the page, where it has one
    QPointer<const QObject> pageSource_;
};

// SPDX-License-Identifier: MIT
#pragma once

#include "controls/form.h"
#include "physics/practice.h"
#include "windows/navigation.h"

#include <cstdint>
#include <vector>

class QLabel;
class QTextDocument;

namespace controls {
class Announcer;
class Edit;
class Label;
} // namespace controls

// «Перевір себе»: one task at a time for any of the five quantities, the pupil's answer checked,
// the worked solution on request, the tally of the sitting, and for the teacher a printed sheet
// of ten tasks with the answers on a page of their own. The same seed sets the same tasks.
class PracticeWindow : public controls::Form {
    Q_OBJECT
public:
    PracticeWindow(Navigator& navigator, std::uint64_t seed);

    const physics::PracticeTask& task() const { return task_; }
    // The worked solution of the task shown.
    std::vector<physics::SolutionLine> solution() const;

    // Reads the answer and says whether it is right; a slip in the entry gets the error box.
    void check();
    // Sets a new task, never the same as the one before.
    void nextTask();

    // A sheet of ten new tasks, mixed over the five quantities, with the answers on the last
    // page; printed through the print dialog, or laid out into a document.
    void printSheet();
    void layOutSheet(QTextDocument& document);

signals:
    // The pupil asks for the worked solution of the task shown.
    void solutionWanted();
    // A new task replaced the one shown.
    void taskChanged();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void showTask();
    void showTally();

    physics::TaskGenerator tasks_;
    physics::TaskGenerator sheets_;
    physics::PracticeTask task_ {};
    bool answered_ = false; // the task shown has had an answer checked
    int answeredTasks_ = 0;
    int rightFirstTime_ = 0;

    controls::Label* text_ = nullptr;
    controls::Label* symbol_ = nullptr;
    controls::Label* unit_ = nullptr;
    controls::Edit* answer_ = nullptr;
    QLabel* verdict_ = nullptr;
    QLabel* tally_ = nullptr;
    controls::Announcer* announcer_ = nullptr;
};

// SPDX-License-Identifier: MIT
#pragma once

#include "controls/form.h"
#include "tasks/tasks.h"
#include "windows/navigation.h"

#include <array>
#include <cstdint>
#include <vector>

class QCheckBox;
class VariantsDialog;
class QComboBox;
class QLabel;
class QTextDocument;

namespace controls {
class Announcer;
class Edit;
class Label;
} // namespace controls

// «Перевір себе»: one task at a time of the topic chosen (heating, cooling, the change of
// temperature, a liquid's volume, two bodies, comparisons, or all together), the capacity to
// take from the table under it unless the pupil looks it up alone, the answer checked with the
// slip it looks like named, the worked solution on request, the tally of the sitting for each
// topic, and for the teacher a printed sheet of ten tasks of the topic with the answers on a
// page of their own, and variants for a class, printed with a key or saved for Moodle. The same
// seed sets the same tasks.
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

    // The topic of the tasks, a row of physics::Topics; choosing another sets a task of it.
    std::size_t topic() const { return topic_; }
    void chooseTopic(std::size_t topic);

    // Variants of a test for the class, printed or saved for Moodle, chosen in this dialog.
    VariantsDialog* variants() const { return variants_; }

    // A sheet of ten new tasks of the topic, with the answers on the last page; printed
    // through the print dialog, or laid out into a document.
    void printSheet();
    void layOutSheet(QTextDocument& document);

signals:
    // The pupil asks for the worked solution of the task shown.
    void solutionWanted();
    // A new task replaced the one shown.
    void taskChanged();

protected:
    // The answer field, each time the window opens.
    QWidget* openingFocus() const override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // A new task, said after `opening` (the topic, where it changed).
    void announceTask(const QString& opening);
    void showTask();
    void showHint();
    void showTally();
    // "3 з 8", and the tasks answered after their solution was shown: "3 з 8; з розв'язанням: 1".
    QString tallyCounts() const;
    // A print or save that worked, said and shown.
    void sayDone(const QString& sentence);

    physics::TaskGenerator tasks_;
    physics::TaskGenerator sheets_;
    physics::PracticeTask task_ {};
    std::size_t topic_ = 0;
    bool answered_ = false; // the task shown has had an answer checked, or its solution shown
    // The tasks answered, those right at the first try, and those whose solution was shown
    // before an answer (which count as answered, never as right), for each topic.
    struct Tally {
        int answered = 0;
        int rightFirstTime = 0;
        int shown = 0;
    };
    std::vector<Tally> tallies_ = std::vector<Tally>(physics::Topics.size());

    QComboBox* topics_ = nullptr;
    QCheckBox* ownLookUp_ = nullptr;
    QLabel* hint_ = nullptr;
    controls::Label* text_ = nullptr;
    controls::Label* symbol_ = nullptr;
    controls::Label* unit_ = nullptr;
    controls::Edit* answer_ = nullptr;
    QLabel* verdict_ = nullptr;
    QLabel* tally_ = nullptr;
    controls::Announcer* announcer_ = nullptr;
    VariantsDialog* variants_ = nullptr;
};

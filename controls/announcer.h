// SPDX-License-Identifier: MIT
// What a window says to a screen reader without moving the focus.
#pragma once

#include <QWidget>

namespace controls {

// A notification that takes no room, no focus and draws nothing. say() makes it appear anew
// with the sentence as its accessible name; a screen reader reads a notification aloud as it
// appears, wherever the focus is (Orca says "notification" in the reader's language, then the
// sentence). It is hidden again as its window hides, so that a window opened again does not
// repeat its last sentence.
class Announcer : public QWidget {
    Q_OBJECT
public:
    explicit Announcer(QWidget* parent);

    void say(const QString& sentence);
    // What was said last; empty before the first sentence.
    QString lastSentence() const { return accessibleName(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QObject* watched_ = nullptr;
};

} // namespace controls

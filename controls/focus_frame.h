// SPDX-License-Identifier: MIT
// The mark of the control that has the keyboard: a dark frame round it, two pixels wide and
// two pixels off its edge, drawn above its neighbours, so that it shows on the sky-blue
// windows whatever the control draws of its own focus. It catches no click, and a screen
// reader does not find it (Qt leaves a focus frame out of a window's accessible children).
#pragma once

#include <QFocusFrame>

namespace controls {

class FocusFrame : public QFocusFrame {
    Q_OBJECT
public:
    // Follows the focus among the controls of `window`.
    explicit FocusFrame(QWidget* window);

    // The control that is marked for a focus widget: a list's own line edit marks the list.
    QWidget* markedFor(QWidget* focus) const;
    // Whether the frame is drawn now: its window active, the focus in the control it frames.
    bool marking() const;

    static constexpr int Width = 2; // pixels
    static constexpr int Gap = 1; // between the control and the frame, pixels

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void follow(QWidget* focus);

    QWidget* window_;
};

} // namespace controls

// SPDX-License-Identifier: MIT
// The program's windows: the one place that knows which windows there are, builds each once
// and keeps it until the program ends, and opens them for one another.
#pragma once

#include "windows/navigation.h"

#include <QList>
#include <QObject>

#include <array>
#include <cstdint>
#include <optional>

namespace controls {
class Form;
}

class WindowSet : public QObject, public Navigator {
    Q_OBJECT
public:
    // Builds the main window; the others come with start(). The practice tasks come from the
    // seed given, or from one taken from the clock.
    explicit WindowSet(std::optional<std::uint64_t> practiceSeed = std::nullopt);
    ~WindowSet() override;

    // Shows the main window. The design's other windows are built right after its first paint,
    // in their fixed order, or at the latest before the first input event is handled: a
    // pupil's first click finds every one of them there. Closing the main window ends the event
    // loop.
    void start();
    bool complete() const { return complete_; }

    // Builds the window if it is not built yet (the windows beyond the design are built so),
    // and shows it.
    void open(Window window) override;
    // Builds every window not built yet, the design's and those beyond it, showing none.
    void buildEvery();
    // The window, once built; null before.
    controls::Form* window(Window window) const { return windows_[std::size_t(window)]; }
    // The windows built so far, in the order they were built.
    const QList<controls::Form*>& built() const { return built_; }

signals:
    // Every window of the design is built.
    void completed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    controls::Form* build(Window window);
    void buildTheRest();

    std::array<controls::Form*, WindowCount> windows_ {};
    QList<controls::Form*> built_;
    bool complete_ = false;
    std::uint64_t practiceSeed_;
};

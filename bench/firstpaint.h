// SPDX-License-Identifier: MIT
// Ends a benchmark run: prints the monotonic clock at a window's first paint (nanoseconds),
// then the resident memory at the end of the run in anonymous pages (heap and the like) and in
// file-backed pages (libraries' code, fonts, the executable), both in KiB, on standard output,
// and quits the event loop.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>

#include <cstdio>
#include <ctime>
#include <functional>

// Takes the time once the watched widget's first paint has been handled, then runs `then`.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(std::function<void()> then)
        : then_(std::move(then))
    {
    }
    long long nanoseconds = 0;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            // Posted, with this object as context, so it runs before anything the paint's
            // other watchers posted after it.
            QTimer::singleShot(0, this, [this] {
                timespec now {};
                clock_gettime(CLOCK_MONOTONIC, &now);
                nanoseconds = static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
                then_();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> then_;
    bool seen_ = false;
};

// Prints the paint's time and the memory now, and ends the event loop.
inline void reportAndQuit(long long paintNanoseconds)
{
    long anon = -1;
    long file = -1;
    if (FILE* status = std::fopen("/proc/self/status", "r")) {
        char line[128];
        while (std::fgets(line, sizeof line, status)) {
            std::sscanf(line, "RssAnon: %ld", &anon);
            std::sscanf(line, "RssFile: %ld", &file);
        }
        std::fclose(status);
    }
    std::printf("%lld %ld %ld\n", paintNanoseconds, anon, file);
    std::fflush(stdout);
    QCoreApplication::exit(0);
}

// For a window that is all there is: the run ends at its first paint.
class QuitAtFirstPaint : public FirstPaint {
public:
    QuitAtFirstPaint()
        : FirstPaint([this] { reportAndQuit(nanoseconds); })
    {
    }
};

// SPDX-License-Identifier: MIT
// Ends a benchmark run at a window's first paint: prints the monotonic clock at that moment
// (nanoseconds), then the resident memory then in anonymous pages (heap and the like) and in
// file-backed pages (libraries' code, fonts, the executable), both in KiB, on standard output,
// and quits the event loop.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>

#include <cstdio>
#include <ctime>

class QuitAtFirstPaint : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            // Stamp once the paint has been handled.
            QTimer::singleShot(0, [] {
                timespec now {};
                clock_gettime(CLOCK_MONOTONIC, &now);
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
                std::printf("%lld %ld %ld\n",
                    static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec, anon, file);
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool seen_ = false;
};

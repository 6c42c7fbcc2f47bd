// SPDX-License-Identifier: MIT
#include "app/start_guard.h"

#include "app/messages.h"

#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstdlib>
#include <ctime>
#include <mutex>
#include <string>

#include <fcntl.h>
#include <pthread.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace start_guard {

void openStandardDescriptors()
{
    for (int descriptor = 0; descriptor <= 2; ++descriptor) {
        if (fcntl(descriptor, F_GETFD) != -1 || errno != EBADF)
            continue;
        // open() takes the lowest free number: the one just found closed.
        const int opened = open("/dev/null", O_RDWR);
        if (opened != descriptor && opened != -1)
            close(opened);
    }
}

namespace {

    // Raises a soft limit below `least` to the hard one; false where even that is below.
    bool enough(int resource, rlim_t least)
    {
        rlimit limit {};
        if (getrlimit(resource, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY
            || limit.rlim_cur >= least)
            return true;
        if (limit.rlim_max != RLIM_INFINITY && limit.rlim_max < least)
            return false;
        limit.rlim_cur = limit.rlim_max;
        return setrlimit(resource, &limit) == 0;
    }

    rlim_t current(int resource)
    {
        rlimit limit {};
        getrlimit(resource, &limit);
        return limit.rlim_cur;
    }

    [[noreturn]] void stopWith(const std::string& sentence) { messages::stop(sentence.c_str()); }

} // namespace

void checkLimits(int descriptors, long megabytes)
{
    if (!enough(RLIMIT_NOFILE, rlim_t(descriptors)))
        stopWith("Тальмера не може запуститися: кількість файлів, які вона може відкрити, "
                 "обмежено до "
            + std::to_string(current(RLIMIT_NOFILE)) + " (ulimit -n), а потрібно щонайменше "
            + std::to_string(descriptors) + ".");
    constexpr rlim_t megabyte = 1024 * 1024;
    if (!enough(RLIMIT_AS, rlim_t(megabytes) * megabyte))
        stopWith("Тальмера не може запуститися: пам'ять, яку вона може взяти, обмежено до "
            + std::to_string(current(RLIMIT_AS) / megabyte)
            + "\u00A0МБ (ulimit -v), а потрібно щонайменше " + std::to_string(megabytes)
            + "\u00A0МБ.");
}

void checkFolders()
{
    for (const char* variable : { "XDG_RUNTIME_DIR", "TMPDIR" }) {
        const char* folder = std::getenv(variable);
        if (!folder || !*folder)
            continue;
        struct stat status { };
        std::string why;
        if (stat(folder, &status) != 0)
            why = errno == ENOENT  ? "такої теки немає"
                : errno == ENOTDIR ? "частина шляху — не тека"
                : errno == EACCES  ? "до неї немає доступу"
                                   : "її не вдалося відкрити";
        else if (!S_ISDIR(status.st_mode))
            why = "це не тека";
        if (!why.empty())
            stopWith("Тальмера не може запуститися: змінна " + std::string(variable)
                + " називає теку " + messages::quoted(folder) + ", а " + why
                + ". Створіть теку або приберіть змінну.");
    }
}

namespace {

    // Start-up waits when its process spends next to no processor time: below a twentieth of
    // each quarter second, for five seconds on end. A start that is slow because it works
    // (fonts read for the first time, a busy machine) is never taken for one that waits.
    constexpr long tickNanoseconds = 250'000'000;
    constexpr long busyNanoseconds = tickNanoseconds / 20;
    constexpr int patienceTicks = 20;

    std::mutex lock;
    std::condition_variable ended;
    bool ending = false;
    pthread_t thread;
    pthread_t mainThread;
    std::atomic<bool> running { false };
    std::atomic<Stage> stage { Stage::Display };
    // The main thread's event loop: events being handled, and whether the loop waits for more
    // (with as many being handled as when it began to wait: a loop inside a handler counts).
    std::atomic<int> handling { 0 };
    std::atomic<int> handlingWhenWaiting { 0 };
    std::atomic<bool> loopWaiting { false };

    bool waitsForEvents()
    {
        return loopWaiting.load() && handling.load() == handlingWhenWaiting.load();
    }

    long long nanoseconds(clockid_t clock)
    {
        timespec now {};
        clock_gettime(clock, &now);
        return now.tv_sec * 1'000'000'000LL + now.tv_nsec;
    }

    void* watch(void*)
    {
        long long processor = nanoseconds(CLOCK_PROCESS_CPUTIME_ID);
        int waiting = 0;
        std::unique_lock guard(lock);
        while (!ended.wait_for(
            guard, std::chrono::nanoseconds(tickNanoseconds), [] { return ending; })) {
            const long long now = nanoseconds(CLOCK_PROCESS_CPUTIME_ID);
            waiting = now - processor < busyNanoseconds && !waitsForEvents() ? waiting + 1 : 0;
            processor = now;
            if (waiting >= patienceTicks) {
                switch (stage.load()) {
                case Stage::Display:
                    messages::stop(messages::displayWaits);
                case Stage::Buses:
                    messages::stop(messages::busWaits);
                case Stage::Windows:
                    // The display, or the accessibility bus Qt connects to once the session
                    // bus has named it.
                    messages::stop(messages::windowsWait);
                }
            }
        }
        return nullptr;
    }

} // namespace

void startWatch()
{
    // A small stack: where memory is short, the watch must start if anything does.
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setstacksize(&attributes, 64 * 1024);
    mainThread = pthread_self();
    const int made = pthread_create(&thread, &attributes, watch, nullptr);
    pthread_attr_destroy(&attributes);
    if (made != 0)
        messages::stop(messages::noThread);
    running = true;
}

bool watching() { return running.load(std::memory_order_relaxed); }

void loopWaits()
{
    handlingWhenWaiting = handling.load();
    loopWaiting = true;
}

void loopWakes() { loopWaiting = false; }

Handling::Handling()
{
    if (watching() && pthread_equal(pthread_self(), mainThread)) {
        counted_ = true;
        ++handling;
    }
}

Handling::~Handling()
{
    if (counted_)
        --handling;
}

void enterStage(Stage next) { stage = next; }

void endWatch()
{
    if (!running)
        return;
    {
        const std::lock_guard guard(lock);
        ending = true;
    }
    ended.notify_one();
    pthread_join(thread, nullptr);
    running = false;
}

} // namespace start_guard

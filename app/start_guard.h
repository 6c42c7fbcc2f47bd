// SPDX-License-Identifier: MIT
// What the program makes sure of before it starts its window system, and the watch it keeps
// while the window system starts: a machine that lacks something never leaves it waiting with
// no window. Where a system has none of these (Windows), the calls do nothing.
#pragma once

namespace start_guard {

// Standard input, output and error open: any of them that was closed is opened on /dev/null,
// so that no later file or connection (the display's) takes its number and gets the messages
// meant for standard error. Call first of all.
void openStandardDescriptors();

// What the user's limits leave the program (ulimit -n, ulimit -v), checked before Qt or GLib
// need what they would lack and abort: a soft limit below what the program needs is raised to
// the hard one where that allows; otherwise the program ends with a sentence that says which
// limit and how much it needs, and exit status 1.
void checkLimits(int descriptors, long megabytes);
// The limits a start with windows needs, and those of a file written from the command line.
inline constexpr int WindowsDescriptors = 32;
inline constexpr long WindowsMegabytes = 1024;
inline constexpr int FileDescriptors = 16;
inline constexpr long FileMegabytes = 384;

// The folders the environment names for Qt's files (XDG_RUNTIME_DIR, TMPDIR): one that is not
// there ends the program with a sentence saying so and exit status 1, where Qt would make it
// (or another in its place) without a word.
void checkFolders();

// The D-Bus session bus Qt will use, chosen as libdbus would find it but never started and
// never waited for: an address that names no bus, or only "autolaunch:", becomes no bus; a bus
// that does not answer within a few seconds is left out, with one line on standard error
// (the program then goes on without it: a screen reader cannot follow it). The same for an
// accessibility bus named by AT_SPI_BUS_ADDRESS. Call before the application object is made.
void chooseSessionBus();

// The parts of start-up the watch tells apart.
enum class Stage {
    Display, // the window system connects to the display
    Buses, // the accessibility bridge asks the session bus and the accessibility bus
    Windows, // the windows are built and the main window is shown and painted (meanwhile Qt
             // may connect to the accessibility bus the session bus names)
};

// From now until endWatch(), start-up that waits for an answer for five seconds on end, doing
// nothing else, ends the program: one sentence on standard error, saying what it waited for
// by the stage it is in, and exit status 1. Where not even the watch's own thread can be made,
// the program ends at once with the sentence for a thread that cannot be made.
void startWatch();
void enterStage(Stage stage);
void endWatch();

// What the watch knows of the main thread's event loop: a loop that waits for events waits for
// the pupil, not for an answer, and is never taken for a start that hangs. The application
// object reports each wait of its event dispatcher, and each event the main thread handles (one
// Handling object for the time it takes), while the watch runs.
bool watching();
void loopWaits();
void loopWakes();
class Handling {
public:
    Handling();
    ~Handling();
    Handling(const Handling&) = delete;
    Handling& operator=(const Handling&) = delete;

private:
    bool counted_ = false;
};

} // namespace start_guard

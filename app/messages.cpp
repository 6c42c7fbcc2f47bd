// SPDX-License-Identifier: MIT
#include "app/messages.h"

#include "app/console.h"
#include "physics/words.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <new>

#ifdef _WIN32
#include <io.h>
#define write _write
#else
#include <unistd.h>
#endif

namespace messages {

void stop(const char* sentence)
{
    // Only the calls a signal handler or a watching thread may make.
    [[maybe_unused]] auto written = write(2, sentence, unsigned(std::strlen(sentence)));
    written = write(2, "\n", 1);
    std::_Exit(1);
}

void stopWhenMemoryRunsOut()
{
    std::set_terminate([] {
        if (const std::exception_ptr thrown = std::current_exception()) {
            try {
                std::rethrow_exception(thrown);
            } catch (const std::bad_alloc&) {
                stop(noMemory);
            } catch (...) {
            }
        }
        std::abort();
    });
}

void tell(std::string_view line)
{
    std::string text = "talmera: ";
    text.append(line);
    text.push_back('\n');
    writeText(stderr, text);
    std::fflush(stderr);
}

std::string quoted(std::string_view text) { return physics::Quoted(text); }

} // namespace messages

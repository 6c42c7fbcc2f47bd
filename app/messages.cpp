// SPDX-License-Identifier: MIT
#include "app/messages.h"

#include "app/console.h"
#include "physics/words.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <new>
#include <optional>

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

namespace {

    // A character as an escape; none, a byte that starts no character, as its byte.
    std::string escaped(std::optional<char32_t> c, unsigned char byte)
    {
        char text[16];
        if (!c) {
            std::snprintf(text, sizeof text, "\\x%02X", byte);
            return text;
        }
        switch (*c) {
        case '\n':
            return "\\n";
        case '\t':
            return "\\t";
        case '\r':
            return "\\r";
        case 0x1B:
            return "\\e";
        default:
            if (*c < 0x100)
                std::snprintf(text, sizeof text, "\\x%02X", unsigned(*c));
            else
                std::snprintf(text, sizeof text, "\\u%04X", unsigned(*c));
            return text;
        }
    }

} // namespace

std::string quoted(std::string_view text)
{
    constexpr int most = 60;
    // The characters as shown, each an escape or the character itself.
    std::string shown;
    int count = 0;
    bool cut = false;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t next = at;
        const std::optional<char32_t> c = physics::ReadCharacter(text, next);
        const std::size_t length = next - at;
        std::string piece;
        int characters = 1;
        if (!c || physics::IsControl(*c)) {
            piece = escaped(c, static_cast<unsigned char>(text[at]));
            characters = int(piece.size());
        } else {
            piece.assign(text.substr(at, length));
        }
        // Room is kept for the "…" of a text that goes on.
        if (count + characters > most - 1 && at + length < text.size()) {
            cut = true;
            break;
        }
        if (count + characters > most) {
            cut = true;
            break;
        }
        shown += piece;
        count += characters;
        at += length;
    }
    return "«" + shown + (cut ? "…" : "") + "»";
}

} // namespace messages

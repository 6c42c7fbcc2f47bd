// SPDX-License-Identifier: MIT
#include "app/messages.h"

#include "app/console.h"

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

namespace {

    // The UTF-8 character at `at`, and its length in bytes; a byte that starts none is read
    // alone, as -1.
    long decode(std::string_view text, std::size_t at, std::size_t& length)
    {
        const auto byte
            = [&](std::size_t index) { return static_cast<unsigned char>(text[index]); };
        const unsigned char lead = byte(at);
        length = lead < 0x80              ? 1
            : lead >= 0xC2 && lead < 0xE0 ? 2
            : lead >= 0xE0 && lead < 0xF0 ? 3
            : lead >= 0xF0 && lead < 0xF5 ? 4
                                          : 0;
        const unsigned char payload[] = { 0, 0x7F, 0x1F, 0x0F, 0x07 };
        long value = lead & payload[length];
        for (std::size_t next = 1; next < length; ++next) {
            if (at + next >= text.size() || (byte(at + next) & 0xC0) != 0x80) {
                length = 0;
                break;
            }
            value = (value << 6) | (byte(at + next) & 0x3F);
        }
        const long least[] = { 0, 0, 0x80, 0x800, 0x10000 };
        if (length == 0 || value < least[length] || value > 0x10FFFF
            || (value >= 0xD800 && value <= 0xDFFF)) {
            length = 1;
            return -1;
        }
        return value;
    }

    // Characters a terminal acts on or that turn the direction of what follows.
    bool control(long c)
    {
        return c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0x061C || c == 0x200E || c == 0x200F
            || (c >= 0x2028 && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069) || c == 0xFEFF;
    }

    std::string escaped(long c, unsigned char byte)
    {
        char text[16];
        switch (c) {
        case '\n':
            return "\\n";
        case '\t':
            return "\\t";
        case '\r':
            return "\\r";
        case 0x1B:
            return "\\e";
        case -1:
            std::snprintf(text, sizeof text, "\\x%02X", byte);
            return text;
        default:
            if (c < 0x100)
                std::snprintf(text, sizeof text, "\\x%02X", unsigned(c));
            else
                std::snprintf(text, sizeof text, "\\u%04X", unsigned(c));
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
        std::size_t length = 0;
        const long c = decode(text, at, length);
        std::string piece;
        int characters = 1;
        if (c == -1 || control(c)) {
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

// SPDX-License-Identifier: MIT
// Which D-Bus session bus Qt may use. libdbus finds the bus by DBUS_SESSION_BUS_ADDRESS, or
// else by the socket $XDG_RUNTIME_DIR/bus where it is the user's own; failing both (and with the
// address set but empty, or set to "autolaunch:") it runs dbus-launch to start one. A bus that
// accepts the connection and never answers keeps libdbus, and so the program's start, waiting
// for as long as it keeps quiet. Here each bus is asked first, as libdbus would ask it (the
// EXTERNAL authentication, then Hello), with a deadline.
#include "app/messages.h"
#include "app/start_guard.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace start_guard {

namespace {

    using Clock = std::chrono::steady_clock;
    constexpr auto patience = std::chrono::seconds(3);

    // A value of the environment; empty where it is unset.
    std::string environment(const char* name)
    {
        const char* value = std::getenv(name);
        return value ? value : "";
    }

    // The socket of one entry of a bus address ("unix:path=/run/user/1000/bus",
    // "unix:abstract=/tmp/dbus-x,guid=…"); none for any other kind of entry.
    struct Socket {
        std::string name;
        bool abstract = false;
    };

    // A value of an address, with its %HH escapes undone.
    std::string unescaped(std::string_view text)
    {
        std::string result;
        for (std::size_t at = 0; at < text.size(); ++at) {
            if (text[at] == '%' && at + 2 < text.size()) {
                const std::string hex(text.substr(at + 1, 2));
                char* end = nullptr;
                const long value = std::strtol(hex.c_str(), &end, 16);
                if (end == hex.c_str() + 2) {
                    result.push_back(char(value));
                    at += 2;
                    continue;
                }
            }
            result.push_back(text[at]);
        }
        return result;
    }

    std::optional<Socket> socketOf(std::string_view entry)
    {
        if (!entry.starts_with("unix:"))
            return std::nullopt;
        std::string_view rest = entry.substr(5);
        while (!rest.empty()) {
            const std::size_t comma = rest.find(',');
            const std::string_view pair = rest.substr(0, comma);
            rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
            if (pair.starts_with("path="))
                return Socket { unescaped(pair.substr(5)), false };
            if (pair.starts_with("abstract="))
                return Socket { unescaped(pair.substr(9)), true };
        }
        return std::nullopt;
    }

    // The Hello call every client makes first, as a D-Bus message in little-endian order.
    std::string helloMessage()
    {
        std::string message { 'l', 1 /* method call */, 0, 1 /* protocol version */ };
        const auto put32 = [&message](std::uint32_t value) {
            for (int shift = 0; shift < 32; shift += 8)
                message.push_back(char((value >> shift) & 0xFF));
        };
        const auto pad = [&message](std::size_t to) {
            while (message.size() % to != 0)
                message.push_back('\0');
        };
        put32(0); // the body's length
        put32(1); // serial
        const std::size_t lengthAt = message.size();
        put32(0); // the header fields' length, filled in below
        pad(8);
        const std::size_t fieldsStart = message.size();
        const struct {
            char code;
            char type;
            std::string_view value;
        } fields[] = {
            { 1, 'o', "/org/freedesktop/DBus" }, // path
            { 6, 's', "org.freedesktop.DBus" }, // destination
            { 2, 's', "org.freedesktop.DBus" }, // interface
            { 3, 's', "Hello" }, // member
        };
        for (const auto& field : fields) {
            pad(8);
            message += { field.code, 1, field.type, 0 };
            pad(4);
            put32(std::uint32_t(field.value.size()));
            message.append(field.value);
            message.push_back('\0');
        }
        const std::uint32_t length = std::uint32_t(message.size() - fieldsStart);
        for (int index = 0; index < 4; ++index)
            message[lengthAt + std::size_t(index)] = char((length >> (8 * index)) & 0xFF);
        pad(8);
        return message;
    }

    // One conversation with a bus, every step bounded by the same deadline.
    class Conversation {
    public:
        explicit Conversation(Clock::time_point deadline)
            : deadline_(deadline)
        {
        }
        ~Conversation()
        {
            if (socket_ >= 0)
                close(socket_);
        }

        bool connectTo(const Socket& bus)
        {
            sockaddr_un address {};
            address.sun_family = AF_UNIX;
            const std::size_t room = sizeof address.sun_path - (bus.abstract ? 1 : 0);
            if (bus.name.empty() || bus.name.size() >= room)
                return false;
            std::memcpy(
                address.sun_path + (bus.abstract ? 1 : 0), bus.name.data(), bus.name.size());
            const auto length = socklen_t(
                offsetof(sockaddr_un, sun_path) + bus.name.size() + (bus.abstract ? 1 : 0));
            socket_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
            if (socket_ < 0)
                return false;
            // A local socket connects at once, or says that its queue is full: then again, until
            // the deadline.
            while (connect(socket_, reinterpret_cast<const sockaddr*>(&address), length) != 0) {
                if (errno != EAGAIN || Clock::now() >= deadline_)
                    return false;
                poll(nullptr, 0, 20);
            }
            return true;
        }

        bool send(std::string_view bytes)
        {
            while (!bytes.empty()) {
                if (!ready(POLLOUT))
                    return false;
                const ssize_t sent = ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
                if (sent < 0 && errno != EAGAIN && errno != EINTR)
                    return false;
                if (sent > 0)
                    bytes.remove_prefix(std::size_t(sent));
            }
            return true;
        }

        // Reads until `count` bytes have come, or a line ends where `count` is 0.
        std::optional<std::string> receive(std::size_t count)
        {
            std::string received;
            while (count > 0 ? received.size() < count : !received.ends_with("\r\n")) {
                if (!ready(POLLIN) || received.size() > 4096)
                    return std::nullopt;
                char buffer[256];
                const std::size_t wanted
                    = count > 0 ? std::min(sizeof buffer, count - received.size()) : 1;
                const ssize_t got = recv(socket_, buffer, wanted, 0);
                if (got == 0 || (got < 0 && errno != EAGAIN && errno != EINTR))
                    return std::nullopt;
                if (got > 0)
                    received.append(buffer, std::size_t(got));
            }
            return received;
        }

    private:
        bool ready(short events)
        {
            const auto left
                = std::chrono::duration_cast<std::chrono::milliseconds>(deadline_ - Clock::now());
            if (left.count() <= 0)
                return false;
            pollfd watched { socket_, events, 0 };
            const int result = poll(&watched, 1, int(left.count()));
            return result > 0 || (result < 0 && errno == EINTR);
        }

        Clock::time_point deadline_;
        int socket_ = -1;
    };

    // The bus answers as a bus does: it takes the user by the EXTERNAL mechanism and returns
    // the Hello call (or an error for it), all before the deadline.
    bool answers(const Socket& bus)
    {
        Conversation talk(Clock::now() + patience);
        if (!talk.connectTo(bus))
            return false;
        // The user's number, in decimal, written in hexadecimal bytes.
        std::string user;
        for (const char digit : std::to_string(getuid())) {
            const char hex[] = "0123456789abcdef";
            user += hex[(digit >> 4) & 0xF];
            user += hex[digit & 0xF];
        }
        if (!talk.send(std::string(1, '\0') + "AUTH EXTERNAL " + user + "\r\n"))
            return false;
        const std::optional<std::string> accepted = talk.receive(0);
        if (!accepted || !accepted->starts_with("OK "))
            return false;
        if (!talk.send("BEGIN\r\n" + helloMessage()))
            return false;
        // The reply's fixed header: byte order, then the kind (a return, or an error).
        const std::optional<std::string> reply = talk.receive(16);
        return reply && ((*reply)[0] == 'l' || (*reply)[0] == 'B')
            && ((*reply)[1] == 2 || (*reply)[1] == 3);
    }

    // The user's own bus socket in the runtime folder, where libdbus looks without an address.
    bool userBusExists()
    {
        const std::string folder = environment("XDG_RUNTIME_DIR");
        if (folder.empty())
            return false;
        struct stat status { };
        return lstat((folder + "/bus").c_str(), &status) == 0 && status.st_uid == getuid()
            && S_ISSOCK(status.st_mode);
    }

    // What an address comes to: the first of its entries that answered, if any did; and
    // whether any was tried.
    struct Choice {
        std::optional<std::string> entry;
        bool tried = false;
    };

    Choice choose(std::string_view address)
    {
        Choice choice;
        while (!address.empty()) {
            const std::size_t semicolon = address.find(';');
            const std::string_view entry = address.substr(0, semicolon);
            address = semicolon == std::string_view::npos ? std::string_view()
                                                          : address.substr(semicolon + 1);
            // Only a local socket is asked; "autolaunch:" would start a bus, "unixexec:" a
            // program, and a network bus needs a name looked up with no deadline.
            const std::optional<Socket> bus = socketOf(entry);
            if (!bus)
                continue;
            choice.tried = true;
            if (answers(*bus)) {
                choice.entry = std::string(entry);
                return choice;
            }
        }
        return choice;
    }

} // namespace

void chooseSessionBus()
{
    std::string address = environment("DBUS_SESSION_BUS_ADDRESS");
    if (address.empty() && userBusExists())
        address = "unix:path=" + environment("XDG_RUNTIME_DIR") + "/bus";
    const Choice session = choose(address);
    // An address libdbus has no transport for: asking for the session bus fails at once, and
    // nothing is started.
    setenv("DBUS_SESSION_BUS_ADDRESS", session.entry ? session.entry->c_str() : "disabled:", 1);
    if (!session.entry && session.tried)
        messages::tell("сеансова шина D-Bus не відповідає, тож програма працює без неї: читач "
                       "екрана не почує її вікон");

    // Qt connects to an accessibility bus named here before it asks the session bus for one.
    const std::string accessibility = environment("AT_SPI_BUS_ADDRESS");
    if (!accessibility.empty()) {
        const Choice chosen = choose(accessibility);
        if (chosen.entry) {
            setenv("AT_SPI_BUS_ADDRESS", chosen.entry->c_str(), 1);
        } else {
            unsetenv("AT_SPI_BUS_ADDRESS");
            messages::tell("шина спеціальних можливостей з AT_SPI_BUS_ADDRESS не відповідає, тож "
                           "програма працює без неї");
        }
    }
}

} // namespace start_guard

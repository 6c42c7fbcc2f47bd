// SPDX-License-Identifier: MIT
#include "controls/activation.h"

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace controls {

namespace {
    xcb_atom_t activeWindowAtom(xcb_connection_t* connection)
    {
        static const xcb_atom_t atom = [connection] {
            constexpr char name[] = "_NET_ACTIVE_WINDOW";
            xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
                connection, xcb_intern_atom(connection, 0, sizeof name - 1, name), nullptr);
            const xcb_atom_t found = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
            std::free(reply);
            return found;
        }();
        return atom;
    }

    xcb_connection_t* connectionOf(const QWidget* window)
    {
        if (!window || !window->isVisible() || QGuiApplication::platformName() != u"xcb")
            return nullptr;
        auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        return x11 ? x11->connection() : nullptr;
    }

    bool viewable(xcb_connection_t* connection, xcb_window_t window)
    {
        xcb_get_window_attributes_reply_t* reply = xcb_get_window_attributes_reply(
            connection, xcb_get_window_attributes(connection, window), nullptr);
        const bool mapped = reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
        std::free(reply);
        return mapped;
    }

    bool focused(xcb_connection_t* connection, xcb_window_t window)
    {
        xcb_get_input_focus_reply_t* reply
            = xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr);
        const bool has = reply && reply->focus == window;
        std::free(reply);
        return has;
    }
} // namespace

void insistOnActivation(QWidget* window)
{
    xcb_connection_t* connection = connectionOf(window);
    if (!connection)
        return;
    const xcb_atom_t active = activeWindowAtom(connection);
    if (active == XCB_ATOM_NONE)
        return;
    // The window manager's _NET_ACTIVE_WINDOW message (EWMH), to the root window of the
    // window's screen.
    xcb_client_message_event_t message;
    std::memset(&message, 0, sizeof message);
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = xcb_window_t(window->winId());
    message.type = active;
    message.data.data32[0] = 2; // the source: a pager, for a request of the user's
    message.data.data32[1] = XCB_CURRENT_TIME;
    message.data.data32[2] = 0; // the window active now: none named
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    if (!screens.data)
        return;
    xcb_send_event(connection, 0, screens.data->root,
        XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
        reinterpret_cast<const char*>(&message));
    xcb_flush(connection);
}

void activateNow(QWidget* window)
{
    xcb_connection_t* connection = connectionOf(window);
    if (!connection)
        return;
    const auto id = xcb_window_t(window->winId());
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
    const auto waitFor = [&](auto done) {
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    };
    // Mapped by the window manager, then asked for and given the focus.
    if (!waitFor([&] { return viewable(connection, id); }))
        return;
    insistOnActivation(window);
    waitFor([&] { return focused(connection, id); });
}

} // namespace controls

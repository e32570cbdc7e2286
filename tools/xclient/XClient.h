// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <string_view>

// What the X helpers of the end-to-end tests (torvelin-xclose) and of the
// benchmarks (torvelin-bench-x) share: a connection to the display DISPLAY
// names, its root window, atoms, and the close request a window manager's
// close box sends: xdotool has no command for it, and most test displays
// run no window manager.
class XClient
{
public:
    XClient()
    {
        int screenNumber = 0;
        m_connection = xcb_connect(nullptr, &screenNumber);
        if (!isOpen())
            return;
        xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(m_connection));
        for (int i = 0; i < screenNumber; ++i)
            xcb_screen_next(&screens);
        m_root = screens.data->root;
    }
    ~XClient() { xcb_disconnect(m_connection); }
    XClient(const XClient &) = delete;
    XClient &operator=(const XClient &) = delete;

    bool isOpen() const { return !xcb_connection_has_error(m_connection); }
    xcb_connection_t *connection() const { return m_connection; }
    xcb_window_t root() const { return m_root; }

    // The atom of the name, XCB_ATOM_NONE when the display is lost.
    xcb_atom_t atom(std::string_view name) const
    {
        xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
                m_connection, xcb_intern_atom(m_connection, 0, uint16_t(name.size()), name.data()), nullptr);
        if (!reply)
            return XCB_ATOM_NONE;
        const xcb_atom_t result = reply->atom;
        std::free(reply);
        return result;
    }

    // Asks the window to close as a window manager's close box does: a
    // WM_DELETE_WINDOW message.  False when there is no such window (or no
    // display any more).
    bool askToClose(xcb_window_t window) const
    {
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = window;
        message.type = atom("WM_PROTOCOLS");
        message.data.data32[0] = atom("WM_DELETE_WINDOW");
        message.data.data32[1] = XCB_CURRENT_TIME;
        if (message.type == XCB_ATOM_NONE || message.data.data32[0] == XCB_ATOM_NONE)
            return false;
        const xcb_void_cookie_t sent = xcb_send_event_checked(
                m_connection, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&message));
        xcb_generic_error_t *error = xcb_request_check(m_connection, sent);
        const bool delivered = !error && isOpen();
        std::free(error);
        return delivered;
    }

    // The close command of both helpers: asks the window whose id is the
    // text (as xdotool prints it: decimal, or hexadecimal after 0x) to
    // close.  Null when the request was delivered, else what went wrong.
    static const char *closeWindow(const char *windowId)
    {
        char *end = nullptr;
        const auto window = xcb_window_t(std::strtoul(windowId, &end, 0));
        if (!*windowId || *end)
            return "the window must be a number";
        const XClient display;
        if (!display.isOpen())
            return "cannot open the display named by DISPLAY";
        if (!display.askToClose(window))
            return "no such window";
        return nullptr;
    }

private:
    xcb_connection_t *m_connection = nullptr;
    xcb_window_t m_root = XCB_NONE;
};

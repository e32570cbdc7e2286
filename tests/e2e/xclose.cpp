// SPDX-License-Identifier: GPL-3.0-or-later
// Asks an X window to close as a window manager's close box does: a
// WM_DELETE_WINDOW message.  xdotool has no such command, and the end-to-end
// tests also close windows where no window manager runs.
//
//   torvelin-xclose WINDOW
//
// Exits 0 when the message was delivered, 1 when there is no such window.
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace {

[[noreturn]] void fail(const char *message)
{
    std::fprintf(stderr, "torvelin-xclose: %s\n", message);
    std::exit(1);
}

xcb_atom_t atom(xcb_connection_t *connection, std::string_view name)
{
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 0, uint16_t(name.size()), name.data()), nullptr);
    if (!reply)
        fail("cannot intern an atom");
    const xcb_atom_t result = reply->atom;
    std::free(reply);
    return result;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2)
        fail("usage: torvelin-xclose WINDOW");
    char *end = nullptr;
    const auto window = xcb_window_t(std::strtoul(argv[1], &end, 0));
    if (!*argv[1] || *end)
        fail("the window must be a number");

    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection))
        fail("cannot open the display");

    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = atom(connection, "WM_PROTOCOLS");
    message.data.data32[0] = atom(connection, "WM_DELETE_WINDOW");
    message.data.data32[1] = XCB_CURRENT_TIME;
    const xcb_void_cookie_t sent = xcb_send_event_checked(
            connection, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&message));
    xcb_generic_error_t *error = xcb_request_check(connection, sent);
    xcb_disconnect(connection);
    if (error) {
        std::free(error);
        fail("no such window");
    }
    return 0;
}

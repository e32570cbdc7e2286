// SPDX-License-Identifier: GPL-3.0-or-later
// Asks an X window to close as a window manager's close box does: a
// WM_DELETE_WINDOW message.  xdotool has no such command, and the end-to-end
// tests also close windows where no window manager runs.
//
//   torvelin-xclose WINDOW
//
// Exits 0 when the message was delivered, 1 when there is no such window.
#include "XClient.h"

#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void fail(const char *message)
{
    std::fprintf(stderr, "torvelin-xclose: %s\n", message);
    std::exit(1);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2)
        fail("usage: torvelin-xclose WINDOW");
    if (const char *error = XClient::closeWindow(argv[1]))
        fail(error);
    return 0;
}

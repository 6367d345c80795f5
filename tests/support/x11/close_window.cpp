// SPDX-License-Identifier: GPL-3.0-or-later
// close_window WINDOW: asks the X window WINDOW (its id in decimal, as xdotool prints it) to
// close, as a window manager's close button asks it: WM_DELETE_WINDOW, under WM_PROTOCOLS. Exits
// once the server has taken the message; 1 if it could not be sent.

#include "support/x11/atom.h"

#include <cstdio>
#include <cstdlib>
#include <xcb/xcb.h>

int main(int argc, char** argv)
{
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (argc != 2 || xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "usage: close_window WINDOW, on an X display\n");
        return 1;
    }
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = static_cast<xcb_window_t>(std::strtoul(argv[1], nullptr, 10));
    message.type = vantre::atom(connection, "WM_PROTOCOLS");
    message.data.data32[0] = vantre::atom(connection, "WM_DELETE_WINDOW");
    message.data.data32[1] = XCB_CURRENT_TIME;
    const xcb_void_cookie_t sent =
        xcb_send_event_checked(connection, 0, message.window, XCB_EVENT_MASK_NO_EVENT,
                               reinterpret_cast<const char*>(&message));
    xcb_generic_error_t* error = xcb_request_check(connection, sent);
    std::free(error);
    xcb_disconnect(connection);
    return error != nullptr ? 1 : 0;
}

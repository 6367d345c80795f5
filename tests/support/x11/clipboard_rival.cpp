// SPDX-License-Identifier: GPL-3.0-or-later
// clipboard_rival [MILLISECONDS]: a hostile clipboard owner. It takes the CLIPBOARD selection
// every MILLISECONDS (1 unless given) with the server's current time, so that a client whose
// request carries an older timestamp is refused, takes it back the moment another client's write
// is accepted, and answers requests for it with the text "rival". Prints "ready" once it owns the
// selection; runs until killed. (A screen reader that reads the clipboard at each change of owner,
// as Orca 48 does, is swamped at the millisecond.)

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <poll.h>
#include <string_view>
#include <xcb/xcb.h>

namespace {

xcb_atom_t atom(xcb_connection_t* connection, std::string_view name)
{
    const auto cookie = xcb_intern_atom(connection, 0, name.size(), name.data());
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

void answer(xcb_connection_t* connection, const xcb_selection_request_event_t& request,
            xcb_atom_t utf8)
{
    constexpr std::string_view kText = "rival";
    xcb_selection_notify_event_t notify{};
    notify.response_type = XCB_SELECTION_NOTIFY;
    notify.time = request.time;
    notify.requestor = request.requestor;
    notify.selection = request.selection;
    notify.target = request.target;
    notify.property = XCB_ATOM_NONE;
    if (request.target == utf8 || request.target == XCB_ATOM_STRING) {
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, request.requestor, request.property,
                            request.target, 8, kText.size(), kText.data());
        notify.property = request.property;
    }
    xcb_send_event(connection, 0, request.requestor, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char*>(&notify));
}

} // namespace

int main(int argc, char** argv)
{
    using Clock = std::chrono::steady_clock;
    const std::chrono::milliseconds every{argc > 1 ? std::atoi(argv[1]) : 1};
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "clipboard_rival: cannot connect to the display\n");
        return 1;
    }
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const xcb_window_t window = xcb_generate_id(connection);
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    const xcb_atom_t clipboard = atom(connection, "CLIPBOARD");
    const xcb_atom_t utf8 = atom(connection, "UTF8_STRING");

    bool announced = false;
    Clock::time_point next = Clock::now();
    for (;;) {
        if (Clock::now() >= next) {
            xcb_set_selection_owner(connection, window, clipboard, XCB_CURRENT_TIME);
            xcb_flush(connection);
            next = Clock::now() + every;
        }
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            const auto type = event->response_type & 0x7f;
            if (type == XCB_SELECTION_REQUEST) {
                answer(connection, *reinterpret_cast<xcb_selection_request_event_t*>(event), utf8);
            } else if (type == XCB_SELECTION_CLEAR) {
                // Another client's write was accepted: take the selection back at once.
                xcb_set_selection_owner(connection, window, clipboard, XCB_CURRENT_TIME);
                xcb_flush(connection);
                std::puts("lost");
                std::fflush(stdout);
            }
            std::free(event);
        }
        if (!announced) {
            std::unique_ptr<xcb_get_selection_owner_reply_t, decltype(&std::free)> owner(
                xcb_get_selection_owner_reply(
                    connection, xcb_get_selection_owner(connection, clipboard), nullptr),
                &std::free);
            if (owner && owner->owner == window) {
                std::puts("ready");
                std::fflush(stdout);
                announced = true;
            }
        }
        if (xcb_connection_has_error(connection)) {
            return 0;
        }
        // Wakes for the next event, or when it is time to take the selection again.
        const auto wait = std::chrono::ceil<std::chrono::milliseconds>(next - Clock::now());
        pollfd socket{xcb_get_file_descriptor(connection), POLLIN, 0};
        poll(&socket, 1,
             static_cast<int>(std::max<std::chrono::milliseconds::rep>(wait.count(), 0)));
    }
}

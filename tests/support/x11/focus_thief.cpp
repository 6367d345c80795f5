// SPDX-License-Identifier: GPL-3.0-or-later
// focus_thief: a window that takes the keyboard focus when told to. It maps a small window at the
// right of the screen and gives itself the input focus, then prints "ready"; each time the focus
// leaves it, it prints "lost"; each line "take" on its standard input makes it take the focus
// back, and it prints "taken" once it has it. A compositor that lets only the focused client set
// the clipboard refuses a write made by a window the thief has taken the focus from. Runs until
// killed or its input ends.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <poll.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace {

// Asks the window manager to keep the window where and as large as the program put it (the
// ICCCM's user-specified position and size): some window managers otherwise centre a new window,
// over the window under test.
void keepPlace(xcb_connection_t* connection, xcb_window_t window, int x, int y, int size)
{
    constexpr uint32_t kUserPosition = 1;
    constexpr uint32_t kUserSize = 2;
    uint32_t hints[18] = {kUserPosition | kUserSize, static_cast<uint32_t>(x),
                          static_cast<uint32_t>(y), static_cast<uint32_t>(size),
                          static_cast<uint32_t>(size)};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NORMAL_HINTS,
                        XCB_ATOM_WM_SIZE_HINTS, 32, 18, hints);
}

void takeFocus(xcb_connection_t* connection, xcb_window_t window)
{
    xcb_set_input_focus(connection, XCB_INPUT_FOCUS_POINTER_ROOT, window, XCB_CURRENT_TIME);
    xcb_flush(connection);
}

void say(const char* word)
{
    std::puts(word);
    std::fflush(stdout);
}

} // namespace

int main()
{
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "focus_thief: cannot connect to the display\n");
        return 1;
    }
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const xcb_window_t window = xcb_generate_id(connection);
    const uint32_t values[] = {screen->white_pixel,
                               XCB_EVENT_MASK_FOCUS_CHANGE | XCB_EVENT_MASK_STRUCTURE_NOTIFY};
    constexpr int kSize = 100;
    const int x = screen->width_in_pixels - 2 * kSize;
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen->root, x, kSize, kSize,
                      kSize, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual,
                      XCB_CW_BACK_PIXEL | XCB_CW_EVENT_MASK, values);
    keepPlace(connection, window, x, kSize, kSize);
    xcb_map_window(connection, window);
    xcb_flush(connection);

    const char* onFocus = "ready";
    pollfd sources[] = {{xcb_get_file_descriptor(connection), POLLIN, 0},
                        {STDIN_FILENO, POLLIN, 0}};
    while (!xcb_connection_has_error(connection)) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            const auto type = event->response_type & 0x7f;
            const auto* focus = reinterpret_cast<xcb_focus_in_event_t*>(event);
            // Focus moving to or from a child, or for the span of a grab, is no change.
            const bool change = focus->detail != XCB_NOTIFY_DETAIL_INFERIOR &&
                                focus->mode != XCB_NOTIFY_MODE_GRAB &&
                                focus->mode != XCB_NOTIFY_MODE_UNGRAB;
            if (type == XCB_MAP_NOTIFY) {
                takeFocus(connection, window);
            } else if (type == XCB_FOCUS_OUT && change) {
                say("lost");
            } else if (type == XCB_FOCUS_IN && change && onFocus) {
                say(onFocus);
                onFocus = nullptr;
            }
            std::free(event);
        }
        if (poll(sources, 2, -1) < 0) {
            return 1;
        }
        if (sources[1].revents & POLLIN) {
            char line[64];
            if (!std::fgets(line, sizeof line, stdin)) {
                return 0;
            }
            if (std::strcmp(line, "take\n") == 0) {
                onFocus = "taken";
                takeFocus(connection, window);
            }
        } else if (sources[1].revents & (POLLHUP | POLLERR)) {
            return 0;
        }
    }
    return 1;
}

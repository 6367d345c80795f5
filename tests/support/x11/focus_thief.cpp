// SPDX-License-Identifier: GPL-3.0-or-later
// focus_thief: a hostile window that keeps the keyboard focus. It maps a small window at the
// right of the screen, gives itself the input focus, and takes it back the moment it loses it,
// so that a compositor which lets only the focused client set the clipboard refuses a write
// made just after a click has moved the focus away from it. Prints "ready" once it has the focus
// and "lost" each time it loses it; runs until killed.

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <xcb/xcb.h>

namespace {

bool hasFocus(xcb_connection_t* connection, xcb_window_t window)
{
    std::unique_ptr<xcb_get_input_focus_reply_t, decltype(&std::free)> focus(
        xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr),
        &std::free);
    return focus && focus->focus == window;
}

void takeFocus(xcb_connection_t* connection, xcb_window_t window)
{
    xcb_set_input_focus(connection, XCB_INPUT_FOCUS_POINTER_ROOT, window, XCB_CURRENT_TIME);
    xcb_flush(connection);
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
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen->root,
                      screen->width_in_pixels - 2 * kSize, kSize, kSize, kSize, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual,
                      XCB_CW_BACK_PIXEL | XCB_CW_EVENT_MASK, values);
    xcb_map_window(connection, window);
    xcb_flush(connection);

    bool announced = false;
    while (xcb_generic_event_t* event = xcb_wait_for_event(connection)) {
        const auto type = event->response_type & 0x7f;
        if (type == XCB_MAP_NOTIFY) {
            takeFocus(connection, window);
        } else if (type == XCB_FOCUS_OUT) {
            const auto* out = reinterpret_cast<xcb_focus_out_event_t*>(event);
            // Focus moving to a child, or for the span of a grab, is not a loss.
            if (out->detail != XCB_NOTIFY_DETAIL_INFERIOR && out->mode != XCB_NOTIFY_MODE_GRAB) {
                takeFocus(connection, window);
                std::puts("lost");
                std::fflush(stdout);
            }
        } else if (type == XCB_FOCUS_IN && !announced && hasFocus(connection, window)) {
            std::puts("ready");
            std::fflush(stdout);
            announced = true;
        }
        std::free(event);
    }
    return 0;
}

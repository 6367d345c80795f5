// SPDX-License-Identifier: GPL-3.0-or-later
// focus_thief: a window that takes the keyboard focus when told to. It maps a small window at the
// right of the screen and takes the input focus, then prints "ready"; each time the focus leaves
// it, it prints "lost"; each line "take" on its standard input makes it take the focus back, and
// it prints "taken" once it has it. A compositor that lets only the focused client set the
// clipboard refuses a write made by a window the thief has taken the focus from. Runs until
// killed or its input ends.
//
// "Has it" means that the X server gave the window the focus and that the window manager names it
// the active window: a compositor that is also the X window manager (mutter) moves its own
// keyboard focus, the one its clipboard checks, only when it handles the X focus change, and
// names the window active in the same step. The X focus alone comes first, and racing it made a
// write the compositor still accepted look like one it should have refused.

#include "support/x11/atom.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <poll.h>
#include <string_view>
#include <unistd.h>
#include <xcb/xcb.h>

namespace {

template <typename Reply> using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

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

class Thief {
public:
    Thief(xcb_connection_t* connection, const xcb_screen_t& screen, xcb_window_t window)
        : m_connection(connection)
        , m_root(screen.root)
        , m_window(window)
        , m_activeWindow(vantre::atom(connection, "_NET_ACTIVE_WINDOW"))
    {
    }

    // Takes the focus itself, as a program the user starts does, and asks the window manager to
    // make the window active, as a task bar does (a pager's request, which focus stealing
    // prevention lets through).
    void takeFocus()
    {
        xcb_set_input_focus(m_connection, XCB_INPUT_FOCUS_POINTER_ROOT, m_window, XCB_CURRENT_TIME);
        constexpr uint32_t kFromPager = 2;
        xcb_client_message_event_t request{};
        request.response_type = XCB_CLIENT_MESSAGE;
        request.format = 32;
        request.window = m_window;
        request.type = m_activeWindow;
        request.data.data32[0] = kFromPager;
        request.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(m_connection, 0, m_root,
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&request));
        xcb_flush(m_connection);
    }

    void handle(const xcb_generic_event_t& event)
    {
        const auto type = event.response_type & 0x7f;
        const auto& focus = reinterpret_cast<const xcb_focus_in_event_t&>(event);
        // Focus moving to or from a child, or for the span of a grab, is no change.
        const bool change = focus.detail != XCB_NOTIFY_DETAIL_INFERIOR &&
                            focus.mode != XCB_NOTIFY_MODE_GRAB &&
                            focus.mode != XCB_NOTIFY_MODE_UNGRAB;
        if (type == XCB_MAP_NOTIFY) {
            takeFocus();
        } else if (type == XCB_FOCUS_OUT && change) {
            m_focused = false;
            say("lost");
        } else if (type == XCB_FOCUS_IN && change) {
            m_focused = true;
        }
        sayOnceActive();
    }

    // Prints WORD once the window has the focus and is the active window.
    void announceWhenTaken(const char* word)
    {
        m_pending = word;
        sayOnceActive();
    }

private:
    static void say(const char* word)
    {
        std::puts(word);
        std::fflush(stdout);
    }

    bool isActive() const
    {
        const auto cookie =
            xcb_get_property(m_connection, 0, m_root, m_activeWindow, XCB_ATOM_WINDOW, 0, 1);
        ReplyPtr<xcb_get_property_reply_t> reply(
            xcb_get_property_reply(m_connection, cookie, nullptr), &std::free);
        return reply && xcb_get_property_value_length(reply.get()) == sizeof(xcb_window_t) &&
               *static_cast<const xcb_window_t*>(xcb_get_property_value(reply.get())) == m_window;
    }

    void sayOnceActive()
    {
        if (m_pending && m_focused && isActive()) {
            say(m_pending);
            m_pending = nullptr;
        }
    }

    xcb_connection_t* m_connection;
    xcb_window_t m_root;
    xcb_window_t m_window;
    xcb_atom_t m_activeWindow;
    bool m_focused = false;
    const char* m_pending = nullptr;
};

} // namespace

int main()
{
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "focus_thief: cannot connect to the display\n");
        return 1;
    }
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    // The root's property changes tell when the window manager names another window active.
    const uint32_t rootEvents[] = {XCB_EVENT_MASK_PROPERTY_CHANGE};
    xcb_change_window_attributes(connection, screen->root, XCB_CW_EVENT_MASK, rootEvents);
    const xcb_window_t window = xcb_generate_id(connection);
    const uint32_t values[] = {screen->white_pixel,
                               XCB_EVENT_MASK_FOCUS_CHANGE | XCB_EVENT_MASK_STRUCTURE_NOTIFY};
    constexpr int kSize = 100;
    const int x = screen->width_in_pixels - 2 * kSize;
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen->root, x, kSize, kSize,
                      kSize, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual,
                      XCB_CW_BACK_PIXEL | XCB_CW_EVENT_MASK, values);
    keepPlace(connection, window, x, kSize, kSize);
    Thief thief(connection, *screen, window);
    thief.announceWhenTaken("ready");
    xcb_map_window(connection, window);
    xcb_flush(connection);

    pollfd sources[] = {{xcb_get_file_descriptor(connection), POLLIN, 0},
                        {STDIN_FILENO, POLLIN, 0}};
    while (!xcb_connection_has_error(connection)) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            thief.handle(*event);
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
                thief.announceWhenTaken("taken");
                thief.takeFocus();
            }
        } else if (sources[1].revents & (POLLHUP | POLLERR)) {
            return 0;
        }
    }
    return 1;
}

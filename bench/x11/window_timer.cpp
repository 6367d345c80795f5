// SPDX-License-Identifier: GPL-3.0-or-later
// window_timer [--until-drawn | --presses N X Y ROW_TOP ROW_BOTTOM [--tap X Y]] PROGRAM [ARG...]
// Launches PROGRAM on the current X display and times it the way a person sees it, whatever
// toolkit drew it: when its first top-level window is mapped, and when that window first shows
// drawn content (at least three distinct colours on an 8-pixel grid: more than the background
// the server paints on map), from X damage reports. The window is PROGRAM's, or that of a child
// of its (a program that draws its window in a child process). Then the window's process's peak
// resident memory 1.5 s later, the CPU ticks it uses in the 5 s after that, and what PROGRAM's
// own process keeps to itself where the window is a child's (its private resident memory). With
// --presses it then clicks N times at (X, Y) in the window through XTEST, and times each from
// the button's release to the first damage to the band of rows ROW_TOP .. ROW_BOTTOM (where the
// new phrase shows); with --tap it then clicks once at (X, Y) and counts the CPU ticks of the 5 s
// that follow a second's pause. Prints one line:
//   mapped-ms drawn-ms peak-KiB idle-ticks first-process-private-KiB [press-ms... [idle-ticks]]
// With --until-drawn it ends the window's process the moment its window is first drawn (so that
// an instruction counter it runs under stops counting there) and prints "mapped-ms drawn-ms PID",
// PID the window's process. The program is stopped at the end; it carries no measuring code of
// its own.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <optional>
#include <poll.h>
#include <set>
#include <signal.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>
#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

namespace {

using Clock = std::chrono::steady_clock;
template <class T> using Reply = std::unique_ptr<T, decltype(&std::free)>;

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

[[noreturn]] void die(const char* message)
{
    std::fprintf(stderr, "window_timer: %s\n", message);
    std::exit(2);
}

xcb_atom_t atom(xcb_connection_t* c, const char* name)
{
    Reply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::strlen(name), name), nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The process that owns a window, from the _NET_WM_PID every toolkit sets.
std::optional<pid_t> windowPid(xcb_connection_t* c, xcb_window_t window, xcb_atom_t netWmPid)
{
    Reply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, netWmPid, XCB_ATOM_CARDINAL, 0, 1),
                               nullptr),
        &std::free);
    if (!reply || xcb_get_property_value_length(reply.get()) != 4) {
        return std::nullopt;
    }
    return static_cast<pid_t>(*static_cast<std::uint32_t*>(xcb_get_property_value(reply.get())));
}

// Whether the window shows at least three colours on an 8-pixel grid.
bool drawn(xcb_connection_t* c, xcb_window_t window)
{
    Reply<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr), &std::free);
    if (!geometry) {
        return false;
    }
    Reply<xcb_get_image_reply_t> image(
        xcb_get_image_reply(c,
                            xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0,
                                          geometry->width, geometry->height, ~0u),
                            nullptr),
        &std::free);
    if (!image) {
        return false;
    }
    const auto* pixels = reinterpret_cast<const std::uint32_t*>(xcb_get_image_data(image.get()));
    std::set<std::uint32_t> colours;
    for (int y = 0; y < geometry->height; y += 8) {
        for (int x = 0; x < geometry->width; x += 8) {
            colours.insert(pixels[y * geometry->width + x] & 0xffffff);
            if (colours.size() >= 3) {
                return true;
            }
        }
    }
    return false;
}

long statusKib(pid_t pid, const char* field)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field, 0) == 0) {
            return std::stol(line.substr(std::strlen(field)));
        }
    }
    return -1;
}

// The parent of process `pid`, or -1.
pid_t parentOf(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), {});
    const auto end = text.rfind(')');
    if (end == std::string::npos) {
        return -1;
    }
    std::istringstream fields(text.substr(end + 2));
    std::string state;
    pid_t parent = -1;
    fields >> state >> parent;
    return parent;
}

// The resident memory process `pid` keeps to itself, shared with no other process.
long privateKib(pid_t pid)
{
    std::ifstream rollup("/proc/" + std::to_string(pid) + "/smaps_rollup");
    std::string line;
    long kib = 0;
    while (std::getline(rollup, line)) {
        if (line.rfind("Private_Clean:", 0) == 0 || line.rfind("Private_Dirty:", 0) == 0) {
            kib += std::stol(line.substr(line.find(':') + 1));
        }
    }
    return kib;
}

long cpuTicks(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), {});
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    long ticks = 0;
    for (int i = 3; fields >> field; ++i) {
        if (i == 14 || i == 15) { // utime, stime
            ticks += std::stol(field);
        }
    }
    return ticks;
}

struct Presses {
    int count = 0;
    int x = 0;
    int y = 0;
    int rowTop = 0;
    int rowBottom = 0;
    bool tap = false;
    int tapX = 0;
    int tapY = 0;
};

long idleTicksOver5Seconds(pid_t pid)
{
    const long before = cpuTicks(pid);
    std::this_thread::sleep_for(std::chrono::seconds(5));
    return cpuTicks(pid) - before;
}

// The display's next event; dies if the program ends first, as one that fails before showing its
// window does, so that a benchmark run stops and says why instead of waiting for ever.
Reply<xcb_generic_event_t> nextEvent(xcb_connection_t* c, pid_t program)
{
    pollfd display{xcb_get_file_descriptor(c), POLLIN, 0};
    for (;;) {
        if (xcb_generic_event_t* event = xcb_poll_for_event(c)) {
            return {event, &std::free};
        }
        if (xcb_connection_has_error(c)) {
            die("the display connection broke");
        }
        int status = 0;
        if (waitpid(program, &status, WNOHANG) == program) {
            std::fprintf(stderr,
                         "window_timer: the program ended (%s %d) before its window was drawn\n",
                         WIFSIGNALED(status) ? "signal" : "exit status",
                         WIFSIGNALED(status) ? WTERMSIG(status) : WEXITSTATUS(status));
            std::exit(1);
        }
        poll(&display, 1, 100);
    }
}

} // namespace

int main(int argc, char* argv[])
{
    Presses presses;
    int first = 1;
    bool untilDrawn = false;
    if (argc > 2 && std::strcmp(argv[1], "--until-drawn") == 0) {
        untilDrawn = true;
        first = 2;
    } else if (argc > 6 && std::strcmp(argv[1], "--presses") == 0) {
        presses = {std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]),
                   std::atoi(argv[6])};
        first = 7;
        if (argc > 9 && std::strcmp(argv[7], "--tap") == 0) {
            presses.tap = true;
            presses.tapX = std::atoi(argv[8]);
            presses.tapY = std::atoi(argv[9]);
            first = 10;
        }
    }
    if (first >= argc) {
        die("usage: window_timer [--until-drawn | --presses N X Y ROW_TOP ROW_BOTTOM [--tap X Y]] "
            "PROGRAM [ARG...]");
    }

    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        die("cannot connect to the display");
    }
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(c, &xcb_damage_id);
    if (!damage || !damage->present) {
        die("the display has no DAMAGE extension");
    }
    Reply<xcb_damage_query_version_reply_t>(
        xcb_damage_query_version_reply(c, xcb_damage_query_version(c, 1, 1), nullptr), &std::free);
    const std::uint32_t substructure = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, screen->root, XCB_CW_EVENT_MASK, &substructure);
    const xcb_atom_t netWmPid = atom(c, "_NET_WM_PID");
    xcb_flush(c);

    const Clock::time_point launched = Clock::now();
    const pid_t program = fork();
    if (program == 0) {
        execvp(argv[first], argv + first);
        _exit(127);
    }

    xcb_window_t window = XCB_NONE;
    pid_t windowProcess = -1;
    double mappedMs = -1;
    double drawnMs = -1;
    xcb_damage_damage_t watch = xcb_generate_id(c);
    while (drawnMs < 0) {
        const Reply<xcb_generic_event_t> event = nextEvent(c, program);
        const int type = event->response_type & 0x7f;
        if (type == XCB_MAP_NOTIFY && window == XCB_NONE) {
            const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event.get());
            const std::optional<pid_t> owner = windowPid(c, map->window, netWmPid);
            if (owner && (*owner == program || parentOf(*owner) == program)) {
                mappedMs = millisecondsSince(launched);
                window = map->window;
                windowProcess = *owner;
                xcb_damage_create(c, watch, window, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
                xcb_flush(c);
                if (drawn(c, window)) {
                    drawnMs = millisecondsSince(launched);
                }
            }
        } else if (type == damage->first_event + XCB_DAMAGE_NOTIFY && window != XCB_NONE) {
            // Looked at once the last rectangle of a report is in.
            const auto* notify = reinterpret_cast<xcb_damage_notify_event_t*>(event.get());
            if ((notify->level & 0x80) == 0 && drawn(c, window)) {
                drawnMs = millisecondsSince(launched);
            }
        }
    }

    if (untilDrawn) {
        kill(windowProcess, SIGTERM);
        std::printf("%.1f %.1f %d\n", mappedMs, drawnMs, windowProcess);
        waitpid(program, nullptr, 0);
        return 0;
    }

    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    const long peakKib = statusKib(windowProcess, "VmHWM:");
    const long idleTicks = idleTicksOver5Seconds(windowProcess);
    const long firstPrivateKib = windowProcess == program ? 0 : privateKib(program);
    std::printf("%.1f %.1f %ld %ld %ld", mappedMs, drawnMs, peakKib, idleTicks, firstPrivateKib);

    // Each press: onto the button, a pause for its hover state to settle, press, release, and
    // the time to the first damage of the row band; then off the button so no tooltip opens.
    Reply<xcb_translate_coordinates_reply_t> origin(
        xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, window, screen->root, 0, 0),
                                        nullptr),
        &std::free);
    const auto move = [&](int x, int y) {
        xcb_test_fake_input(c, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, screen->root,
                            static_cast<std::int16_t>(origin->dst_x + x),
                            static_cast<std::int16_t>(origin->dst_y + y), 0);
        xcb_flush(c);
    };
    const auto drain = [&] {
        while (Reply<xcb_generic_event_t> event{xcb_poll_for_event(c), &std::free}) {
        }
    };
    for (int i = 0; i < presses.count; ++i) {
        move(presses.x, presses.y);
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        xcb_test_fake_input(c, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_flush(c);
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        // A round trip: the press has reached the program before the clock starts.
        Reply<xcb_get_input_focus_reply_t>(
            xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr), &std::free);
        drain();
        const Clock::time_point released = Clock::now();
        xcb_test_fake_input(c, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_flush(c);
        double pressMs = -1;
        while (pressMs < 0) {
            Reply<xcb_generic_event_t> event(xcb_wait_for_event(c), &std::free);
            if (!event ||
                (event->response_type & 0x7f) != damage->first_event + XCB_DAMAGE_NOTIFY) {
                continue;
            }
            const auto* notify = reinterpret_cast<xcb_damage_notify_event_t*>(event.get());
            const int top = notify->area.y;
            const int bottom = notify->area.y + notify->area.height;
            if (top < presses.rowBottom && bottom > presses.rowTop) {
                pressMs = millisecondsSince(released);
            }
        }
        std::printf(" %.1f", pressMs);
        move(presses.x, presses.y - 200);
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
        drain();
    }
    if (presses.tap) {
        move(presses.tapX, presses.tapY);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        xcb_test_fake_input(c, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_test_fake_input(c, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_flush(c);
        std::this_thread::sleep_for(std::chrono::seconds(1));
        std::printf(" %ld", idleTicksOver5Seconds(windowProcess));
    }
    std::printf("\n");
    kill(program, SIGTERM);
    waitpid(program, nullptr, 0);
    return 0;
}

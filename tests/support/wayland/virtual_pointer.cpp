// SPDX-License-Identifier: GPL-3.0-or-later
// virtual_pointer
// Gives a wlroots compositor's seat a pointer and drives it from commands on standard input, one
// a line: "X Y" moves it to (X, Y) in the layout of the first output, "click" presses and
// releases the left button. Prints "ready" once the pointer exists, and one "ok" a command once
// the compositor has handled it; exits at the end of input. A headless seat has no pointer of its
// own: this one comes from the virtual-pointer protocol (zwlr_virtual_pointer_v1). The pointer
// lives as long as the program, so that clients keep theirs between commands.

#include "wlr-virtual-pointer-unstable-v1-client-protocol.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <linux/input-event-codes.h>
#include <wayland-client.h>

namespace {

struct Globals {
    zwlr_virtual_pointer_manager_v1* manager = nullptr;
    wl_output* output = nullptr;
    std::int32_t width = 0; // the output's mode, in its pixels
    std::int32_t height = 0;
    std::int32_t scale = 1;
};

void outputMode(void* data, wl_output*, std::uint32_t flags, std::int32_t width,
                std::int32_t height, std::int32_t)
{
    if (flags & WL_OUTPUT_MODE_CURRENT) {
        auto* globals = static_cast<Globals*>(data);
        globals->width = width;
        globals->height = height;
    }
}

const wl_output_listener kOutputListener = {
    [](void*, wl_output*, std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t,
       const char*, const char*, std::int32_t) {},
    outputMode,
    [](void*, wl_output*) {},
    [](void* data, wl_output*, std::int32_t scale) { static_cast<Globals*>(data)->scale = scale; },
    [](void*, wl_output*, const char*) {},
    [](void*, wl_output*, const char*) {},
};

void global(void* data, wl_registry* registry, std::uint32_t name, const char* interface,
            std::uint32_t)
{
    auto* globals = static_cast<Globals*>(data);
    if (std::strcmp(interface, zwlr_virtual_pointer_manager_v1_interface.name) == 0) {
        globals->manager = static_cast<zwlr_virtual_pointer_manager_v1*>(
            wl_registry_bind(registry, name, &zwlr_virtual_pointer_manager_v1_interface, 1));
    } else if (std::strcmp(interface, wl_output_interface.name) == 0 && !globals->output) {
        globals->output =
            static_cast<wl_output*>(wl_registry_bind(registry, name, &wl_output_interface, 4));
        wl_output_add_listener(globals->output, &kOutputListener, globals);
    }
}

const wl_registry_listener kRegistryListener = {global, [](void*, wl_registry*, std::uint32_t) {}};

std::uint32_t now()
{
    timespec time{};
    clock_gettime(CLOCK_MONOTONIC, &time);
    return static_cast<std::uint32_t>(time.tv_sec * 1000 + time.tv_nsec / 1000000);
}

} // namespace

int main()
{
    wl_display* display = wl_display_connect(nullptr);
    if (!display) {
        std::fprintf(stderr, "virtual_pointer: cannot connect to the compositor\n");
        return 2;
    }
    Globals globals;
    wl_registry_add_listener(wl_display_get_registry(display), &kRegistryListener, &globals);
    wl_display_roundtrip(display); // the globals
    wl_display_roundtrip(display); // the output's mode
    if (!globals.manager || globals.width <= 0) {
        std::fprintf(stderr, "virtual_pointer: the compositor offers no virtual pointer\n");
        return 2;
    }

    zwlr_virtual_pointer_v1* pointer =
        zwlr_virtual_pointer_manager_v1_create_virtual_pointer(globals.manager, nullptr);
    const auto button = [pointer](std::uint32_t state) {
        zwlr_virtual_pointer_v1_button(pointer, now(), BTN_LEFT, state);
        zwlr_virtual_pointer_v1_frame(pointer);
    };
    const auto answer = [display](const char* text) {
        if (wl_display_roundtrip(display) < 0) {
            std::fprintf(stderr, "virtual_pointer: the compositor closed the connection\n");
            std::exit(1);
        }
        std::puts(text);
        std::fflush(stdout);
    };
    answer("ready");

    char line[128];
    while (std::fgets(line, sizeof line, stdin)) {
        unsigned x = 0;
        unsigned y = 0;
        if (std::sscanf(line, "%u %u", &x, &y) == 2) {
            // The extent of the layout, in the logical pixels the commands are in.
            zwlr_virtual_pointer_v1_motion_absolute(
                pointer, now(), x, y, static_cast<std::uint32_t>(globals.width / globals.scale),
                static_cast<std::uint32_t>(globals.height / globals.scale));
            zwlr_virtual_pointer_v1_frame(pointer);
        } else if (std::strncmp(line, "click", 5) == 0) {
            button(WL_POINTER_BUTTON_STATE_PRESSED);
            button(WL_POINTER_BUTTON_STATE_RELEASED);
        } else {
            std::fprintf(stderr, "virtual_pointer: unknown command %s", line);
            return 2;
        }
        answer("ok");
    }
    zwlr_virtual_pointer_v1_destroy(pointer);
    wl_display_roundtrip(display);
    wl_display_disconnect(display);
    return 0;
}

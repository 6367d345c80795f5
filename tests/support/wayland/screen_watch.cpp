// SPDX-License-Identifier: GPL-3.0-or-later
// screen_watch X Y [!]RRGGBB MILLISECONDS
// The Wayland counterpart of colour_watch: samples one pixel of a wlroots compositor's first
// output, at (X, Y) in its logical pixels, every two milliseconds, and exits 0 as soon as it
// shows the colour given (within 8 levels per channel), or with "!" as soon as it shows another;
// 1 if that did not come within the time, 2 on error. Prints "watching" once it has read the pixel
// the first time. It stays connected and asks for one pixel at a time through the screen-copy
// protocol (zwlr_screencopy_manager_v1), so that a confirmation on screen for a tenth of a second
// is seen on a busy machine too.

#include "support/pixel_watch.h"
#include "wlr-screencopy-unstable-v1-client-protocol.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>

namespace {

// What the compositor offers, let go before the connection closes.
struct Globals {
    wl_registry* registry = nullptr;
    zwlr_screencopy_manager_v1* manager = nullptr;
    wl_output* output = nullptr;
    wl_shm* shm = nullptr;

    Globals() = default;
    Globals(const Globals&) = delete;
    Globals& operator=(const Globals&) = delete;
    ~Globals()
    {
        for (auto* proxy :
             {reinterpret_cast<wl_proxy*>(manager), reinterpret_cast<wl_proxy*>(output),
              reinterpret_cast<wl_proxy*>(shm), reinterpret_cast<wl_proxy*>(registry)}) {
            if (proxy) {
                wl_proxy_destroy(proxy);
            }
        }
    }
};

void global(void* data, wl_registry* registry, std::uint32_t name, const char* interface,
            std::uint32_t)
{
    auto* globals = static_cast<Globals*>(data);
    if (std::strcmp(interface, zwlr_screencopy_manager_v1_interface.name) == 0) {
        globals->manager = static_cast<zwlr_screencopy_manager_v1*>(
            wl_registry_bind(registry, name, &zwlr_screencopy_manager_v1_interface, 1));
    } else if (std::strcmp(interface, wl_output_interface.name) == 0 && !globals->output) {
        globals->output =
            static_cast<wl_output*>(wl_registry_bind(registry, name, &wl_output_interface, 1));
    } else if (std::strcmp(interface, wl_shm_interface.name) == 0) {
        globals->shm = static_cast<wl_shm*>(wl_registry_bind(registry, name, &wl_shm_interface, 1));
    }
}

const wl_registry_listener kRegistryListener = {global, [](void*, wl_registry*, std::uint32_t) {}};

// One pixel's copy: the buffer the compositor asks for, and how the copy ended.
struct Capture {
    wl_shm* shm = nullptr;
    wl_buffer* buffer = nullptr;
    void* pixels = nullptr;
    std::size_t size = 0;
    bool done = false;
    bool failed = false;
};

void frameBuffer(void* data, zwlr_screencopy_frame_v1* frame, std::uint32_t format,
                 std::uint32_t width, std::uint32_t height, std::uint32_t stride)
{
    auto* capture = static_cast<Capture*>(data);
    capture->size = std::size_t{stride} * height;
    const int fd = memfd_create("screen_watch", MFD_CLOEXEC);
    if (fd < 0 || ftruncate(fd, static_cast<off_t>(capture->size)) != 0) {
        capture->failed = capture->done = true;
        return;
    }
    capture->pixels = mmap(nullptr, capture->size, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    wl_shm_pool* pool =
        wl_shm_create_pool(capture->shm, fd, static_cast<std::int32_t>(capture->size));
    capture->buffer = wl_shm_pool_create_buffer(pool, 0, static_cast<std::int32_t>(width),
                                                static_cast<std::int32_t>(height),
                                                static_cast<std::int32_t>(stride), format);
    wl_shm_pool_destroy(pool);
    close(fd);
    zwlr_screencopy_frame_v1_copy(frame, capture->buffer);
}

void frameReady(void* data, zwlr_screencopy_frame_v1*, std::uint32_t, std::uint32_t, std::uint32_t)
{
    static_cast<Capture*>(data)->done = true;
}

void frameFailed(void* data, zwlr_screencopy_frame_v1*)
{
    auto* capture = static_cast<Capture*>(data);
    capture->failed = capture->done = true;
}

// Version 1: buffer, flags, ready and failed; the later events are not sent.
const zwlr_screencopy_frame_v1_listener kFrameListener = {
    frameBuffer, [](void*, zwlr_screencopy_frame_v1*, std::uint32_t) {},
    frameReady,  frameFailed,
    nullptr,     nullptr,
    nullptr,
};

// The pixel at (x, y) as 0xRRGGBB, or -1 if the compositor could not copy it.
long pixelAt(wl_display* display, const Globals& globals, std::int32_t x, std::int32_t y)
{
    Capture capture;
    capture.shm = globals.shm;
    zwlr_screencopy_frame_v1* frame = zwlr_screencopy_manager_v1_capture_output_region(
        globals.manager, 0, globals.output, x, y, 1, 1);
    zwlr_screencopy_frame_v1_add_listener(frame, &kFrameListener, &capture);
    while (!capture.done && wl_display_dispatch(display) != -1) {
    }
    long pixel = -1;
    if (!capture.failed && capture.pixels) {
        // XRGB8888 or ARGB8888, little-endian: blue, green, red, then the unused or alpha byte.
        const auto* bytes = static_cast<const std::uint8_t*>(capture.pixels);
        pixel = (long{bytes[2]} << 16) | (long{bytes[1]} << 8) | bytes[0];
    }
    zwlr_screencopy_frame_v1_destroy(frame);
    if (capture.buffer) {
        wl_buffer_destroy(capture.buffer);
    }
    if (capture.pixels) {
        munmap(capture.pixels, capture.size);
    }
    return pixel;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: screen_watch X Y [!]RRGGBB MILLISECONDS\n");
        return 2;
    }
    const auto x = static_cast<std::int32_t>(std::stoi(argv[1]));
    const auto y = static_cast<std::int32_t>(std::stoi(argv[2]));

    const std::unique_ptr<wl_display, decltype(&wl_display_disconnect)> connection(
        wl_display_connect(nullptr), &wl_display_disconnect);
    wl_display* display = connection.get();
    if (!display) {
        std::fprintf(stderr, "screen_watch: cannot connect to the compositor\n");
        return 2;
    }
    Globals globals;
    globals.registry = wl_display_get_registry(display);
    wl_registry_add_listener(globals.registry, &kRegistryListener, &globals);
    wl_display_roundtrip(display);
    if (!globals.manager || !globals.output || !globals.shm) {
        std::fprintf(stderr, "screen_watch: the compositor offers no screen copy\n");
        return 2;
    }
    return vantre::watchPixel(argv[3], std::stoi(argv[4]), [&]() -> std::optional<std::uint32_t> {
        const long pixel = pixelAt(display, globals, x, y);
        if (pixel < 0) {
            std::fprintf(stderr, "screen_watch: the compositor could not copy the screen\n");
            return std::nullopt;
        }
        return static_cast<std::uint32_t>(pixel);
    });
}

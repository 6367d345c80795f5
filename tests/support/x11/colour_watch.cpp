// SPDX-License-Identifier: GPL-3.0-or-later
// colour_watch WINDOW X Y [!]RRGGBB MILLISECONDS
// Samples one pixel of an X window every two milliseconds and exits 0 as soon as it shows the
// colour given (within 8 levels per channel), or with "!" as soon as it shows another; 1 if that
// did not come within the time, 2 on error. Prints "watching" once it has read the pixel the first
// time, so that a caller can act only then. Fast enough to catch a confirmation that is on screen
// for a tenth of a second.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <xcb/xcb.h>

int main(int argc, char* argv[])
{
    if (argc != 6) {
        std::fprintf(stderr, "usage: colour_watch WINDOW X Y [!]RRGGBB MILLISECONDS\n");
        return 2;
    }
    const auto window = static_cast<xcb_window_t>(std::stoul(argv[1], nullptr, 0));
    const auto x = static_cast<std::int16_t>(std::stoi(argv[2]));
    const auto y = static_cast<std::int16_t>(std::stoi(argv[3]));
    const bool another = argv[4][0] == '!';
    const auto wanted =
        static_cast<std::uint32_t>(std::stoul(argv[4] + (another ? 1 : 0), nullptr, 16));
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(std::stoi(argv[5]));

    const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> owned(
        xcb_connect(nullptr, nullptr), &xcb_disconnect);
    xcb_connection_t* connection = owned.get();
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "colour_watch: cannot connect to the display\n");
        return 2;
    }
    const auto near = [](std::uint32_t a, std::uint32_t b) {
        for (int shift : {0, 8, 16}) {
            if (std::abs(static_cast<int>((a >> shift) & 0xff) -
                         static_cast<int>((b >> shift) & 0xff)) > 8) {
                return false;
            }
        }
        return true;
    };
    auto announceWatching = [announced = false]() mutable {
        if (!std::exchange(announced, true)) {
            std::puts("watching");
            std::fflush(stdout);
        }
    };
    do {
        const auto cookie =
            xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window, x, y, 1, 1, ~0u);
        std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)> image(
            xcb_get_image_reply(connection, cookie, nullptr), &std::free);
        if (!image || xcb_get_image_data_length(image.get()) < 4) {
            std::fprintf(stderr, "colour_watch: cannot read window %s\n", argv[1]);
            return 2;
        }
        std::uint32_t pixel = 0;
        const std::uint8_t* data = xcb_get_image_data(image.get());
        pixel = data[0] | (data[1] << 8) | (data[2] << 16); // BGRX on a 24-bit TrueColor screen
        announceWatching();
        if (near(pixel, wanted) != another) {
            return 0;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    } while (std::chrono::steady_clock::now() < deadline);
    return 1;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// colour_watch WINDOW X Y [!]RRGGBB MILLISECONDS
// Samples one pixel of an X window every two milliseconds and exits 0 as soon as it shows the
// colour given (within 8 levels per channel), or with "!" as soon as it shows another; 1 if that
// did not come within the time, 2 on error. Prints "watching" once it has read the pixel the first
// time, so that a caller can act only then. Fast enough to catch a confirmation that is on screen
// for a tenth of a second.

#include "support/pixel_watch.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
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

    const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> owned(
        xcb_connect(nullptr, nullptr), &xcb_disconnect);
    xcb_connection_t* connection = owned.get();
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "colour_watch: cannot connect to the display\n");
        return 2;
    }
    return vantre::watchPixel(argv[4], std::stoi(argv[5]), [&]() -> std::optional<std::uint32_t> {
        const auto cookie =
            xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window, x, y, 1, 1, ~0u);
        std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)> image(
            xcb_get_image_reply(connection, cookie, nullptr), &std::free);
        if (!image || xcb_get_image_data_length(image.get()) < 4) {
            std::fprintf(stderr, "colour_watch: cannot read window %s\n", argv[1]);
            return std::nullopt;
        }
        const std::uint8_t* data = xcb_get_image_data(image.get());
        return data[0] | (data[1] << 8) | (data[2] << 16); // BGRX on a 24-bit TrueColor screen
    });
}

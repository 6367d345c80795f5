// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The loop the pixel watchers (colour_watch on X11, screen_watch on Wayland) share: one pixel
// read every two milliseconds until it shows the colour wanted, or another one.

#include <chrono>
#include <concepts>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>

namespace vantre {

/// Reads the pixel with `read` (0xRRGGBB, or nothing on an error it has reported) every two
/// milliseconds for `milliseconds`, and returns 0 as soon as it shows `colour` ("RRGGBB", within
/// 8 levels per channel), or with "!RRGGBB" as soon as it shows another; 1 if that did not come
/// in time, 2 on error. Prints "watching" once it has read the pixel the first time, so that a
/// caller can act only then.
template <std::invocable Read>
requires std::same_as<std::invoke_result_t<Read>, std::optional<std::uint32_t>>
int watchPixel(const std::string& colour, int milliseconds, Read&& read)
{
    const bool another = colour.starts_with('!');
    const auto wanted =
        static_cast<std::uint32_t>(std::stoul(colour.substr(another ? 1 : 0), nullptr, 16));
    const auto near = [](std::uint32_t a, std::uint32_t b) {
        for (int shift : {0, 8, 16}) {
            if (std::abs(static_cast<int>((a >> shift) & 0xff) -
                         static_cast<int>((b >> shift) & 0xff)) > 8) {
                return false;
            }
        }
        return true;
    };
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    bool announced = false;
    do {
        const std::optional<std::uint32_t> pixel = read();
        if (!pixel) {
            return 2;
        }
        if (!announced) {
            std::puts("watching");
            std::fflush(stdout);
            announced = true;
        }
        if (near(*pixel, wanted) != another) {
            return 0;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    } while (std::chrono::steady_clock::now() < deadline);
    return 1;
}

} // namespace vantre

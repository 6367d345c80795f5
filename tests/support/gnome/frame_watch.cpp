// SPDX-License-Identifier: GPL-3.0-or-later
// frame_watch FRAMES X Y [!]RRGGBB MILLISECONDS
// The counterpart of colour_watch for a screen kept in a file by remote_desktop (a binary PPM
// rewritten in place at each frame): reads the pixel at (X, Y) every two milliseconds and exits 0
// as soon as it shows the colour given (within 8 levels per channel), or with "!" as soon as it
// shows another; 1 if that did not come within the time, 2 on error. Prints "watching" once it
// has read the pixel the first time.

#include "support/pixel_watch.h"

#include <cstdint>
#include <cstdio>
#include <fcntl.h>
#include <optional>
#include <string>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

int main(int argc, char* argv[])
{
    if (argc != 6) {
        std::fprintf(stderr, "usage: frame_watch FRAMES X Y [!]RRGGBB MILLISECONDS\n");
        return 2;
    }
    const int x = std::stoi(argv[2]);
    const int y = std::stoi(argv[3]);
    const int fd = open(argv[1], O_RDONLY | O_CLOEXEC);
    struct stat status {};
    if (fd < 0 || fstat(fd, &status) != 0) {
        std::fprintf(stderr, "frame_watch: cannot read %s\n", argv[1]);
        return 2;
    }
    const auto size = std::size_t(status.st_size);
    void* mapped = mmap(nullptr, size, PROT_READ, MAP_SHARED, fd, 0);
    close(fd);
    int width = 0;
    int height = 0;
    int header = 0;
    if (mapped == MAP_FAILED ||
        std::sscanf(static_cast<const char*>(mapped), "P6 %d %d 255%n", &width, &height, &header) !=
            2 ||
        x < 0 || y < 0 || x >= width || y >= height) {
        std::fprintf(stderr, "frame_watch: (%d, %d) is not on the screen in %s\n", x, y, argv[1]);
        return 2;
    }
    // The header's last field ends with one whitespace character.
    const auto* pixel = static_cast<const volatile std::uint8_t*>(mapped) + header + 1 +
                        (std::size_t(y) * std::size_t(width) + std::size_t(x)) * 3;
    return vantre::watchPixel(argv[4], std::stoi(argv[5]), [&]() -> std::optional<std::uint32_t> {
        return std::uint32_t(pixel[0]) << 16 | std::uint32_t(pixel[1]) << 8 | pixel[2];
    });
}

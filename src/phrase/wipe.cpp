// SPDX-License-Identifier: GPL-3.0-or-later
#include "phrase/wipe.h"

#if defined(_WIN32)
#include <windows.h>
#else
#include <string.h>
#endif

namespace vantre {

// Zeroes memory through platform calls that, unlike a plain memset, the optimizer may not drop;
// strings take the same path.
void wipe(std::span<std::byte> bytes) noexcept
{
    // An empty span's pointer may be null.
    if (bytes.empty()) {
        return;
    }
#if defined(_WIN32)
    SecureZeroMemory(bytes.data(), bytes.size());
#elif defined(__APPLE__)
    memset_s(bytes.data(), bytes.size(), 0, bytes.size());
#else
    explicit_bzero(bytes.data(), bytes.size());
#endif
}

void wipe(std::string& text) noexcept
{
    // Covers size() characters, not the capacity, so wipe before clear() or shrinking, not after.
    wipe(std::as_writable_bytes(std::span(text.data(), text.size())));
}

} // namespace vantre

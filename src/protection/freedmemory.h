// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string>

// Where the program's own free and realloc can wipe what they are handed (wipingfree.cpp): glibc,
// outside the sanitizer builds, whose allocators keep freed memory as it was to catch its use.
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
#define VANTRE_WIPING_FREE 1
#endif

namespace vantre {

/// Freed heap memory is wiped from now on, before the allocator can hand it out again, where the
/// program's own free is linked (wipingfree.cpp, in the app) and glibc's allocator serves the
/// program. To be called before the program first holds a secret: what was freed before held
/// none, and wiping it too would only slow the start.
void wipeFreedMemoryFromNowOn() noexcept;

/// Why freed memory is not wiped, as one line: another allocator serves the program (one
/// preloaded, say), a sanitizer's, or the C library is not glibc; nothing where it is wiped.
[[nodiscard]] std::optional<std::string> whyFreedMemoryIsNotWiped();

#if VANTRE_WIPING_FREE
namespace freedmemory {

/// free() for the program: the block wiped first once wiping has begun and glibc's allocator
/// serves the program, and handed to that allocator's own free (glibc's, or a preloaded one's).
void release(void* block) noexcept;

/// realloc() for the program: where blocks are wiped, a block that has to move is copied to a new
/// one and released (so wiped); one that is to shrink stays as it is; elsewhere the allocator's
/// own realloc.
[[nodiscard]] void* resize(void* block, std::size_t size) noexcept;

} // namespace freedmemory
#endif

} // namespace vantre

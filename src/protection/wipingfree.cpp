// SPDX-License-Identifier: GPL-3.0-or-later
// Freed heap memory is wiped before the C library keeps it for reuse. Qt, the QML engine and the
// window system's libraries copy the phrase into buffers of their own, and a freed block keeps
// its bytes until it happens to be handed out again. glibc's own option for this (M_PERTURB)
// passes over the blocks its per-thread cache keeps, which small strings are. Defined in the
// program, these two take the C library's place for every library it loads; the blocks still
// come from glibc's allocator and go back to it. A sanitizer brings an allocator of its own.
#include <cstddef>
#include <cstring>

#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)

#include <malloc.h>
#include <string.h>

extern "C" {

// glibc's allocator under the names it exports for programs that wrap it.
void* __libc_malloc(std::size_t size);
void __libc_free(void* block);

void free(void* block) noexcept
{
    if (block != nullptr) {
        explicit_bzero(block, malloc_usable_size(block));
    }
    __libc_free(block);
}

// glibc's realloc would let a block it moves go unwiped.
void* realloc(void* block, std::size_t size) noexcept
{
    if (block == nullptr) {
        return __libc_malloc(size);
    }
    if (size == 0) {
        free(block);
        return nullptr;
    }
    const std::size_t usable = malloc_usable_size(block);
    if (size <= usable) {
        return block;
    }
    void* moved = __libc_malloc(size);
    if (moved != nullptr) {
        std::memcpy(moved, block, usable);
        free(block);
    }
    return moved;
}

} // extern "C"

#endif

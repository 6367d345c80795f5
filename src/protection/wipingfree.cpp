// SPDX-License-Identifier: GPL-3.0-or-later
// Freed heap memory is wiped before the allocator keeps it for reuse, once the program holds a
// secret (freedmemory.h). Qt, the QML engine and the window system's libraries copy the phrase
// into buffers of their own, and a freed block keeps its bytes until it happens to be handed out
// again. glibc's own option for this (M_PERTURB) passes over the blocks its per-thread cache
// keeps, which small strings are. Defined in the program, these two take the C library's place
// for every library it loads.
#include "protection/freedmemory.h"

#if VANTRE_WIPING_FREE

extern "C" {

void free(void* block) noexcept
{
    vantre::freedmemory::release(block);
}

void* realloc(void* block, std::size_t size) noexcept
{
    return vantre::freedmemory::resize(block, size);
}

} // extern "C"

#endif

// SPDX-License-Identifier: GPL-3.0-or-later
#include "protection/freedmemory.h"

#if VANTRE_WIPING_FREE
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <gnu/libc-version.h>
#include <malloc.h>
#include <string.h>

extern "C" {
// Where glibc's free and realloc are reached under these names (a preloaded allocator may define
// them too): what a block freed while the allocator is being looked up is handed to.
void __libc_free(void* block);
void* __libc_realloc(void* block, std::size_t size);
}
#endif

namespace vantre {

#if VANTRE_WIPING_FREE

namespace {

using Free = void (*)(void*);
using Realloc = void* (*)(void*, std::size_t);

// The allocator that serves the program, and its free and realloc. The program defines free and
// realloc but not malloc, so a preloaded allocator (jemalloc, tcmalloc, mimalloc, glibc's own
// debugging one) serves its malloc: its blocks go back to it, unwiped, since they are not laid
// out as glibc's are.
struct Allocator {
    bool glibc;
    Free free;
    Realloc realloc;
};

constexpr Allocator kWhileLookedUp{false, &__libc_free, &__libc_realloc};
Allocator found = kWhileLookedUp;
// Not looked up yet, being looked up, found.
std::atomic<int> lookup{0};
std::atomic<bool> wiping{false};

// The base address of the library (or program) that `address` lies in.
const void* libraryOf(const void* address)
{
#if __GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 35)
    // Without the symbol search dladdr makes.
    dl_find_object where{};
    return _dl_find_object(const_cast<void*>(address), &where) == 0 ? where.dlfo_map_start
                                                                    : nullptr;
#else
    Dl_info where{};
    return dladdr(address, &where) != 0 ? where.dli_fbase : nullptr;
#endif
}

// The malloc that the program's own calls reach, which a preloaded library's takes the place of.
void* servingMalloc()
{
    return reinterpret_cast<void*>(&::malloc);
}

// glibc's first version of malloc, free and realloc on each architecture Debian builds for,
// which glibc's debugging malloc (libc_malloc_debug.so) defines them as, and only as: a lookup by
// name passes its functions by, though calls made under that version reach them.
constexpr const char* kFirstVersions[] = {"GLIBC_2.2.5", "GLIBC_2.17", "GLIBC_2.4", "GLIBC_2.0",
                                          "GLIBC_2.27",  "GLIBC_2.2",  "GLIBC_2.3", "GLIBC_2.36"};

// The next definition of `name` after the program's own: the C library's where it serves the
// program, the preloaded allocator's otherwise, found by name or else under glibc's first version.
template <typename Function> Function next(const char* name, bool glibc, const void* libc)
{
    auto* byName = reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
    if (glibc || libraryOf(reinterpret_cast<void*>(byName)) != libc) {
        return byName;
    }
    for (const char* version : kFirstVersions) {
        auto* versioned = reinterpret_cast<Function>(dlvsym(RTLD_NEXT, name, version));
        if (versioned != nullptr && libraryOf(reinterpret_cast<void*>(versioned)) != libc) {
            return versioned;
        }
    }
    return byName;
}

// Looked up the first time a block is freed, perhaps by the dynamic loader before the program
// runs: dladdr and dlsym free nothing. Asked again meanwhile (from within the lookup, or by
// another thread), it names whatever the C library's names for free and realloc reach.
const Allocator& allocator() noexcept
{
    if (lookup.load(std::memory_order_acquire) == 2) {
        return found;
    }
    int unlooked = 0;
    if (!lookup.compare_exchange_strong(unlooked, 1, std::memory_order_acq_rel)) {
        return kWhileLookedUp;
    }
    const void* libc = libraryOf(reinterpret_cast<void*>(&gnu_get_libc_version));
    const bool glibc = libc != nullptr && libraryOf(servingMalloc()) == libc;
    auto* free = next<Free>("free", glibc, libc);
    auto* realloc = next<Realloc>("realloc", glibc, libc);
    if (free != nullptr && realloc != nullptr) {
        found = {glibc, free, realloc};
    }
    lookup.store(2, std::memory_order_release);
    return found;
}

// glibc's free and realloc, wiping what they hand back.
void wipeAndRelease(void* block) noexcept
{
    if (block != nullptr) {
        explicit_bzero(block, malloc_usable_size(block));
    }
    found.free(block);
}

void* wipeAndResize(void* block, std::size_t size) noexcept
{
    // glibc's realloc would let a block it moves go unwiped.
    if (block == nullptr) {
        return std::malloc(size);
    }
    if (size == 0) {
        wipeAndRelease(block);
        return nullptr;
    }
    const std::size_t usable = malloc_usable_size(block);
    if (size <= usable) {
        return block;
    }
    void* moved = std::malloc(size);
    if (moved != nullptr) {
        std::memcpy(moved, block, usable);
        wipeAndRelease(block);
    }
    return moved;
}

void lookUpThenRelease(void* block) noexcept;
void* lookUpThenResize(void* block, std::size_t size) noexcept;

// What the program's free and realloc hand each block to: the look-up first, then the serving
// allocator's own, and the wiping ones once wiping has begun where glibc's serves the program.
// One indirect call: the program frees a hundred thousand blocks before its first frame.
std::atomic<Free> releasing{&lookUpThenRelease};
std::atomic<Realloc> resizing{&lookUpThenResize};

// Points free and realloc at what they are to call now.
void settle(const Allocator& serving) noexcept
{
    const bool wipes = serving.glibc && wiping.load(std::memory_order_relaxed);
    releasing.store(wipes ? &wipeAndRelease : serving.free, std::memory_order_relaxed);
    resizing.store(wipes ? &wipeAndResize : serving.realloc, std::memory_order_relaxed);
}

// The allocator to call now; once it has been found, free and realloc are settled on it.
const Allocator& settled() noexcept
{
    const Allocator& serving = allocator();
    if (&serving == &found) {
        settle(serving);
    }
    return serving;
}

void lookUpThenRelease(void* block) noexcept
{
    settled().free(block);
}

void* lookUpThenResize(void* block, std::size_t size) noexcept
{
    return settled().realloc(block, size);
}

} // namespace

namespace freedmemory {

void release(void* block) noexcept
{
    releasing.load(std::memory_order_relaxed)(block);
}

void* resize(void* block, std::size_t size) noexcept
{
    return resizing.load(std::memory_order_relaxed)(block, size);
}

} // namespace freedmemory

void wipeFreedMemoryFromNowOn() noexcept
{
    wiping.store(true, std::memory_order_relaxed);
    // Where the allocator is still being looked up, the look-up settles it.
    settled();
}

std::optional<std::string> whyFreedMemoryIsNotWiped()
{
    if (allocator().glibc) {
        return std::nullopt;
    }
    std::string from = "a library loaded before the C library";
    Dl_info where{};
    if (dladdr(servingMalloc(), &where) != 0 && where.dli_fname != nullptr) {
        from = where.dli_fname;
    }
    return "Freed memory is not wiped: malloc comes from " + from + ", not from glibc.";
}

#else

void wipeFreedMemoryFromNowOn() noexcept {}

std::optional<std::string> whyFreedMemoryIsNotWiped()
{
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    return "Freed memory is not wiped: the sanitizer's allocator keeps it as it was.";
#else
    return "Freed memory is not wiped: the C library is not glibc.";
#endif
}

#endif

} // namespace vantre

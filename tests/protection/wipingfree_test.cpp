// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own free and realloc (linked in as into the app): what they hand back to glibc
// holds nothing of what it held once wiping has begun, and nothing of it before, where the block
// is moved, grown, shrunk or freed through realloc; and under a preloaded allocator they step
// aside, handing its blocks back to it, and say so. A freed block is read where it lay: glibc
// keeps small ones mapped, and writes its own list pointers over their first 16 bytes.

#include "protection/freedmemory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace vantre {
namespace {

constexpr unsigned char kMarker = 0xa5;
constexpr std::size_t kBlock = 200;

// A block of `size` bytes full of the marker.
void* marked(std::size_t size)
{
    void* block = std::malloc(size);
    std::memset(block, kMarker, size);
    return block;
}

// The longest run of the marker in the `size` bytes at `address`, a block already handed back.
std::size_t longestMarkerRun(std::uintptr_t address, std::size_t size)
{
    const auto* bytes = reinterpret_cast<const volatile unsigned char*>(address);
    std::size_t longest = 0;
    std::size_t run = 0;
    for (std::size_t i = 0; i < size; ++i) {
        run = bytes[i] == kMarker ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return longest;
}

std::uintptr_t addressOf(void* block)
{
    return reinterpret_cast<std::uintptr_t>(block);
}

// Declared first, so that it runs before wiping has begun: a freed block keeps what it held,
// which shows that the tests after it would see what is left.
TEST(WipingFree, LeavesBlocksAsTheyWereBeforeWipingBegins)
{
    void* block = marked(kBlock);
    const std::uintptr_t address = addressOf(block);
    std::free(block);
    EXPECT_GT(longestMarkerRun(address, kBlock), kBlock / 2);
}

TEST(WipingFree, WipesWhatItFreesOnceWipingHasBegun)
{
    wipeFreedMemoryFromNowOn();
    EXPECT_EQ(whyFreedMemoryIsNotWiped(), std::nullopt);
    for (const std::size_t size : {24, 200, 1000, 5000}) {
        void* block = marked(size);
        const std::uintptr_t address = addressOf(block);
        std::free(block);
        EXPECT_LT(longestMarkerRun(address, size), 4u) << size << " bytes freed";
    }
}

TEST(WipingFree, ReallocLeavesNothingBehindWhereverTheBlockGoes)
{
    wipeFreedMemoryFromNowOn();
    // Grown past its size, with a block after it: it moves, and where it was is wiped.
    void* block = marked(kBlock);
    void* after = std::malloc(kBlock);
    const std::uintptr_t was = addressOf(block);
    void* grown = std::realloc(block, 4 * kBlock);
    ASSERT_NE(grown, nullptr);
    EXPECT_NE(addressOf(grown), was) << "the block did not move";
    EXPECT_LT(longestMarkerRun(was, kBlock), 4u) << "where it was";
    EXPECT_EQ(longestMarkerRun(addressOf(grown), kBlock), kBlock) << "what it held, moved";

    // Shrunk: it stays where it is, holding what it held.
    void* shrunk = std::realloc(grown, kBlock / 2);
    EXPECT_EQ(shrunk, grown);
    EXPECT_EQ(longestMarkerRun(addressOf(shrunk), kBlock / 2), kBlock / 2);

    // Resized to nothing: freed, and wiped.
    const std::uintptr_t last = addressOf(shrunk);
    EXPECT_EQ(std::realloc(shrunk, 0), nullptr);
    EXPECT_LT(longestMarkerRun(last, kBlock / 2), 4u) << "resized to nothing";

    // From nothing: a new block.
    void* fresh = std::realloc(nullptr, kBlock);
    ASSERT_NE(fresh, nullptr);
    std::free(fresh);
    std::free(after);
}

// Run with an allocator preloaded, named by VANTRE_PRELOADED: it is named as the reason, and its
// blocks, allocated, moved and freed, go back to it.
TEST(ForeignAllocator, IsNamedAndGetsItsBlocksBack)
{
    const char* preloaded = std::getenv("VANTRE_PRELOADED");
    ASSERT_NE(preloaded, nullptr);
    wipeFreedMemoryFromNowOn();
    EXPECT_EQ(whyFreedMemoryIsNotWiped(), "Freed memory is not wiped: malloc comes from " +
                                              std::string(preloaded) + ", not from glibc.");
    for (int round = 0; round < 1000; ++round) {
        void* block = marked(kBlock);
        block = std::realloc(block, 8 * kBlock);
        ASSERT_NE(block, nullptr);
        std::free(block);
    }
}

} // namespace
} // namespace vantre

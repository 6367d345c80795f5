// SPDX-License-Identifier: GPL-3.0-or-later
// What the phrase core wipes, seen without any help from the allocator: wipe() clears all it is
// given, the random bytes that decided a phrase are gone from the block getList() hands back to
// the heap (support/freed_blocks.h looks at each block as it is freed), and the indexes it drew
// from the stack its frame was in.

#include "phrase/sampler.h"
#include "phrase/wipe.h"
#include "phrase/wordlist.h"
#include "support/freed_blocks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace vantre {
namespace {

using testing::FreedBlocks;

TEST(Wipe, ClearsEveryByteItIsGiven)
{
    for (const std::size_t size : {1, 2, 7, 64, 4200}) {
        std::vector<std::byte> bytes(size + 2, std::byte{0x5a});
        wipe(std::span(bytes).subspan(1, size));
        EXPECT_EQ(bytes.front(), std::byte{0x5a}) << size << " bytes: the byte before was wiped";
        EXPECT_EQ(bytes.back(), std::byte{0x5a}) << size << " bytes: the byte after was wiped";
        EXPECT_EQ(std::count(bytes.begin() + 1, bytes.end() - 1, std::byte{0}),
                  static_cast<std::ptrdiff_t>(size))
            << size << " bytes";
    }
}

TEST(Wipe, ClearsEveryCharacterOfATextAndKeepsItsSize)
{
    // A word (kept inside the string itself) and a phrase (kept on the heap).
    for (std::string text : {std::string("zoo"), std::string(107, 'z')}) {
        const std::size_t size = text.size();
        wipe(text);
        EXPECT_EQ(text, std::string(size, '\0'));
    }
}

// Fills each request with bytes that do not repeat, and keeps what it gave in room it has
// beforehand: it frees nothing while it is read.
class PatternSource final : public RandomSource {
public:
    PatternSource() { m_given.reserve(std::size_t{1} << 16); }

    void fill(std::span<std::byte> bytes) override
    {
        for (std::byte& byte : bytes) {
            m_state = m_state * 1103515245u + 12345u;
            byte = static_cast<std::byte>(m_state >> 16);
        }
        m_given.insert(m_given.end(), bytes.begin(), bytes.end());
    }

    [[nodiscard]] std::string given(std::size_t offset, std::size_t size) const
    {
        return {reinterpret_cast<const char*>(m_given.data()) + offset, size};
    }

private:
    std::uint32_t m_state = 2027;
    std::vector<std::byte> m_given;
};

TEST(GetList, HandsNoRandomByteBackToTheHeap)
{
    // A copy draws the same bytes first: stretches from the start, middle and end of the 2,100.
    PatternSource copy;
    std::vector<std::byte> drawn(2100);
    copy.fill(drawn);
    const std::vector<std::string> stretches{copy.given(0, 16), copy.given(1000, 16),
                                             copy.given(2084, 16)};

    PatternSource source;
    std::vector<std::string> words;
    {
        FreedBlocks freed(stretches);
        words = getList(bip39EnglishWords(), source);
        ASSERT_GT(freed.freed(), 0u) << "getList freed no block to look at";
        for (std::size_t stretch = 0; stretch < stretches.size(); ++stretch) {
            EXPECT_EQ(freed.holding(stretch), 0u)
                << "stretch " << stretch << " of the random bytes";
        }
    }
    EXPECT_EQ(source.given(0, 2100), copy.given(0, 2100)) << "the source drew other bytes";
    EXPECT_EQ(words.size(), kSampleSize);
}

// How many times `needle` lies in the stack below the caller's frame, where the frames of the
// calls it has just made were.
[[gnu::noinline]] std::size_t timesInStackBelow(std::span<const std::byte> needle)
{
    std::array<std::byte, 64 * 1024> below;
    // What the frames before left there, as far as the compiler knows written by the asm.
    asm volatile("" : : "r"(below.data()) : "memory");
    std::size_t times = 0;
    for (auto at = below.begin();
         (at = std::search(at, below.end(), needle.begin(), needle.end())) != below.end(); ++at) {
        ++times;
    }
    return times;
}

// Runs `call` from a frame 4 KiB deep, so that the frames it makes lie well within the stack
// timesInStackBelow() reads, however the compiler lays its own frame out.
template <typename Call> [[gnu::noinline]] auto deeper(Call&& call)
{
    std::array<std::byte, 4096> padding;
    asm volatile("" : : "r"(padding.data()) : "memory");
    return call();
}

// A frame that keeps `bytes` and is left unwiped.
[[gnu::noinline]] void leaveInAFrame(std::span<const std::byte> bytes)
{
    std::array<std::byte, 256> frame{};
    std::copy(bytes.begin(), bytes.end(), frame.begin());
    asm volatile("" : : "r"(frame.data()) : "memory");
}

TEST(GetList, LeavesNoDrawnIndexInItsFrame)
{
    const auto list = bip39EnglishWords();
    PatternSource copy;
    const std::vector<std::string> drawn = getList(list, copy);
    std::array<std::size_t, kSampleSize> indexes{};
    std::transform(drawn.begin(), drawn.end(), indexes.begin(), [&](const std::string& word) {
        return static_cast<std::size_t>(std::find(list.begin(), list.end(), word) - list.begin());
    });
    const auto needle = std::as_bytes(std::span(indexes));

    // Looked at straight after the draw, before other calls' frames are written over its own.
    PatternSource source;
    const std::vector<std::string> again = deeper([&] { return getList(list, source); });
    const std::size_t left = timesInStackBelow(needle);
    EXPECT_EQ(again, drawn) << "the same source drew another phrase";
    EXPECT_EQ(left, 0u) << "the drawn indexes were left in the stack";

    // The watch itself.
    deeper([&] { leaveInAFrame(needle); });
    EXPECT_GT(timesInStackBelow(needle), 0u) << "the watch missed indexes left in a frame";
}

// The watch itself: a block freed with a needle in it is counted, one wiped first is not.
TEST(FreedBlocks, SeesANeedleInABlockFreedUnwiped)
{
    const std::vector<std::string> needles{"abandon,ability,able"};
    auto* kept = new std::string(60, ',');
    kept->replace(0, needles[0].size(), needles[0]);
    auto* wiped = new std::string(*kept);
    wipe(*wiped);

    FreedBlocks freed(needles);
    delete kept;
    delete wiped;
    EXPECT_EQ(freed.freed(), 4u) << "two strings and their two blocks";
    EXPECT_EQ(freed.holding(0), 1u);
}

} // namespace
} // namespace vantre

// SPDX-License-Identifier: GPL-3.0-or-later
#include "phrase/uniform.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

namespace vantre {
namespace {

// Offers every possible word once as the first word (each further word is one accepted for every
// range) and counts where the accepted ones land.
// Unbiased means every result in [0, range) is reached by the same number of words,
// floor(2^bits / range), and the 2^bits mod range words left over are rejected.
template <class Word> void expectEveryResultEquallyOften(std::uint32_t range)
{
    constexpr std::uint32_t kSpan = std::uint32_t{1} << std::numeric_limits<Word>::digits;
    std::vector<std::uint32_t> hits(range);
    std::uint32_t rejected = 0;
    for (std::uint32_t word = 0; word < kSpan; ++word) {
        int taken = 0;
        const std::uint32_t value = uniformBelow(range, [&] {
            return ++taken == 1 ? static_cast<Word>(word) : std::numeric_limits<Word>::max();
        });
        ASSERT_LT(value, range);
        if (taken > 1) {
            ++rejected;
        } else {
            ++hits[value];
        }
    }
    for (std::uint32_t value = 0; value < range; ++value) {
        ASSERT_EQ(hits[value], kSpan / range) << "value " << value << " of range " << range;
    }
    EXPECT_EQ(rejected, kSpan % range) << "range " << range;
}

TEST(UniformBelow, EveryEightBitRangeIsExactlyUniform)
{
    for (std::uint32_t range = 1; range <= 256; ++range) {
        expectEveryResultEquallyOften<std::uint8_t>(range);
    }
}

TEST(UniformBelow, SixteenBitRangesAreExactlyUniform)
{
    for (const std::uint32_t range :
         {1u, 2u, 3u, 13u, 14u, 641u, 1000u, 1025u, 2047u, 2048u, 21846u, 32769u, 65535u, 65536u}) {
        expectEveryResultEquallyOften<std::uint16_t>(range);
    }
}

TEST(UniformBelow, TakesFurtherWordsUntilOneIsAccepted)
{
    // With range 3 over 8 bits, 256 mod 3 = 1 word is surplus: word 0 (low part 0 < 1).
    const std::vector<std::uint8_t> words{0, 0, 255, 7};
    std::size_t taken = 0;
    const auto value = uniformBelow(3, [&] { return words.at(taken++); });
    EXPECT_EQ(value, 2u);
    EXPECT_EQ(taken, 3u) << "the accepted word is the last one taken";
}

} // namespace
} // namespace vantre

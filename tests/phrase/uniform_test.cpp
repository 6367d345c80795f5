#include "phrase/uniform.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

namespace vantre {
namespace {

// Offers every possible word once as the first word and counts where the accepted ones land.
// Unbiased means every result in [0, range) is reached by the same number of words,
// floor(2^bits / range), and the 2^bits mod range words left over are rejected.
template <class Word> void expectEveryResultEquallyOften(std::uint32_t range)
{
    constexpr std::uint32_t kSpan = std::uint32_t{1} << std::numeric_limits<Word>::digits;
    std::vector<std::uint32_t> hits(range);
    std::uint32_t rejected = 0;
    for (std::uint32_t word = 0; word < kSpan; ++word) {
        bool wasRejected = false;
        const std::uint32_t value = uniformBelow(range, static_cast<Word>(word), [&] {
            wasRejected = true;
            return std::numeric_limits<Word>::max(); // accepted for every range
        });
        ASSERT_LT(value, range);
        if (wasRejected) {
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
    const std::vector<std::uint8_t> further{0, 255};
    std::size_t taken = 0;
    const auto value = uniformBelow(3, std::uint8_t{0}, [&] { return further.at(taken++); });
    EXPECT_EQ(value, 2u);
    EXPECT_EQ(taken, 2u);
}

} // namespace
} // namespace vantre

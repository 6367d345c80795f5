#pragma once

#include <concepts>
#include <cstdint>
#include <limits>

namespace vantre {

namespace detail {
template <std::unsigned_integral Word> struct DoubleWidth;
template <> struct DoubleWidth<std::uint8_t> {
    using type = std::uint16_t;
};
template <> struct DoubleWidth<std::uint16_t> {
    using type = std::uint32_t;
};
template <> struct DoubleWidth<std::uint32_t> {
    using type = std::uint64_t;
};
} // namespace detail

/// A uniform integer in [0, range) made from uniformly random words by Lemire's
/// multiply-and-reject: `firstWord` is used unless it is one of the 2^bits mod range surplus
/// words, in which case words are taken from `nextWord` until one is accepted. Over all possible
/// words, each result is reached by exactly floor(2^bits / range) of them. `range` must be in
/// [1, 2^bits], where bits is the width of Word.
template <std::unsigned_integral Word, std::invocable NextWord>
[[nodiscard]] constexpr std::uint32_t uniformBelow(std::uint32_t range, Word firstWord,
                                                   NextWord&& nextWord)
{
    using Wide = typename detail::DoubleWidth<Word>::type;
    constexpr int kBits = std::numeric_limits<Word>::digits;
    constexpr Wide kLowMask = static_cast<Wide>((Wide{1} << kBits) - 1);
    const auto wideRange = static_cast<Wide>(range);

    auto product = static_cast<Wide>(Wide{firstWord} * wideRange);
    // Only words whose low part falls below 2^bits mod range are surplus; checking against
    // range first keeps the division off the common path.
    if ((product & kLowMask) < wideRange) [[unlikely]] {
        const auto surplus = static_cast<Wide>((kLowMask - wideRange + 1) % wideRange);
        while ((product & kLowMask) < surplus) {
            product = static_cast<Wide>(Wide{static_cast<Word>(nextWord())} * wideRange);
        }
    }
    return static_cast<std::uint32_t>(product >> kBits);
}

} // namespace vantre

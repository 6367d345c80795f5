// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <type_traits>

namespace vantre {

/// Something that hands out uniformly random unsigned words of at most 32 bits, one per call.
template <class Words>
concept WordSource =
    std::invocable<Words&> && std::unsigned_integral<std::invoke_result_t<Words&>> &&
    std::numeric_limits<std::invoke_result_t<Words&>>::digits <= 32;

/// A uniform integer in [0, range) by Lemire's multiply-and-reject: the first word from
/// `nextWord` is used unless it is one of the 2^bits mod range surplus words, in which case
/// further words are taken until one is accepted. Over all possible words, each result is
/// reached by exactly floor(2^bits / range) of them. `range` must be in [1, 2^bits], where bits
/// is the width of the words.
template <WordSource NextWord>
[[nodiscard]] constexpr std::uint32_t uniformBelow(std::uint32_t range, NextWord&& nextWord)
{
    constexpr int kBits = std::numeric_limits<std::invoke_result_t<NextWord&>>::digits;
    constexpr std::uint64_t kLowMask = (std::uint64_t{1} << kBits) - 1;

    std::uint64_t product = std::uint64_t{nextWord()} * range;
    // Only words whose low part falls below 2^bits mod range are surplus; checking against
    // range first keeps the division off the common path.
    if ((product & kLowMask) < range) [[unlikely]] {
        const std::uint64_t surplus = (kLowMask - range + 1) % range;
        while ((product & kLowMask) < surplus) {
            product = std::uint64_t{nextWord()} * range;
        }
    }
    return static_cast<std::uint32_t>(product >> kBits);
}

} // namespace vantre

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "phrase/random_source.h"

#include <array>
#include <cstddef>
#include <numeric>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vantre {

/// Words in one phrase.
inline constexpr std::size_t kSampleSize = 12;

/// The longest list getList() accepts: each draw uses one 16-bit word.
inline constexpr std::size_t kMaxListSize = std::size_t{1} << 16;

/// Reservoir sampling (Algorithm R) of kSampleSize indexes out of [0, listSize).
///
/// Position p starts out holding index p. For every later index i, in ascending order,
/// `drawUpTo(i)` must return an integer uniform on [0, i]; a result r < kSampleSize puts i at
/// position r. That is exactly listSize - kSampleSize draws. Every set of kSampleSize distinct
/// indexes is equally likely; an index below kSampleSize can only ever stand at its own position.
/// Requires listSize >= kSampleSize.
template <class DrawUpTo>
[[nodiscard]] constexpr std::array<std::size_t, kSampleSize> sampleIndexes(std::size_t listSize,
                                                                           DrawUpTo&& drawUpTo)
{
    std::array<std::size_t, kSampleSize> picked{};
    std::iota(picked.begin(), picked.end(), std::size_t{0});
    for (std::size_t i = kSampleSize; i < listSize; ++i) {
        const std::size_t r = drawUpTo(i);
        if (r < kSampleSize) {
            picked[r] = i;
        }
    }
    return picked;
}

/// Draws kSampleSize distinct entries of `words` with sampleIndexes(), every draw unbiased and
/// made from bytes of `source`; the result is in position order and `words` is left unchanged.
/// A list of kSampleSize entries or fewer is returned whole, in order, and `source` is not read.
/// The random bytes and the indexes drawn are wiped before it returns; the words it returns are
/// the phrase, for the caller to wipe (wipe()) once it has let them go.
/// @throws RandomSourceError when `source` fails; no partial result is returned.
/// @throws std::length_error when `words` has more than kMaxListSize entries.
[[nodiscard]] std::vector<std::string> getList(std::span<const std::string_view> words,
                                               RandomSource& source);

} // namespace vantre

#include "phrase/sampler.h"

#include "phrase/uniform.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <numeric>
#include <stdexcept>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vantre {
namespace {

// Spare words read along with those a generation needs, for the rare rejected ones. About 16
// of the 2036 draws over the 2048-word list are rejected on average (sd 4), so running out of
// spares and paying a second request to the source practically never happens.
constexpr std::size_t kSpareWords = 64;

// Hands out the spare words, asking the source for more when they run out.
class SpareWords {
public:
    SpareWords(RandomSource& source, std::span<std::uint16_t> words)
        : m_source(source)
        , m_words(words)
    {
    }

    std::uint16_t operator()()
    {
        if (m_next == m_words.size()) {
            m_source.fill(std::as_writable_bytes(m_words));
            m_next = 0;
        }
        return m_words[m_next++];
    }

private:
    RandomSource& m_source;
    std::span<std::uint16_t> m_words;
    std::size_t m_next = 0;
};

#if defined(__SSE2__)
constexpr std::size_t kLanes = 8;
// The ranges have to fit 16-bit lanes.
constexpr std::size_t kMaxLaneRange = 0xFFFF;

// Makes the draws for indexes first .. first + 7 from their own words side by side, and returns
// true, unless one of those words may be rejected: then it returns false and draws nothing. A
// word may be rejected only when the low half of its product with the range is below the range,
// about one draw in 64 for the 2048-word list; every other word is accepted and its result is
// the high half. Draws that replace nothing go to positions[kSampleSize].
bool drawEightUnlessOneMayBeRejected(const std::uint16_t* ownWords, std::size_t first,
                                     std::array<std::size_t, kSampleSize + 1>& positions)
{
    const __m128i ranges = _mm_add_epi16(_mm_set1_epi16(static_cast<short>(first + 1)),
                                         _mm_setr_epi16(0, 1, 2, 3, 4, 5, 6, 7));
    const __m128i words = _mm_loadu_si128(reinterpret_cast<const __m128i*>(ownWords));
    // Unsigned a < b exactly when b - a, saturated at 0, is not 0.
    const __m128i lowBelowRange = _mm_subs_epu16(ranges, _mm_mullo_epi16(words, ranges));
    if (_mm_movemask_epi8(_mm_cmpeq_epi16(lowBelowRange, _mm_setzero_si128())) != 0xFFFF) {
        return false;
    }
    const __m128i results = _mm_mulhi_epu16(words, ranges);
    // min(r, kSampleSize) = r - (r - kSampleSize, saturated at 0)
    const __m128i slots = _mm_sub_epi16(
        results, _mm_subs_epu16(results, _mm_set1_epi16(static_cast<short>(kSampleSize))));
    // Lane by lane through general registers: storing the vector and reading its lanes back
    // measured slower.
    positions[_mm_extract_epi16(slots, 0)] = first;
    positions[_mm_extract_epi16(slots, 1)] = first + 1;
    positions[_mm_extract_epi16(slots, 2)] = first + 2;
    positions[_mm_extract_epi16(slots, 3)] = first + 3;
    positions[_mm_extract_epi16(slots, 4)] = first + 4;
    positions[_mm_extract_epi16(slots, 5)] = first + 5;
    positions[_mm_extract_epi16(slots, 6)] = first + 6;
    positions[_mm_extract_epi16(slots, 7)] = first + 7;
    return true;
}
#endif

} // namespace

std::vector<std::string> getList(std::span<const std::string_view> words, RandomSource& source)
{
    if (words.size() > kMaxListSize) {
        throw std::length_error("getList: a list of " + std::to_string(words.size()) +
                                " words is longer than " + std::to_string(kMaxListSize));
    }
    if (words.size() < kSampleSize) {
        return {words.begin(), words.end()};
    }

    // One request to the source covers the whole generation: a 16-bit word per draw, then the
    // spares. A draw whose own word is rejected takes spares until one is accepted.
    const std::size_t draws = words.size() - kSampleSize;
    const auto buffer = std::make_unique_for_overwrite<std::uint16_t[]>(draws + kSpareWords);
    const std::span random(buffer.get(), draws + kSpareWords);
    source.fill(std::as_writable_bytes(random));
    SpareWords spares(source, random.subspan(draws));

    // Algorithm R as sampleIndexes() states it, with one slot past the sample for the draws that
    // replace nothing.
    std::array<std::size_t, kSampleSize + 1> positions{};
    std::iota(positions.begin(), positions.end(), std::size_t{0});
    const auto draw = [&positions, &spares](std::size_t i, std::uint16_t ownWord) {
        const std::uint32_t r = uniformBelow(static_cast<std::uint32_t>(i + 1), ownWord, spares);
        positions[std::min<std::size_t>(r, kSampleSize)] = i;
    };
    std::size_t i = kSampleSize;
    const std::uint16_t* ownWord = random.data();
#if defined(__SSE2__)
    for (; i + kLanes <= std::min(words.size(), kMaxLaneRange); i += kLanes, ownWord += kLanes) {
        if (!drawEightUnlessOneMayBeRejected(ownWord, i, positions)) {
            for (std::size_t k = 0; k < kLanes; ++k) {
                draw(i + k, ownWord[k]);
            }
        }
    }
#endif
    for (; i < words.size(); ++i) {
        draw(i, *ownWord++);
    }

    std::vector<std::string> result;
    result.reserve(kSampleSize);
    for (std::size_t p = 0; p < kSampleSize; ++p) {
        result.emplace_back(words[positions[p]]);
    }
    return result;
}

} // namespace vantre

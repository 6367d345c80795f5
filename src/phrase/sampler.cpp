// SPDX-License-Identifier: GPL-3.0-or-later
#include "phrase/sampler.h"

#include "phrase/uniform.h"
#include "phrase/wipe.h"

#include <cstdint>
#include <stdexcept>

namespace vantre {
namespace {

// Spare words read along with those a generation needs, for the rare rejected ones. About 16
// of the 2036 draws over the 2048-word list are rejected on average (sd 4), so running out and
// paying a second request to the source practically never happens.
constexpr std::size_t kSpareWords = 64;

// Hands out 16-bit words read from the source a block at a time, reading the next block only
// once the last is used up. The block decided a phrase, so it is wiped before it is let go.
class WordStream {
public:
    WordStream(RandomSource& source, std::size_t blockWords)
        : m_source(source)
        , m_block(blockWords)
        , m_next(blockWords)
    {
    }
    WordStream(const WordStream&) = delete;
    WordStream& operator=(const WordStream&) = delete;
    ~WordStream() { wipe(std::as_writable_bytes(std::span(m_block))); }

    std::uint16_t operator()()
    {
        if (m_next == m_block.size()) [[unlikely]] {
            m_source.fill(std::as_writable_bytes(std::span(m_block)));
            m_next = 0;
        }
        return m_block[m_next++];
    }

private:
    RandomSource& m_source;
    std::vector<std::uint16_t> m_block;
    std::size_t m_next;
};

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

    // A block covers a whole generation, a 16-bit word per draw and the spares, so the source is
    // read once per phrase.
    WordStream random(source, words.size() - kSampleSize + kSpareWords);
    auto positions = sampleIndexes(words.size(), [&](std::size_t i) {
        return uniformBelow(static_cast<std::uint32_t>(i + 1), random);
    });

    std::vector<std::string> result;
    result.reserve(kSampleSize);
    for (const std::size_t index : positions) {
        result.emplace_back(words[index]);
    }
    // The indexes are the phrase too.
    wipe(std::as_writable_bytes(std::span(positions)));
    return result;
}

} // namespace vantre

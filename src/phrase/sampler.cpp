#include "phrase/sampler.h"

#include "phrase/uniform.h"

#include <cstdint>
#include <memory>
#include <stdexcept>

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

    // Draw k, for index kSampleSize + k, starts from its own word.
    std::size_t ownWord = 0;
    const auto positions = sampleIndexes(words.size(), [&](std::size_t i) {
        return uniformBelow(static_cast<std::uint32_t>(i + 1), random[ownWord++], spares);
    });

    std::vector<std::string> result;
    result.reserve(kSampleSize);
    for (const std::size_t index : positions) {
        result.emplace_back(words[index]);
    }
    return result;
}

} // namespace vantre

// SPDX-License-Identifier: GPL-3.0-or-later
#include "phrase/sampler.h"
#include "phrase/uniform.h"
#include "phrase/wordlist.h"
#include "scripted_source.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace vantre {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using testing::ScriptedSource;

std::vector<std::string> wordsAt(const std::array<std::size_t, kSampleSize>& indexes)
{
    std::vector<std::string> words;
    for (const std::size_t index : indexes) {
        words.emplace_back(bip39EnglishWords()[index]);
    }
    return words;
}

TEST(SampleIndexes, ScriptedDrawsGiveTheWordsAlgorithmRPromises)
{
    const struct {
        const char* name;
        std::function<std::size_t(std::size_t)> drawUpTo;
        std::vector<std::string> words;
    } cases[] = {
        {"every draw is its own index, so nothing is replaced",
         [](std::size_t i) { return i; },
         {"abandon", "ability", "able", "about", "above", "absent", "absorb", "abstract", "absurd",
          "abuse", "access", "accident"}},
        {"every draw is 0, so the last word ends up first",
         [](std::size_t) { return std::size_t{0}; },
         {"zoo", "ability", "able", "about", "above", "absent", "absorb", "abstract", "absurd",
          "abuse", "access", "accident"}},
        {"draw i mod 12: position p keeps the last index congruent to p",
         [](std::size_t i) { return i % kSampleSize; },
         {"yellow", "you", "young", "youth", "zebra", "zero", "zone", "zoo", "write", "wrong",
          "yard", "year"}},
        {"a few words replaced and then one replaced again",
         [](std::size_t i) -> std::size_t {
             switch (i) {
             case 12:
                 return 5; // "account" replaces "absent"
             case 100:
                 return 11; // "arrive" replaces "accident"
             case 101:
                 return 5; // "arrow" replaces "account"
             case 2047:
                 return 0; // "zoo" replaces "abandon"
             default:
                 return i;
             }
         },
         {"zoo", "ability", "able", "about", "above", "arrow", "absorb", "abstract", "absurd",
          "abuse", "access", "arrive"}},
    };
    for (const auto& c : cases) {
        EXPECT_THAT(wordsAt(sampleIndexes(kWordCount, c.drawUpTo)), ElementsAreArray(c.words))
            << c.name;
    }
}

TEST(SampleIndexes, DrawsOnceForEveryIndexFromTwelveToTheEndInOrder)
{
    std::vector<std::size_t> bounds;
    (void)sampleIndexes(kWordCount, [&](std::size_t i) {
        bounds.push_back(i);
        return i;
    });
    ASSERT_EQ(bounds.size(), 2036u);
    for (std::size_t n = 0; n < bounds.size(); ++n) {
        ASSERT_EQ(bounds[n], n + kSampleSize);
    }
}

TEST(GetList, ReadsOneBufferForAGenerationAndMapsItsWords)
{
    // A word of all ones maps to the top of every range: r = i, nothing is replaced.
    ScriptedSource source({std::byte{0xff}});
    const std::vector<std::string_view> before(bip39EnglishWords().begin(),
                                               bip39EnglishWords().end());

    const auto words = getList(bip39EnglishWords(), source);

    EXPECT_THAT(words, ElementsAre("abandon", "ability", "able", "about", "above", "absent",
                                   "absorb", "abstract", "absurd", "abuse", "access", "accident"));
    EXPECT_EQ(source.requests().size(), 1u) << "one request to the source per generation";
    EXPECT_GE(source.requests().front(), 2036u * 2u) << "a 16-bit word for every draw";
    EXPECT_TRUE(std::ranges::equal(before, bip39EnglishWords())) << "the list is unchanged";
}

TEST(GetList, RejectedWordsTakeTheNextOnesAndRunningOutReadsAnotherBlock)
{
    // The first block is all zero words. Zero is a surplus word for the first range, 13 (65536
    // mod 13 = 3 words are), so the first draw takes word after word and uses the whole block
    // up. The next block is all ones, which maps to the top of every range: r = i, nothing is
    // replaced. A zero word used for any later draw of a power-of-two range would put r = 0.
    ScriptedSource source({std::byte{0x00}, std::byte{0xff}});

    const auto words = getList(bip39EnglishWords(), source);

    EXPECT_THAT(words, ElementsAre("abandon", "ability", "able", "about", "above", "absent",
                                   "absorb", "abstract", "absurd", "abuse", "access", "accident"));
    ASSERT_EQ(source.requests().size(), 2u);
    EXPECT_EQ(source.requests()[1], source.requests()[0]) << "a block of the same size";
}

// Fills its first request with `rejected` zero words, each surplus for the first draw's range, 13,
// and everything after with all-ones words, which every range accepts (r = i, nothing replaced).
class RejectingSource final : public RandomSource {
public:
    explicit RejectingSource(std::size_t rejected)
        : m_rejected(rejected)
    {
    }

    void fill(std::span<std::byte> bytes) override
    {
        std::ranges::fill(bytes, std::byte{0xff});
        if (m_requests++ == 0) {
            std::ranges::fill(bytes.first(std::min(bytes.size(), 2 * m_rejected)), std::byte{0x00});
        }
    }

    [[nodiscard]] int requests() const { return m_requests; }

private:
    std::size_t m_rejected;
    int m_requests = 0;
};

// About 16 draws of a generation are rejected on average (sd 4): the spare words read with the
// generation's block cover them, and the source is still read once.
TEST(GetList, RejectedDrawsAreCoveredByTheSparesOfTheOneRead)
{
    for (const std::size_t rejected : {1u, 20u, 40u}) {
        RejectingSource source(rejected);
        const auto words = getList(bip39EnglishWords(), source);
        EXPECT_EQ(source.requests(), 1) << rejected << " rejected draws";
        EXPECT_EQ(words.back(), "accident") << rejected << " rejected draws";
    }
}

// Hands out the bytes of a fixed-seed generator (test input, not a secure source) and keeps
// them, so a generation can be replayed word by word.
class RecordingSource final : public RandomSource {
public:
    explicit RecordingSource(std::uint32_t seed)
        : m_engine(seed)
    {
    }

    void fill(std::span<std::byte> bytes) override
    {
        for (std::byte& byte : bytes) {
            byte = static_cast<std::byte>(m_engine());
        }
        m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
    }

    // The words handed out since the last call, in order.
    std::vector<std::uint16_t> takeWords()
    {
        std::vector<std::uint16_t> words(m_bytes.size() / 2);
        std::ranges::copy(m_bytes, std::as_writable_bytes(std::span(words)).begin());
        m_bytes.clear();
        return words;
    }

private:
    std::mt19937 m_engine;
    std::vector<std::byte> m_bytes;
};

// What getList must return for the words it was handed: every draw takes the next word, in the
// order they were handed out, until one is accepted.
std::vector<std::string> replay(std::span<const std::string_view> words,
                                const std::vector<std::uint16_t>& handedOut)
{
    std::size_t next = 0;
    const auto picked = sampleIndexes(words.size(), [&](std::size_t i) {
        return uniformBelow(static_cast<std::uint32_t>(i + 1),
                            [&] { return handedOut.at(next++); });
    });
    std::vector<std::string> result;
    for (const std::size_t index : picked) {
        result.emplace_back(words[index]);
    }
    return result;
}

// Random words exercise every path at once: draws that replace, rejected words, blocks read again,
// and list sizes that end inside a group of draws or at the widest ranges.
TEST(GetList, GivesExactlyWhatItsWordsDrawOneByOneGive)
{
    std::vector<std::string> names(kMaxListSize);
    for (std::size_t i = 0; i < names.size(); ++i) {
        names[i] = "w" + std::to_string(i);
    }
    const std::vector<std::string_view> longest(names.begin(), names.end());
    const struct {
        std::size_t listSize;
        int generations;
    } cases[] = {{12, 50},   {13, 200},    {19, 200},   {20, 200},         {21, 200},
                 {100, 500}, {2048, 3000}, {65535, 20}, {kMaxListSize, 20}};

    RecordingSource source(20261215);
    for (const auto& c : cases) {
        const auto list = std::span(longest).first(c.listSize);
        for (int generation = 0; generation < c.generations; ++generation) {
            const auto words = getList(list, source);
            ASSERT_EQ(words, replay(list, source.takeWords()))
                << "list of " << c.listSize << ", generation " << generation;
        }
    }
}

TEST(GetList, FailsWithTheSourceMessageWhenTheSourceFails)
{
    const struct {
        const char* name;
        std::vector<ScriptedSource::Step> script;
    } cases[] = {
        {"on the first request", {std::nullopt}},
        {"on a refill after rejected words", {std::byte{0x00}, std::nullopt}},
    };
    for (const auto& c : cases) {
        ScriptedSource source(c.script);
        try {
            (void)getList(bip39EnglishWords(), source);
            ADD_FAILURE() << "no exception " << c.name;
        } catch (const RandomSourceError& error) {
            EXPECT_STREQ(error.what(), ScriptedSource::kFailure) << c.name;
        }
    }
}

TEST(GetList, ReturnsAShortListWholeWithoutDrawing)
{
    const std::vector<std::string_view> shortList{"one", "two", "three"};
    ScriptedSource source({std::nullopt});

    EXPECT_THAT(getList(shortList, source), ElementsAre("one", "two", "three"));
    EXPECT_THAT(getList({}, source), ::testing::IsEmpty());
    EXPECT_TRUE(source.requests().empty());
}

TEST(GetList, RefusesAListLongerThanItsDrawsCanCover)
{
    const std::vector<std::string_view> tooLong(kMaxListSize + 1, "word");
    ScriptedSource source({std::byte{0xff}});

    EXPECT_THAT([&] { (void)getList(tooLong, source); },
                ::testing::ThrowsMessage<std::length_error>(HasSubstr("65537")));
    EXPECT_TRUE(source.requests().empty());
}

} // namespace
} // namespace vantre

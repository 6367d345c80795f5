// SPDX-License-Identifier: GPL-3.0-or-later
// Statistical checks of phrases drawn from the real operating-system source. Every threshold is
// chosen so that a correct build fails less than once in a million runs; each says its own rate.

#include "phrase/join.h"
#include "phrase/os_random_source.h"
#include "phrase/sampler.h"
#include "phrase/wordlist.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace vantre {
namespace {

constexpr std::size_t kGenerations = 50'000;

struct Tally {
    std::array<std::size_t, kWordCount> timesDrawn{};
    // Positions at which each word was seen, by word index.
    std::map<std::size_t, std::set<std::size_t>> positions;
};

std::size_t indexOf(const std::string& word)
{
    const auto words = bip39EnglishWords();
    const auto found = std::ranges::lower_bound(words, word);
    return found != words.end() && *found == word ? std::size_t(found - words.begin()) : kWordCount;
}

// Draws kGenerations phrases, checking each one's form as it goes.
Tally drawPhrases()
{
    OsRandomSource source;
    Tally tally;
    for (std::size_t generation = 0; generation < kGenerations; ++generation) {
        const auto words = getList(bip39EnglishWords(), source);
        const std::string phrase = joinPhrase(words);

        EXPECT_EQ(words.size(), kSampleSize);
        EXPECT_EQ(std::set(words.begin(), words.end()).size(), kSampleSize) << phrase;
        EXPECT_EQ(std::ranges::count(phrase, ','), 11) << phrase;
        EXPECT_EQ(phrase.find(' '), std::string::npos) << phrase;
        EXPECT_GE(phrase.size(), 47u);
        EXPECT_LE(phrase.size(), 107u);
        for (std::size_t position = 0; position < words.size(); ++position) {
            const std::size_t index = indexOf(words[position]);
            if (index == kWordCount) {
                ADD_FAILURE() << words[position] << " is not in the list";
                return tally;
            }
            ++tally.timesDrawn[index];
            tally.positions[index].insert(position);
        }
        if (::testing::Test::HasFailure()) {
            return tally;
        }
    }
    return tally;
}

// Upper quantile of the chi-square distribution with `degrees` degrees of freedom at `z`
// standard deviations (Wilson-Hilferty; accurate to well under 1% at these sizes).
double chiSquareQuantile(double degrees, double z)
{
    const double a = 2.0 / (9.0 * degrees);
    return degrees * std::pow(1.0 - a + z * std::sqrt(a), 3);
}

TEST(Randomness, PhrasesFromTheSystemSourceAreUniformAndKeepThePositionRule)
{
    const Tally tally = drawPhrases();
    ASSERT_FALSE(HasFailure());

    // Word frequencies against 12 in 2048 per generation. The 12 words of one phrase are
    // distinct, which shrinks each count's variance by (2048 - 12) / (2048 - 1); dividing by
    // that factor makes the statistic chi-square with 2047 degrees of freedom. Bounds at
    // z = +-5 leave a false-failure rate of 2 x 2.9e-7 = 5.7e-7.
    const double expected = double(kGenerations) * kSampleSize / kWordCount;
    double statistic = 0;
    for (const std::size_t observed : tally.timesDrawn) {
        statistic += (observed - expected) * (observed - expected) / expected;
    }
    statistic /= double(kWordCount - kSampleSize) / double(kWordCount - 1);
    const double degrees = kWordCount - 1;
    EXPECT_GT(statistic, chiSquareQuantile(degrees, -5.0));
    EXPECT_LT(statistic, chiSquareQuantile(degrees, 5.0));

    // A word among the first twelve of the list can only stand at its own index: no chance.
    for (std::size_t index = 0; index < kSampleSize; ++index) {
        const auto& seenAt = tally.positions.at(index);
        EXPECT_EQ(seenAt, std::set<std::size_t>{index}) << bip39EnglishWords()[index];
    }

    // "zoo" is at a given position of one phrase with probability 1/2048, so it misses one of
    // the 12 positions in all generations with probability 12 x (1 - 1/2048)^50000 = 3e-10.
    EXPECT_EQ(tally.positions.at(kWordCount - 1).size(), kSampleSize);
}

} // namespace
} // namespace vantre

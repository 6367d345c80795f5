// SPDX-License-Identifier: GPL-3.0-or-later
#include "phrase/wordlist.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace vantre {
namespace {

// A sample of entries stands in for the whole list: a word lost or added between two of them
// shifts the later ones, so "arrive" would no longer be at 100.
TEST(WordList, HoldsThePublishedEntriesAtTheirIndexes)
{
    const auto words = bip39EnglishWords();
    // The length is part of the span's type, so a list of another size stops the build and index
    // 2047 below stays in range.
    static_assert(decltype(words)::extent == 2048);

    const struct {
        std::size_t index;
        std::string_view word;
    } cases[] = {
        {0, "abandon"},  {1, "ability"},   {2, "able"},     {3, "about"},    {4, "above"},
        {5, "absent"},   {6, "absorb"},    {7, "abstract"}, {8, "absurd"},   {9, "abuse"},
        {10, "access"},  {11, "accident"}, {12, "account"}, {100, "arrive"}, {2043, "youth"},
        {2044, "zebra"}, {2045, "zero"},   {2046, "zone"},  {2047, "zoo"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(words[c.index], c.word) << "at index " << c.index;
    }
}

TEST(WordList, IsSortedLowercaseAndDistinctInItsFirstFourLetters)
{
    const auto words = bip39EnglishWords();
    // Binary search by word needs this order; equal neighbours would pass here and are caught by
    // the prefix check below.
    EXPECT_TRUE(std::ranges::is_sorted(words));

    std::set<std::string_view> prefixes;
    for (const std::string_view word : words) {
        EXPECT_GE(word.size(), 3u) << word;
        EXPECT_LE(word.size(), 8u) << word;
        EXPECT_TRUE(std::ranges::all_of(word, [](char c) { return c >= 'a' && c <= 'z'; })) << word;
        // substr stops at the word's end, so "zoo" goes in whole; insert reports false for a
        // prefix already held.
        EXPECT_TRUE(prefixes.insert(word.substr(0, 4)).second)
            << "prefix of " << word << " repeats";
    }
}

} // namespace
} // namespace vantre

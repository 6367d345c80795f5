// SPDX-License-Identifier: GPL-3.0-or-later
#include "phrase/join.h"

#include <gtest/gtest.h>

#include <vector>

namespace vantre {
namespace {

// Runs joinPhrase() over a table of word lists and compares each result with the exact text
// expected.
TEST(JoinPhrase, PutsOneCommaBetweenNeighboursAndNothingAround)
{
    const struct {
        std::vector<std::string> words;
        std::string phrase;
    } cases[] = {
        {{}, ""},
        {{"zoo"}, "zoo"},
        {{"abandon", "zoo"}, "abandon,zoo"},
        {{"yellow", "you", "young", "youth", "zebra", "zero", "zone", "zoo", "write", "wrong",
          "yard", "year"},
         "yellow,you,young,youth,zebra,zero,zone,zoo,write,wrong,yard,year"},
    };
    // EXPECT_EQ does not stop the loop, so one failing row still lets the later ones run.
    for (const auto& c : cases) {
        EXPECT_EQ(joinPhrase(c.words), c.phrase);
    }
}

} // namespace
} // namespace vantre

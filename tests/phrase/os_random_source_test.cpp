// SPDX-License-Identifier: GPL-3.0-or-later
#include "phrase/os_random_source.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace vantre {
namespace {

TEST(OsRandomSource, FillsRequestsOfEverySize)
{
    OsRandomSource source;
    // Past 256 bytes getrandom may return short reads; 32 MiB exceeds what one call returns.
    for (const std::size_t size : {0u, 1u, 255u, 256u, 257u, 4200u, 1u << 20, 33u << 20}) {
        // Two fills of the same buffer that leave any 8-byte window unchanged would mean
        // bytes were skipped: the chance of a false alarm is about size / 2^64.
        std::vector<std::byte> first(size), second(size);
        source.fill(first);
        source.fill(second);
        for (std::size_t at = 0; at + 8 <= size; at += 8) {
            ASSERT_FALSE(
                std::equal(first.begin() + at, first.begin() + at + 8, second.begin() + at))
                << "size " << size << ", bytes at " << at;
        }
    }
}

} // namespace
} // namespace vantre

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a program hands back to the heap through operator delete, looked at before it goes: a
// test program that links freed_blocks.cpp has its operator delete replaced, and while a
// FreedBlocks lives every block given to it is searched for the watch's needles before it goes
// back to the C library. A block freed with a secret still in it is seen as such, whatever the
// allocator then does with it (no wiping free is needed or used).

#include <cstddef>
#include <string>
#include <vector>

namespace vantre::testing {

class FreedBlocks {
public:
    /// Watches, while it lives, for blocks freed with one of `needles` (any bytes) in them. The
    /// needles are best made beforehand: temporaries freed once this is made are looked at too.
    explicit FreedBlocks(const std::vector<std::string>& needles);
    ~FreedBlocks();
    FreedBlocks(const FreedBlocks&) = delete;
    FreedBlocks& operator=(const FreedBlocks&) = delete;

    /// How many blocks freed so far held `needles[index]`.
    [[nodiscard]] std::size_t holding(std::size_t index) const { return m_holding.at(index); }
    /// How many blocks were freed so far.
    [[nodiscard]] std::size_t freed() const { return m_freed; }

    /// Called by the replaced operator delete with each block and its size.
    void inspect(const void* block, std::size_t size) noexcept;

private:
    std::vector<std::string> m_needles;
    std::vector<std::size_t> m_holding;
    std::size_t m_freed = 0;
};

} // namespace vantre::testing

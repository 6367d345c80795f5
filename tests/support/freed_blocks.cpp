// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/freed_blocks.h"

#include <cstdlib>
#include <malloc.h>
#include <new>
#include <string_view>

namespace vantre::testing {
namespace {

FreedBlocks* watching = nullptr;

// The size of a block from malloc (which operator new uses), where delete is not told it.
std::size_t usableSize(void* block)
{
#if defined(_WIN32)
    return _msize(block);
#else
    return malloc_usable_size(block);
#endif
}

void release(void* block, std::size_t size) noexcept
{
    if (block == nullptr) {
        return;
    }
    if (watching != nullptr) {
        watching->inspect(block, size);
    }
    std::free(block);
}

} // namespace

FreedBlocks::FreedBlocks(const std::vector<std::string>& needles)
    : m_needles(needles)
    , m_holding(m_needles.size())
{
    watching = this;
}

FreedBlocks::~FreedBlocks()
{
    watching = nullptr;
}

void FreedBlocks::inspect(const void* block, std::size_t size) noexcept
{
    ++m_freed;
    const std::string_view bytes(static_cast<const char*>(block), size);
    for (std::size_t index = 0; index < m_needles.size(); ++index) {
        if (bytes.find(m_needles[index]) != std::string_view::npos) {
            ++m_holding[index];
        }
    }
}

} // namespace vantre::testing

// The program's own operator new and delete, on malloc and free as the standard library's are, so
// that blocks from either may meet the other; delete looks at each block first. The array and
// nothrow forms call these.
void* operator new(std::size_t size)
{
    if (void* block = std::malloc(size == 0 ? 1 : size)) {
        return block;
    }
    throw std::bad_alloc();
}

void operator delete(void* block) noexcept
{
    vantre::testing::release(block, block ? vantre::testing::usableSize(block) : 0);
}

void operator delete(void* block, std::size_t size) noexcept
{
    vantre::testing::release(block, size);
}

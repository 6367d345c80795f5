// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "phrase/random_source.h"

namespace vantre {

/// The operating system's cryptographically secure random source: getrandom() on Linux and
/// Android, arc4random_buf() on macOS and iOS, BCryptGenRandom() on Windows. There is no
/// fallback: when the system cannot deliver, fill() throws.
class OsRandomSource final : public RandomSource {
public:
    void fill(std::span<std::byte> bytes) override;
};

} // namespace vantre

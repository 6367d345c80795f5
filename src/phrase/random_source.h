// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <span>
#include <stdexcept>

namespace vantre {

/// Thrown when a random source cannot deliver the bytes asked of it.
class RandomSourceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A source of independent, uniformly distributed random bytes.
class RandomSource {
public:
    virtual ~RandomSource() = default;

    /// Fills every byte of `bytes`, or throws RandomSourceError.
    virtual void fill(std::span<std::byte> bytes) = 0;

protected:
    RandomSource() = default;
    RandomSource(const RandomSource&) = default;
    RandomSource& operator=(const RandomSource&) = default;
};

} // namespace vantre

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <span>
#include <string>

namespace vantre {

/// Overwrites `bytes` with zeros, a store the compiler keeps although nothing reads it after.
void wipe(std::span<std::byte> bytes) noexcept;

/// Overwrites the characters of `text` with zeros, in place; its size stays.
void wipe(std::string& text) noexcept;

} // namespace vantre

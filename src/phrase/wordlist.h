// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace vantre {

/// Number of words in the BIP-39 English list.
inline constexpr std::size_t kWordCount = 2048;

/// The BIP-39 English word list in its published (alphabetical) order, indexes [0, kWordCount).
/// The table is compiled into the program and lives for the whole run.
[[nodiscard]] std::span<const std::string_view, kWordCount> bip39EnglishWords() noexcept;

} // namespace vantre

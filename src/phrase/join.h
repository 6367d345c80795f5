// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace vantre {

/// What stands between two words of a phrase.
inline constexpr std::string_view kPhraseSeparator = ",";

/// The words in order with kPhraseSeparator between neighbours and nothing before or after.
[[nodiscard]] std::string joinPhrase(std::span<const std::string> words);

} // namespace vantre

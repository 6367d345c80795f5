// SPDX-License-Identifier: GPL-3.0-or-later
#include "phrase/join.h"

namespace vantre {

// Appends the words in one pass; an empty span gives an empty string.
std::string joinPhrase(std::span<const std::string> words)
{
    std::string phrase;
    for (std::size_t i = 0; i < words.size(); ++i) {
        // Skipped at index 0, so "a" alone stays "a".
        if (i > 0) {
            phrase += kPhraseSeparator;
        }
        phrase += words[i];
    }
    return phrase;
}

} // namespace vantre

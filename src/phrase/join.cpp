// SPDX-License-Identifier: GPL-3.0-or-later
#include "phrase/join.h"

namespace vantre {

std::string joinPhrase(std::span<const std::string> words)
{
    // Made at its full size at once: a string that grows frees the shorter copies it leaves,
    // each a piece of the phrase, unwiped.
    std::size_t size = words.empty() ? 0 : (words.size() - 1) * kPhraseSeparator.size();
    for (const std::string& word : words) {
        size += word.size();
    }
    std::string phrase;
    phrase.reserve(size);
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (i > 0) {
            phrase += kPhraseSeparator;
        }
        phrase += words[i];
    }
    return phrase;
}

} // namespace vantre

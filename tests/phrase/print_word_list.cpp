// SPDX-License-Identifier: GPL-3.0-or-later
// Prints the compiled word list one word per line, each ended by a line feed alone.

#include "phrase/wordlist.h"

#include <cstdio>

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#endif

int main()
{
#if defined(_WIN32)
    // Text mode would turn every line feed into a carriage return and a line feed.
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    for (const std::string_view word : vantre::bip39EnglishWords()) {
        std::fwrite(word.data(), 1, word.size(), stdout);
        std::fputc('\n', stdout);
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}

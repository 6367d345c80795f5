// Prints the compiled word list one word per line, each ended by a line feed.

#include "phrase/wordlist.h"

#include <cstdio>

int main()
{
    for (const std::string_view word : vantre::bip39EnglishWords()) {
        std::fwrite(word.data(), 1, word.size(), stdout);
        std::fputc('\n', stdout);
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Resident memory before and after many phrases drawn through the home page's state, and many
// copies through the copy action to the system clipboard. Needs a display for the clipboard.

#include "home/myhomepagestate.h"
#include "home/phrasecopier.h"

#include <QGuiApplication>

#include <cstdio>

namespace {

constexpr int kGenerations = 100'000;
constexpr int kCopies = 1'000;
// Done before the first reading, so that what comes in once is not counted as growth: the pages
// of the compiled word list, read as its words are first drawn, and the clipboard's connection.
constexpr int kWarmUpGenerations = 10'000;
constexpr int kWarmUpCopies = 100;

// Read without allocating, so that the reading itself never shows up as growth.
long residentKiB()
{
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (status == nullptr) {
        return -1;
    }
    long kib = -1;
    char line[256];
    while (std::fgets(line, sizeof line, status) != nullptr) {
        if (std::sscanf(line, "VmRSS: %ld kB", &kib) == 1) {
            break;
        }
    }
    std::fclose(status);
    return kib;
}

void generate(vantre::MyHomePageState& state, int times)
{
    for (int i = 0; i < times; ++i) {
        state._incrementCounter();
    }
}

// Every copy returns once the clipboard has the text; the events it brings are handled before
// the next, as between a user's taps.
void copy(vantre::PhraseCopier& copier, const QString& phrase, int times)
{
    for (int i = 0; i < times; ++i) {
        copier.copy(phrase);
        QCoreApplication::processEvents();
    }
}

void report(const char* what, int times, long before, long after)
{
    std::printf("%-12s %7d times: RSS %6ld KiB before, %6ld KiB after, growth %+ld KiB\n", what,
                times, before, after, after - before);
}

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);

    vantre::MyHomePageState state;
    generate(state, kWarmUpGenerations);
    const long beforeGenerating = residentKiB();
    generate(state, kGenerations);
    report("generations", kGenerations, beforeGenerating, residentKiB());

    vantre::PhraseCopier copier;
    copy(copier, state.phrase(), kWarmUpCopies);
    const long beforeCopying = residentKiB();
    copy(copier, state.phrase(), kCopies);
    report("copies", kCopies, beforeCopying, residentKiB());
    return 0;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Time to make one phrase on the system random source, next to the floor (reading the same
// random bytes and nothing else) and a naive baseline (std::random_device through
// std::uniform_int_distribution for every draw). Prints the ratios after the table.

#include "phrase/join.h"
#include "phrase/os_random_source.h"
#include "phrase/sampler.h"
#include "phrase/wordlist.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace vantre;

// Counts the bytes a generation asks of the system source, so the floor reads as many.
class CountingSource final : public RandomSource {
public:
    void fill(std::span<std::byte> bytes) override
    {
        m_bytes += bytes.size();
        m_system.fill(bytes);
    }
    [[nodiscard]] std::size_t bytes() const { return m_bytes; }

private:
    OsRandomSource m_system;
    std::size_t m_bytes = 0;
};

std::size_t bytesPerGeneration()
{
    constexpr int kGenerations = 10'000;
    CountingSource source;
    for (int i = 0; i < kGenerations; ++i) {
        benchmark::DoNotOptimize(getList(bip39EnglishWords(), source));
    }
    return (source.bytes() + kGenerations / 2) / kGenerations;
}

void phrase(benchmark::State& state)
{
    OsRandomSource source;
    for (auto _ : state) {
        benchmark::DoNotOptimize(joinPhrase(getList(bip39EnglishWords(), source)));
    }
}

void systemSourceFloor(benchmark::State& state)
{
    OsRandomSource source;
    std::vector<std::byte> bytes(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        source.fill(bytes);
        benchmark::DoNotOptimize(bytes.data());
    }
}

// `token` picks the device: "default" is what a naive program gets (libstdc++ takes the CPU's
// RDRAND instruction where it exists), "/dev/urandom" reads the kernel for every draw.
void naiveRandomDevice(benchmark::State& state, const char* token)
{
    std::random_device device(token);
    const auto words = bip39EnglishWords();
    for (auto _ : state) {
        const auto picked = sampleIndexes(words.size(), [&](std::size_t i) {
            return std::uniform_int_distribution<std::size_t>(0, i)(device);
        });
        std::vector<std::string> list;
        for (const std::size_t index : picked) {
            list.emplace_back(words[index]);
        }
        benchmark::DoNotOptimize(joinPhrase(list));
    }
}

// Keeps each benchmark's time per iteration for the ratios printed at the end.
class RatioReporter final : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
                m_microseconds[run.run_name.function_name] = run.GetAdjustedRealTime();
            }
        }
    }

    void printRatios() const
    {
        const auto timeOf = [this](const char* name) { return m_microseconds.at(name); };
        std::printf("\nphrase / systemSourceFloor = %.2f  (target <= 1.5)\n",
                    timeOf("phrase") / timeOf("systemSourceFloor"));
        for (const char* naive : {"naiveRandomDevice/default", "naiveRandomDevice/urandom"}) {
            std::printf("%-26s / phrase = %.0f  (target >= 100)\n", naive,
                        timeOf(naive) / timeOf("phrase"));
        }
    }

private:
    std::map<std::string, double> m_microseconds;
};

} // namespace

int main(int argc, char** argv)
{
    const auto floorBytes = static_cast<std::int64_t>(bytesPerGeneration());
    std::printf("bytes read from the system source per phrase: %lld\n",
                static_cast<long long>(floorBytes));

    // Medians of several repetitions, so that one noisy stretch of a shared machine does not
    // decide a ratio.
    const auto measure = [](benchmark::internal::Benchmark* benchmark) {
        benchmark->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);
    };
    measure(benchmark::RegisterBenchmark("phrase", phrase));
    measure(benchmark::RegisterBenchmark("systemSourceFloor", systemSourceFloor)->Arg(floorBytes));
    measure(
        benchmark::RegisterBenchmark("naiveRandomDevice/default", naiveRandomDevice, "default"));
    measure(benchmark::RegisterBenchmark("naiveRandomDevice/urandom", naiveRandomDevice,
                                         "/dev/urandom"));

    // Repetitions of the benchmarks take turns, so that a slow stretch of a shared machine
    // falls on all of them alike rather than on one side of a ratio.
    std::vector<char*> arguments(argv, argv + argc);
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    arguments.insert(arguments.begin() + 1, interleave.data());
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios();
    benchmark::Shutdown();
    return 0;
}

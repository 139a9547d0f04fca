// The benchmark program behind scripts/bench. Every benchmark runs in several repetitions whose
// order is shuffled across all benchmarks, so that the figures compared in one ratio were
// measured side by side under the same load; the table gives the medians (CPU time per
// iteration) and the ratios. Google Benchmark's own flags pass through (--benchmark_filter,
// --benchmark_repetitions, ...); --bench-dir=DIR names the directory for the generated files
// (default: a fresh one under the system's temporary directory, removed at the end).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "CompositionBench.h"
#include "DrawBench.h"
#include "FootageLifeBench.h"
#include "LargeTextureBench.h"
#include "PackBitsBench.h"
#include "ReportBench.h"
#include "Results.h"
#include "TextureBench.h"
#include "ThreadsBench.h"

namespace {

bool HasFlag(const std::vector<char*>& args, const char* prefix) {
    for (char* arg : args) {
        if (std::strncmp(arg, prefix, std::strlen(prefix)) == 0) {
            return true;
        }
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<char*> args(argv, argv + argc);
    std::filesystem::path dir;
    bool ownDir = true;
    for (auto it = args.begin() + 1; it != args.end();) {
        if (std::strncmp(*it, "--bench-dir=", 12) == 0) {
            dir = *it + 12;
            ownDir = false;
            it = args.erase(it);
        } else {
            ++it;
        }
    }
    static char repetitions[] = "--benchmark_repetitions=5";
    static char interleave[] = "--benchmark_enable_random_interleaving=true";
    if (!HasFlag(args, "--benchmark_repetitions")) {
        args.push_back(repetitions);
    }
    if (!HasFlag(args, "--benchmark_enable_random_interleaving")) {
        args.push_back(interleave);
    }
    int count = static_cast<int>(args.size());
    args.push_back(nullptr);
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) {
        return 2;
    }

    if (dir.empty()) {
        dir =
            std::filesystem::temp_directory_path() / ("karvos-bench-" + std::to_string(::getpid()));
    }
    std::filesystem::create_directories(dir);

    std::cerr << "preparing planes, textures and documents in " << dir.string() << "\n";
    const bool prepared =
        bench::RegisterPackBitsBenchmarks() && bench::RegisterTextureBenchmarks(dir) &&
        bench::RegisterDrawBenchmarks() && bench::RegisterFootageLifeBenchmarks(dir) &&
        bench::RegisterLargeTextureBenchmarks(dir) && bench::RegisterCompositionBenchmarks(dir) &&
        bench::RegisterThreadsBenchmarks() && bench::RegisterReportBenchmarks(dir);
    if (!prepared) {
        std::cerr << "the benchmarks could not be prepared\n";
        if (ownDir) {
            std::error_code ignored;
            std::filesystem::remove_all(dir, ignored);
        }
        return 1;
    }

    bench::Results results;
    bench::CollectingReporter reporter(&results, &std::cerr);
    benchmark::RunSpecifiedBenchmarks(&reporter);

    bench::Table table({"measure", "ours", "against", "ratio", "goal", ""});
    bench::ReportPackBits(results, &table);
    bench::ReportTexture(results, &table);
    bench::ReportDraw(results, &table);
    bench::ReportFootageLife(results, &table);
    bench::ReportLargeTexture(results, &table);
    bench::ReportThreads(results, &table);
    bench::ReportComposition(results, &table);
    bench::ReportReport(results, &table);
    std::cout << "\nMedians of the repetitions, CPU time (wall-clock where a section says so); "
                 "each ratio's figures were measured "
                 "side by side in this run.\n\n";
    table.Print(std::cout);

    benchmark::Shutdown();
    if (ownDir) {
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }
    return 0;
}

#include <benchmark/benchmark.h>

#include "base/digest.h"
#include "engine/services/files.h"

namespace PL {
namespace {

/// From a small atlas's description to a large atlas, given whole, as a file is when it is read whole.
void DigestOfAFile(benchmark::State& state) {
    const std::string bytes(static_cast<size_t>(state.range(0)), 'r');
    for ([[maybe_unused]] auto step : state) {
        benchmark::DoNotOptimize(Digest::Of(bytes));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(DigestOfAFile)->Arg(165)->Arg(16 << 10)->Arg(1 << 20);

/// A large atlas given a block at a time, as a file is when a library opens it or its lines are indexed.
void DigestOfAFileInBlocks(benchmark::State& state) {
    const std::string bytes(1 << 20, 'r');
    const size_t block = 1 << 14;
    for ([[maybe_unused]] auto step : state) {
        Digest digest;
        for (size_t at = 0; at < bytes.size(); at += block) {
            digest.Add(std::string_view(bytes).substr(at, block));
        }
        benchmark::DoNotOptimize(digest.Text());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(DigestOfAFileInBlocks);

/// What the start pays for its manifest: read, checked and parsed, and every size looked up on the disk.
void OpenThePackage(benchmark::State& state) {
    const std::string root = PackagedFiles().Root();
    for ([[maybe_unused]] auto step : state) {
        benchmark::DoNotOptimize(PackagedFiles::WithManifest(root));
    }
}
BENCHMARK(OpenThePackage)->Unit(benchmark::kMicrosecond);

/// Every shipped file read from the disk's cache and checked against its digest, as a run that shows everything would.
void CheckEveryShippedFile(benchmark::State& state) {
    const std::string root = PackagedFiles().Root();
    for ([[maybe_unused]] auto step : state) {
        const PackagedFiles files = PackagedFiles::WithManifest(root);
        for (const std::string& name : files.List("")) {
            files.Check(name);
        }
    }
}
BENCHMARK(CheckEveryShippedFile)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace PL

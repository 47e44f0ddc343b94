#include <benchmark/benchmark.h>

#include "engine/services/preference_store.h"
#include "sdk/journal.h"
#include "support/temp_folder.h"

namespace PL {
namespace {

/// A write that waits for the disk; with `folds`, as a won level pays, with the log folded into the file after it.
void StoreWrite(benchmark::State& state, bool folds) {
    const TempFolder folder;
    PreferenceStore store(folder / "prefs.db");
    int value = 0;
    for ([[maybe_unused]] auto step : state) {
        store.SetInt("game_total_level_index", ++value);
        if (folds) {
            store.FoldLogIn();
        }
    }
}
BENCHMARK_CAPTURE(StoreWrite, plain, false)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(StoreWrite, folded, true)->UseRealTime()->Unit(benchmark::kMicrosecond);

void JournalLine(benchmark::State& state) {
    const TempFolder folder;
    Journal journal(folder / "journal.jsonl");
    for ([[maybe_unused]] auto step : state) {
        journal.Write("analytics", "level_start", {{"position", "12"}, {"mode", "main"}, {"level_id", "0123456789"}});
    }
}
BENCHMARK(JournalLine)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace PL

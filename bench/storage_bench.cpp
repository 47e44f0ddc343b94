#include <benchmark/benchmark.h>

#include "engine/services/preference_store.h"
#include "sdk/journal.h"
#include "support/temp_folder.h"

namespace PL {
namespace {

void StoreWrite(benchmark::State& state) {
    const TempFolder folder;
    PreferenceStore store(folder / "prefs.db");
    int value = 0;
    for ([[maybe_unused]] auto step : state) {
        store.SetInt("game_total_level_index", ++value);
    }
}
BENCHMARK(StoreWrite)->UseRealTime()->Unit(benchmark::kMicrosecond);

/// As a won level pays: a write that waits for the disk, and the log folded into the file after it.
void StoreWriteAndFold(benchmark::State& state) {
    const TempFolder folder;
    PreferenceStore store(folder / "prefs.db");
    int value = 0;
    for ([[maybe_unused]] auto step : state) {
        store.SetInt("game_total_level_index", ++value);
        store.FoldLogIn();
    }
}
BENCHMARK(StoreWriteAndFold)->UseRealTime()->Unit(benchmark::kMicrosecond);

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

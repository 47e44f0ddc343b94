/*
 * Times services that the game calls while it runs: reading remote values, and reporting a
 * finished level through the analytics. The reads work on a test configuration, while the report
 * goes through the real installer and a journal in a temporary folder.
 */
#include <benchmark/benchmark.h>

#include "analytics/analytics_installer.h"
#include "api/economy/shop_data.h"
#include "core/analytics/tracking_catalogue.h"
#include "engine/engine.h"
#include "sdk/crash_reporter.h"
#include "sdk/journal.h"
#include "support/temp_folder.h"
#include "support/test_remote_config.h"

namespace PL {
namespace {

void ReadRemoteNumber(benchmark::State& state) {
    const TestRemoteConfig remote;
    for (auto _ : state) {
        benchmark::DoNotOptimize(remote[Keys::interstitialRestartCooldown]);
    }
}
BENCHMARK(ReadRemoteNumber);

void ReadRemoteRecord(benchmark::State& state) {
    const TestRemoteConfig remote;
    for (auto _ : state) {
        benchmark::DoNotOptimize(remote.GetValueOrShipped(Keys::shopData));
    }
}
BENCHMARK(ReadRemoteRecord);

/// The finish has the most parameters and goes to both services, each of which appends to the journal on disk.
void ReportLevelFinish(benchmark::State& state) {
    // Declared first and so destroyed last, after the journal whose file lies in it.
    const TempFolder folder;
    Engine engine;
    Journal journal(folder / "journal.jsonl");
    LocalCrashReporter crashReporter(journal);
    AnalyticsInstaller analytics(engine, journal, crashReporter);
    // Done before the loop, so the start of the tracker is not in the measured time.
    analytics.tracker.Initialize();
    const LevelIndex level{"0123456789abcdef", 120};
    for (auto _ : state) {
        TrackLevelFinish(analytics.tracker, level, 60, GameType::Default, 3);
    }
}
BENCHMARK(ReportLevelFinish)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace PL

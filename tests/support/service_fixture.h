#pragma once

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/random.h"
#include "base/scope.h"
#include "core/persistence/preferences.h"
#include "core/persistence/prefs_persistence.h"
#include "core/time/time_source.h"
#include "engine/services/device.h"
#include "engine/services/files.h"
#include "engine/services/settings.h"
#include "engine/services/strings.h"
#include "sdk/crash_reporter.h"
#include "sdk/journal.h"

namespace PL {

/// What services stand on, with nothing on disk: a clock that moves only when told, an empty store, the shipped
/// settings and texts, and a journal that can be read back.
struct TestServices {
    /// A store in memory, or on disk at `storePath`.
    explicit TestServices(const std::string& storePath = "")
        : store(storePath.empty() ? PreferenceStore() : PreferenceStore(storePath)) {}

    /// Runs frames, with the wall clock keeping step.
    void RunFor(double seconds) {
        for (int frames = RoundToInt(seconds * 60); frames > 0; --frames) {
            clock.Advance(TimeSpan::FromSeconds(1.0 / 60));
            scheduler.Step();
        }
    }

    /// Runs frames until the task is done, and gives its result.
    template <class T>
    T Await(Task<T> task, double limitSeconds = 60) {
        for (double waited = 0; task.IsPending() && waited < limitSeconds; waited += 1.0 / 60) {
            RunFor(1.0 / 60);
        }
        return task.IsDone() ? task.Result() : throw std::runtime_error("The task did not finish");
    }

    /// As the player's settings file would.
    void Configure(std::string_view json) { settings.Merge(json, "test settings"); }

    Scheduler scheduler;
    WallClock clock{DateTime::Of(2026, 6, 10, 7, 30), TimeZone::Fixed(TimeSpan::FromHours(2))};
    Random random{1};
    Device device;
    PackagedFiles files;
    Settings settings{files};
    Strings strings{files};
    PreferenceStore store;
    PlayerPrefsPersistence persistence{store, clock};
    Preferences preferences{persistence, clock, device.application.version};
    RealTimeSource timeSource{clock};
    Journal journal;
    LocalCrashReporter crashReporter{journal};
};

/// A test on `TestServices`. An error that the scheduler catches fails it, unless the test takes it with `TakeErrors`.
class ServiceFixture : public testing::Test, public TestServices {
protected:
    explicit ServiceFixture(const std::string& storePath = "") : TestServices(storePath) {}
    ~ServiceFixture() override { EXPECT_EQ(errors, std::vector<std::string>()); }

    std::vector<std::string> TakeErrors() { return std::exchange(errors, {}); }

private:
    std::vector<std::string> errors;
    Connection errorListener =
        scheduler.errorCaught.Connect([this](const std::exception_ptr& error) { errors.push_back(Describe(error)); });
};

}  // namespace PL

/*
 * Runs a headless game with its remote installer against a fake phone and a temporary data folder.
 * A test sets up the shim, calls Launch, then steps the frames through RunUntil, Await or
 * ComeBackAfter. The folder, the log and the shim outlive each run while the game is made anew,
 * and that is how values kept on disk meet a later run.
 */
#pragma once

#include <map>
#include <optional>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "api/device/native_shim.h"
#include "core/persistence/migration.h"
#include "core/persistence/prefs_persistence.h"
#include "core/time/pause_checker.h"
#include "core/time/time_source.h"
#include "engine/engine.h"
#include "remote/remote_installer.h"
#include "sdk/analytics_service.h"
#include "sdk/journal.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace PL {

/// A phone whose answers the test chooses.
struct FakeShim final : INativeShim {
    std::string ApplicationBuildNumber() const override { return "42"; }
    std::string DevicePlatform() const override { return "Phone"; }
    std::string OperatingSystem() const override { return "Android 34"; }
    int SdkVersion() const override { return 34; }
    std::string LocaleCurrentRegionCode() const override {
        return isBroken ? throw std::runtime_error("no region") : "ES";
    }
    std::string NetworkAcceptLanguages() const override { return languages; }
    std::string TimeZoneId() const override { return timeZone; }
    std::optional<std::string> VendorIdentifier() const override { return "vendor"; }
    std::optional<std::string> RawAndroidId() const override { return std::nullopt; }
    std::optional<std::string> DirectoryPath(Directory) const override { return directory; }
    bool CanOpenURL(std::string_view) const override { return false; }
    // When set, defaults replaces the content of whatever packaged file is asked for, since the
    // name is not looked at.
    std::string AssetsFileContent(std::string_view name) const override {
        return defaults ? *defaults : PackagedFiles().Read(name);
    }

    void AdvertisingIdentifierAsync(AdvertisingIdCallback callback) override {
        // A held callback is for the test to call later. Otherwise it runs on another thread, and
        // join makes it finish before this returns.
        if (holdsAnswer) {
            held = callback;
        } else {
            std::thread(callback, advertisingId).join();
        }
    }

    std::optional<std::string> advertisingId = "advert";
    std::string languages = "es-ES";
    std::string timeZone = "Europe/Madrid";
    std::optional<std::string> directory;
    std::optional<std::string> defaults;
    bool isBroken = false;
    bool holdsAnswer = false;
    AdvertisingIdCallback held;
};

/// The installer on a headless engine. Every `Launch` is a new run on the same data folder.
class RemoteFixture : public testing::Test {
protected:
    struct Game : Engine {
        Game(const EngineOptions& options, const std::string& settingsText, INativeShim& shim) : Engine(options) {
            settings.Merge(settingsText, "settings.json");
            device.system.model = "A/B 5 (x)";
            // The settings and the migration have to be ready before the installer is built, so
            // remote is an optional filled here last.
            migration.Run();
            remote.emplace(*this, pauseChecker, shim, analytics, migration);
        }

        Journal journal;
        LocalAnalyticsService analytics{scheduler, journal};
        PlayerPrefsPersistence persistence{store, clock};
        AppVersionMigration migration{persistence, device.application.version};
        RealTimeSource timeSource{clock};
        PauseChecker pauseChecker{scheduler, timeSource, pauseChanged, focusChanged};
        std::optional<RemoteInstaller> remote;
    };

    RemoteFixture() { shim.directory = folder.path; }

    RemoteInstaller& Launch(const std::string& settings = "{}") {
        if (game) {
            // Time goes on from where the last run left it. With the starting clock again, a wait
            // that spans two runs would be measured from 07:30.
            options.clock = game->clock;
        }
        game.reset();
        game.emplace(options, settings, shim);
        // The reference holds until the next Launch, which destroys this game.
        return *game->remote;
    }

    /// Real servers answer in real time, however fast the frames go.
    template <class F>
    void RunUntil(F isDone) {
        // A turn lasts at least a millisecond, so this gives up after 30 seconds or more. A
        // condition that already holds costs no frame.
        for (int frame = 0; !isDone(); ++frame) {
            game->scheduler.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            if (frame > 30'000) {
                throw std::logic_error("It never happened");
            }
        }
    }

    template <class T>
    T Await(Task<T> task) {
        RunUntil([&task] { return task.IsDone(); });
        return task.Result();
    }

    // The time passes while the game is away, and the frames after the return let the work it
    // starts run.
    void ComeBackAfter(double seconds) {
        game->SetFocus(false);
        game->SetPaused(true);
        game->Skip(seconds);
        game->SetPaused(false);
        game->SetFocus(true);
        game->scheduler.RunFor(0.2);
    }

    // folder comes before options, which reads its path, and game comes last so that it is
    // destroyed while the shim and the folder still exist.
    TempFolder folder;
    EngineOptions options{
        .dataDirectory = folder.path,
        .settingsFile = "",
        .clock = WallClock(DateTime::Of(2026, 6, 10, 7, 30), TimeZone::Fixed(TimeSpan::FromHours(-5)))};
    LogCapture log;
    FakeShim shim;
    std::optional<Game> game;
};

}  // namespace PL

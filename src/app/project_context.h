/*
 * Declares the container that owns the game's services, and with it their lifetimes: the order of
 * the declarations is the order of construction, and the reverse is the order of destruction.
 * Stored data and time come first, then the services that build on them, and the service menu's
 * initializer last. Moving a member above one that it uses would hand it an object that isn't
 * built yet.
 */
#pragma once

#include "ad_networks/ads_installer.h"
#include "analytics/analytics_installer.h"
#include "api/puzzle/hidden_content_service.h"
#include "api/puzzle/level_signals.h"
#include "app/consent/consent_installer.h"
#include "app/states/migrations.h"
#include "board/gameplay_settings.h"
#include "core/app_settings.h"
#include "core/asset_provider.h"
#include "core/performance/performance_service.h"
#include "core/performance/rendering_settings.h"
#include "core/persistence/game_stats.h"
#include "core/persistence/keeping.h"
#include "core/persistence/prefs_persistence.h"
#include "core/time/pause_checker.h"
#include "core/time/time_source.h"
#include "daily/game/daily_cooldown.h"
#include "daily/workshop/workshop_installer.h"
#include "device/audio_installer.h"
#include "device/notifications/push_installer.h"
#include "device/service_menu/service_menu_actions.h"
#include "device/service_menu/service_menu_installer.h"
#include "device/shim_linux.h"
#include "economy/skins_installer.h"
#include "rating_quest/rating_quest_installer.h"
#include "remote/remote_installer.h"
#include "remote/saves/remote_saves_installer.h"
#include "ui/storage_notices.h"

namespace PL {

/// The services that live for the whole run. Building it starts nothing; the boot state does.
struct ProjectContext {
    /// Throws SettingsError. `clearSettings` wipes the store and starts the game anew.
    ProjectContext(Engine& engine, Journal& journal, ICrashReporter& crashReporter,
                   std::function<void()> clearSettings = {});

    // These three are borrowed, so their owner must keep them alive until the context is gone.
    Engine& engine;
    Journal& journal;
    ICrashReporter& crashReporter;

    const AppSettings appSettings;
    PlayerPrefsPersistence persistence;
    Preferences preferences;
    AppVersionMigration appVersionMigration;
    UndoInitialCountMigration undoMigration;
    LevelsCompletedStatsMigration statsMigration;

    RealTimeSource timeSource;
    // Built by this initializer, not in the constructor's list, so it has to stay below the three
    // members that it names.
    const Keeping keeping{persistence, preferences, timeSource};
    PauseChecker pauseChecker;
    AssetProvider assetProvider;
    // Decided once from the settings. It also settles whether the service menu gets its gameplay
    // page.
    const bool drawsGameplayBundles;
    // A const unique_ptr can be neither copied nor moved, and so neither can the context. The
    // callbacks that captured `this` rely on that address staying the same.
    const std::unique_ptr<IGameplaySettingsProvider> gameplaySettings;
    PerformanceService performance;
    AndroidRenderingSettings rendering;
    // `ads` takes this one while it is being built, so it must be declared above it.
    GameContext gameContext;
    LevelSignals signals;
    HiddenContentService hiddenContent;

    ShimLinux shim;
    ServiceMenuInstaller serviceMenu;
    AnalyticsInstaller analytics;
    RemoteInstaller remote;
    RemoteSaves::RemoteSavesInstaller remoteSaves;
    AdsInstaller ads;
    AnalyticsSessionInstaller analyticsSession;
    AudioInstaller audio;
    PushInstaller pushes;
    StorageNotices storageNotices;
    SkinsInstaller skins;
    ReskinInstaller reskin;
    ConsentInstaller consent;
    DailyCooldownHelper dailyCooldown;
    WorkshopInstaller workshop;

    /// Reads the remote values as it is made, so it waits for the boot's configuration; the game scene makes it.
    std::optional<RatingQuestProjectInstaller> ratingQuest;
    RatingQuestProjectInstaller& InstallRatingQuest();
    // Stands above the initializer below, whose callback reads it to fill the utilities page. It
    // may be empty, as the constructor's default argument is.
    const std::function<void()> clearSettings;
    // Its callback reaches nearly all the members above, so it is built after them and destroyed
    // before them.
    ServiceMenuInitializer serviceMenuInitializer;

private:
    std::unique_ptr<ServiceMenuActions> CreateServiceMenu();
};

}  // namespace PL

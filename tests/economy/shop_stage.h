/*
 * Builds a complete shop on a stage for tests, joining the installers for skins, reskin, board,
 * popups and shop, with small doubles standing at the edges for ads, undo, sounds and menus. The
 * fields are constructed in the order they are declared and take references to earlier ones, so
 * that order is the order of start-up and can't be shuffled freely. Once they all exist, the
 * constructor starts the board and advances one step. Tests then open the shop, swipe and read
 * what the doubles have collected.
 */
#pragma once

#include "api/device/service_menu.h"
#include "api/puzzle/boosters.h"
#include "core/time/time_source.h"
#include "economy/shop_installer.h"
#include "economy/skins_installer.h"
#include "stage/canvas_utilities.h"
#include "support/board_stage.h"
#include "support/fake_ads_presenter.h"
#include "support/test_analytics.h"
#include "support/test_remote_config.h"
#include "ui/popup_installer.h"

namespace PL {

// Plays both the menu and its options panel, which is why the shop installer is given the same
// object twice. Added options are kept for a test to inspect, while info lines are dropped.
struct FakeServiceMenu final : IServiceMenu, IDebugOptionsPanel {
    bool IsMenuEnabled() const override { return isEnabled; }
    bool Handle(std::string_view) override { return false; }
    void AddOption(DebugOption option) override { options.push_back(std::move(option)); }
    void AddInfo(std::string, std::string, std::string) override {}
    bool IsInitialized() const override { return true; }

    bool isEnabled = false;
    std::vector<DebugOption> options;
};

// Undo takes nothing away, so count is the sum of what has been granted.
struct CountingUndo final : IUndoService {
    bool IsUndoAvailable() const override { return count > 0; }
    int UndoLeft() override { return count; }
    int UndoCountForAd() const override { return 0; }
    void Undo() override {}
    void AddAvailableCount(int added) override { count += added; }
    void MakeUndoOnLevelStart() override {}

    int count = 0;
};

// Only grants change count, and extra items are reported as unavailable however many were granted.
struct CountingExtraColumn final : IExtraColumnService {
    int ExtraItemsLeft() const override { return count; }
    int ExtraItemsCount() const override { return 0; }
    int ExtraMaxItemsCount() const override { return 0; }
    bool IsExtraItemsAvailable() const override { return false; }
    void AddItem() override {}
    void AddAvailableCount(int added) override { count += added; }

    int count = 0;
};

struct OneGift final : IGiftSettingsProvider {
    const GiftConfiguration* GetBoxSettings(std::string_view id) const override {
        // Points into this object, so the result is valid as long as the double lives and shows
        // later edits to gift. An id other than "box" gives null.
        return id == gift.id ? &gift : nullptr;
    }

    GiftConfiguration gift{.id = "box"};
};

/// The whole economy over the real board, with the shipped catalogue and art.
struct ShopStage : Stage {
    explicit ShopStage(EngineOptions options = {}) : Stage(std::move(options)) {
        board.Start();
        Step();
    }

    void OpenShop() {
        popups.manager.Create(UIPopup::Shop);
        // Lets the effects of creating the popup play out before the test goes on.
        RunFor(0.3);
    }

    // The sign of pixels gives the direction: on a display 1000 wide, -200 drags from 500 to 300.
    void Swipe(float pixels) {
        const Vec2 start = display.Size() * Vec2(0.5f, 0.3f);
        Press(start);
        MoveTo(start + Vec2(pixels, 0));
        Release();
        RunFor(0.4);
    }

    // Runs while the fields are still being constructed, so it may touch only those declared above
    // isPreloaded. The catalogue is configured before the inventory, which looks its ids up there.
    bool Preload() {
        skins.storage.Configure();
        skins.inventory.Configure();
        for (ISkinsProviderConfigurator* provider : skins.Providers()) {
            const Task<> configured = provider->Configure();
            // Waits for one provider to finish before the next begins. The task must outlive the
            // wait, hence the local.
            RunUntil([&] { return configured.IsDone(); });
        }
        return true;
    }

    PlayerPrefsPersistence persistence{store, clock};
    Preferences preferences{persistence, clock, device.application.version};
    RealTimeSource timeSource{clock};
    TestRemoteConfig remote;
    TestAnalytics analytics{*this};
    LocalCrashReporter crashReporter{analytics.journal};
    AssetProvider assetProvider{scheduler};
    PerformanceService performance{device, {}};
    AndroidRenderingSettings renderingSettings{performance, display};
    GameplaySettings gameplay = settings.Get<GameplaySettings>("gameplay");
    SkinsInstaller skins{*this, preferences, remote, assetProvider, gameplay};
    ReskinInstaller reskin{*this, remote, timeSource};
    // A field only so that the loading happens at this point, before the board that takes the skin
    // providers is constructed. Calling Preload from the constructor body would be too late for
    // that.
    const bool isPreloaded = Preload();

    GameFieldLayoutFactory layouts{gameplay.gameFieldLayouts, device, crashReporter};
    OneLevelController levels;
    LevelSignals levelSignals;
    HiddenContentService hiddenContent;
    BoardStage::MoveCounter moves;
    FakeSound sounds;
    FakeFeedback haptics;
    FakeRendering animations;
    BoardInstaller board{{*this,
                          gameplay,
                          layouts,
                          levels,
                          levels,
                          levelSignals,
                          hiddenContent,
                          skins.rings,
                          skins.sticks,
                          skins.backgrounds,
                          assetProvider,
                          preferences,
                          moves,
                          {sounds, haptics, animations},
                          renderingSettings,
                          performance}};

    FakeAdsPresenter ads;
    CountingUndo undo;
    CountingExtraColumn extraColumn;
    OneGift gifts;
    FakeServiceMenu menu;
    SafeAreaSource& safeArea = Screens().Add<SafeAreaSource>(canvas);
    Widget& popupsRoot = Popups().Add<Widget>({.anchor = Anchor::fill});
    PopupInstaller popups{popupsRoot, haptics, sounds};
    ShopInstaller shop{{*this,
                        {Screens(), safeArea, popups},
                        skins,
                        reskin.service,
                        board,
                        {persistence, preferences, timeSource},
                        remote,
                        assetProvider,
                        levels,
                        levelSignals,
                        undo,
                        extraColumn,
                        ads,
                        analytics.tracker,
                        {sounds, haptics, animations},
                        menu,
                        menu}};
    // The last field is destroyed first, so the popups go while the shop, the board and the
    // doubles that they use still exist. Keep it at the end.
    OwnedNode<Widget> popupsGoFirst{popupsRoot};
};

}  // namespace PL

#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "api/analytics/game_analytics.h"
#include "api/puzzle/hidden_content_service.h"
#include "api/puzzle/level_signals.h"
#include "api/puzzle/levels_controller.h"
#include "board/board_installer.h"
#include "core/asset_provider.h"
#include "core/performance/on_demand_rendering.h"
#include "core/performance/performance_service.h"
#include "core/performance/rendering_settings.h"
#include "core/persistence/preferences.h"
#include "core/persistence/prefs_persistence.h"
#include "puzzle/rules/level_file.h"
#include "sdk/crash_reporter.h"
#include "sdk/journal.h"
#include "support/fake_device_services.h"
#include "support/stage.h"

namespace PL {

/// Plays whatever level it is given.
struct OneLevelController final : ILevelsController, IGameTypeController {
    // One field decides both this and `TotalLevelIndex`: -1 means no tutorial, 0 or more is the
    // tutorial's index.
    bool IsTutorial() const override { return tutorialIndex >= 0; }
    GameType Type() const override { return type; }
    std::shared_ptr<ILevelModel> CurrentLevel() const override { return level; }
    LevelIndex CurrentLevelIndex() const override { return {}; }
    int TotalLevelIndex() const override { return tutorialIndex; }
    int LevelCompleteReward() const override { return 0; }
    // Makes a new model and raises the signal again, so a pointer taken from `CurrentLevel`
    // earlier still refers to the old model.
    void ReloadLevel() override { LoadLevel(); }
    // Only raises the signal; the level stays loaded and no next one follows.
    void CompleteLevel() override { levelCompleted.Raise(); }
    void FinishLevel() override {}
    void SaveLevelState() override {}
    void ResetLevelState() override {}
    void ChangeBoard(const std::function<void()>& change) override { change(); }
    void SkipTutorial() override {}
    void MoveLevelsBy(int) override {}
    void LoadLevelWithIndex(int) override {}
    GameType CurrentType() const override { return type; }
    ILevelsController& LevelsController() const override { return self; }

    void LoadLevel() override {
        // The model is in place before the signal goes out, so a listener that asks for
        // `CurrentLevel` gets the new one.
        level = std::make_shared<LevelModel>(state, !IsTutorial(), state.initialData.LargestCapacity());
        levelLoaded.Raise();
    }

    void SetGameType(GameType value) override {
        type = value;
        gameTypeChanged.Raise();
    }

    // Lets the const `LevelsController` return a mutable reference, which `*this` would not allow
    // there.
    ILevelsController& self = *this;
    // One empty column of four places, so that a load before `Load` has given any data still has a
    // column to work with.
    LevelState state{.initialData = {.columns = {{.maxItemsCount = 4}}}};
    std::shared_ptr<ILevelModel> level;
    GameType type = GameType::Default;
    int tutorialIndex = -1;
};

/// Hands out one shipped skin at once, until it is told of another.
template <class T>
struct OneSkinProvider final : ISkinProvider<T> {
    // Reads the skin while constructing, so the engine's files and assets must be ready by then.
    // The name "rings/balls_02" becomes "skins/rings/balls_02.json".
    OneSkinProvider(Engine& engine, const std::string& file)
        : skin(std::make_shared<const T>(T::Load(engine.assets, engine.files.Read("skins/" + file + ".json")))) {}

    Task<> Configure() override { co_return; }
    Task<std::shared_ptr<const T>> GetSettingsAsync() override { co_return skin; }

    void Select(T value) {
        // Puts a new object in place instead of altering the old one, so whoever still holds the
        // former skin sees it unchanged.
        skin = std::make_shared<const T>(std::move(value));
        // The signal belongs to a base that depends on `T`, so it is found only through `this->`.
        this->skinChanged.Raise(skin);
    }

    std::shared_ptr<const T> skin;
};

/// The real board on a headless stage, with the shipped settings and default skins.
struct BoardStage : Stage {
    struct MoveCounter final : IGameAnalytics {
        void IncrementMovesCount() override { ++moves; }
        void TrackLevelStart(bool) override {}
        void TrackLevelRestart() override {}
        void TrackLevelFinish() override {}
        void TrackRestartUse() override {}
        void TrackButtonUse(AnalyticsButton) override {}
        void TrackExtraStandUse(int, int) override {}
        void TrackHintUse(std::string_view) override {}

        int moves = 0;
    };

    BoardStage() {
        // The catalogue is filled before the board starts, so the skins are already listed when
        // the board first needs them.
        AddSkinsToCatalogue(assetProvider.catalogue, files, assets);
        board.Start();
        Step();
    }

    std::vector<LevelData> ShippedLevels(const std::string& file) const {
        std::vector<LevelData> all;
        std::ranges::transform(SplitLevelLines(files.Read(file)), std::back_inserter(all), DecodeLevelLine);
        return all;
    }

    void Load(LevelData data) {
        // Replaces the whole state, so nothing of the former level carries over but its
        // `initialData` is set anew.
        levels.state = {.initialData = std::move(data)};
        levels.LoadLevel();
        Step();
    }

    /// Takes one frame.
    void TapColumn(int index) {
        // A column without a screen point makes `value()` throw, which fails the test instead of
        // tapping elsewhere.
        const Vec2 point = board.gameView.ColumnScreenPoint(index).value();
        // Press and release are both queued before the step, so they arrive in the same frame.
        input.Post(PointerEvent{PointerPhase::Down, point});
        input.Post(PointerEvent{PointerPhase::Up, point});
        Step();
    }

    // Takes two frames, one for each tap, and does not wait for any animation to end.
    void Move(int from, int to) {
        TapColumn(from);
        TapColumn(to);
    }

    void Undo() const {
        // Goes straight to the model, which exists only after a `Load`. A selection is dropped
        // first, so that the undo does not run with a column still selected.
        levels.level->Deselect();
        levels.level->History().Undo();
    }

    // An index out of range throws.
    ColumnViewBase& View(int index) const { return *board.gameView.Columns().at(index); }

    // Members are initialised in the order written, and many take earlier ones by name, as
    // `preferences` takes `persistence`. Keep a member below those it uses.
    PlayerPrefsPersistence persistence{store, clock};
    Preferences preferences{persistence, clock, device.application.version};
    Journal journal;
    LocalCrashReporter crashReporter{journal};
    AssetProvider assetProvider{scheduler};
    PerformanceService performance{device, {}};
    AndroidRenderingSettings renderingSettings{performance, display};
    GameplaySettings gameplay = settings.Get<GameplaySettings>("gameplay");
    GameFieldLayoutFactory layouts{gameplay.gameFieldLayouts, device, crashReporter};
    OneLevelController levels;
    LevelSignals levelSignals;
    HiddenContentService hiddenContent;
    // The stage is a base and so complete before any member, which is why the skins can already
    // read through it.
    OneSkinProvider<RingsSkinSettings> ringSkins{*this, "rings/balls_02"};
    OneSkinProvider<StickSkinSettings> stickSkins{*this, "sticks/flask_01"};
    OneSkinProvider<BackgroundSkinSettings> backgroundSkins{*this, "backgrounds/background_01"};
    MoveCounter analytics;
    FakeSound sounds;
    FakeFeedback haptics;
    OnDemandRenderingService onDemandRendering{scheduler, display};
    // `levels` is passed twice because it fills two roles, the levels controller and the game type
    // controller.
    BoardInstaller board{{*this,
                          gameplay,
                          layouts,
                          levels,
                          levels,
                          levelSignals,
                          hiddenContent,
                          ringSkins,
                          stickSkins,
                          backgroundSkins,
                          assetProvider,
                          preferences,
                          analytics,
                          {sounds, haptics, onDemandRendering},
                          renderingSettings,
                          performance}};
};

}  // namespace PL

#pragma once

#include <functional>

#include <gtest/gtest.h>

#include "api/economy/rewards.h"
#include "api/puzzle/boosters.h"
#include "api/puzzle/level_signals.h"
#include "core/time/pause_checker.h"
#include "rating_quest/rating_constants.h"
#include "rating_quest/rating_quest_installer.h"
#include "sdk/crash_reporter.h"
#include "support/boards.h"
#include "support/fake_ads_presenter.h"
#include "support/fake_device_services.h"
#include "support/fake_levels_controller.h"
#include "support/stage.h"
#include "support/test_analytics.h"
#include "support/test_keeping.h"
#include "support/test_remote_config.h"
#include "ui/popup_installer.h"

namespace PL {

/// The main progression at a chosen place, with a level that may have moves to undo.
struct QuestLevels final : FakeLevelsController, IGameTypeController {
    std::shared_ptr<ILevelModel> CurrentLevel() const override { return level; }
    GameType Type() const override { return type; }
    GameType CurrentType() const override { return type; }
    ILevelsController& LevelsController() const override { return const_cast<QuestLevels&>(*this); }
    void SetGameType(GameType value) override {
        type = value;
        gameTypeChanged.Raise();
    }
    void Load(int position, bool resumed = false) {
        totalLevelIndex = position - 1;
        level = std::make_shared<LevelModel>(LevelState{.initialData = SketchLevel("AB BA -")}, false, 0);
        if (resumed) {
            level->History().Register({});
        }
        levelLoaded.Raise();
    }

    std::shared_ptr<LevelModel> level;
    GameType type = GameType::Default;
};

struct NoUndo final : IUndoService {
    bool IsUndoAvailable() const override { return false; }
    int UndoLeft() override { return 0; }
    int UndoCountForAd() const override { return 0; }
    void Undo() override {}
    void AddAvailableCount(int /*count*/) override {}
    void MakeUndoOnLevelStart() override {}
};

struct GiftLog final : IRewardService {
    void ApplyGiftReward(std::string_view giftId) override {
        gifts.emplace_back(giftId);
        if (paying) {
            paying();
        }
    }
    std::vector<std::string> gifts;
    /// What crediting a gift does beside the log, such as storing it.
    std::function<void()> paying;
};

/// The quest as the game wires it, on a stage, around a player whom the test plays. Start it with `Start`, and again
/// for a new run on the same store.
struct QuestGame {
    /// `options` may give the stage a data folder, whose store is then on disk.
    explicit QuestGame(EngineOptions options = {}) : stage(std::move(options)) {
        remote.Set(RatingQuestRemoteKeys::leaderboardSize, 20);
        remote.Set(RatingQuestRemoteKeys::leaderboardFirstShowLevel, 10);
        for (const UIPopup popup : {UIPopup::RatingQuestInfo, UIPopup::Restart, UIPopup::LeaderboardResults}) {
            popups.factory.BindSingle(popup,
                                      [popup](Node& root) -> UIPopupView& { return root.Add<UIPopupView>(popup); });
        }
    }

    /// A new run on the same store, as after the game was closed.
    void Start() {
        ui.reset();
        project.emplace(stage, kept.keeping, remote);
        ui.emplace(RatingQuestUIInstaller::Services{stage, *project, popups, levels, levels, undo, kept.keeping,
                                                    pauseChecker, analytics.tracker, gifts, signals, crashReporter, ads,
                                                    views.kit});
    }
    RatingQuestModel& Model() { return project->model; }
    bool IsActive() { return Model().IsActive().Value(); }
    int Points() { return Model().SelfInfo()->points; }
    void Win(int moves) {
        for (int i = 0; i < moves; ++i) {
            levels.itemsMovedOnLevel.Raise();
        }
        ui->rating.RequestFinishLevel();
        ui->rating.FinishLevel();
    }
    bool Shows(UIPopup popup) { return popups.manager.IsPopupActive(popup); }

    Stage stage;
    TestKeeping kept{stage};
    PauseChecker pauseChecker{stage.scheduler, kept.timeSource, stage.pauseChanged, stage.focusChanged};
    TestRemoteConfig remote;
    // The game around the quest, which the test plays: popups that are bare views, levels to load, no undo, ads
    // that answer as told, and a log of the gifts.
    FakeViews views;
    PopupInstaller popups{stage.Popups(), views.feedback, views.sound};
    QuestLevels levels;
    NoUndo undo;
    FakeAdsPresenter ads;
    GiftLog gifts;
    LevelSignals signals;
    // Where it reports.
    TestAnalytics analytics{stage};
    LocalCrashReporter crashReporter{analytics.journal};
    // The quest itself, made by `Start`.
    std::optional<RatingQuestProjectInstaller> project;
    std::optional<RatingQuestUIInstaller> ui;
};

}  // namespace PL

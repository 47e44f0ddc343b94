/*
 * Declares the installer that owns the game view and the objects it works with, together with the
 * records of services it is built from. The order of its fields matters: each is built after those
 * above it and destroyed before them.
 */
#pragma once

#include "api/rating_quest/rating_quest_model.h"
#include "core/persistence/keeping.h"
#include "rating_quest/view/rating_popups.h"
#include "screens/game/game_view_presenter.h"
#include "screens/game/level_complete_flow.h"
#include "screens/game/ui_game_view.h"
#include "screens/level_loaded_popups_manager.h"
#include "ui/ui_roots.h"
#include "ui/view_kit.h"

namespace PL {

// Declarations are enough for these, as they are used here only through references. UIRoots,
// Keeping and ViewKit are held by value and need their full headers.
class DailyCooldownHelper;
class IAdsPresenter;
class IDailyGoalsAnalytics;
class IDailyGoalsFinishViewsFactory;
class IDailyGoalsService;
class ILegalPages;
class INativeShim;
class IReskinService;
struct AdsInstaller;
struct BoardInstaller;
struct BoostersInstaller;
struct DailyGameInstaller;
struct Device;
struct LevelsInstaller;
struct PlayerContactInstaller;
struct ShopInstaller;
struct WorkshopInstaller;

/// The game screen and the popups of the game's flow, for the UI-scene context. It must be there before the first level
/// loads.
struct ScreensInstaller {
    /// The features that run beside the levels, and have a say in how one begins and ends.
    struct Events {
        const IRatingQuestModel& ratingQuest;
        IRatingService& rating;
        IRestartPopupService& restartPopup;
        ILeaderboardResultsService& leaderboardResults;
        const RatingQuestViewServices& ratingQuestViews;
        const IDailyGameHintService& dailyHints;
        IDailyGoalsService& dailyGoals;
        IDailyGoalsAnalytics& dailyGoalsAnalytics;
        IDailyGoalsFinishViewsFactory& dailyGoalsViews;
    };

    struct Services {
        UIRoots roots;
        LevelsInstaller& levels;
        BoardInstaller& board;
        BoostersInstaller& boosters;
        ShopInstaller& shop;
        const IReskinService& reskin;
        AdsInstaller& ads;
        IAdsPresenter& adsPresenter;
        PlayerContactInstaller& contact;
        SpecialModePopupProvider& specialModePopups;
        Keeping keeping;
        IGameAnalytics& analytics;
        IAnalyticsTracker& tracker;
        ICrashReporter& crashReporter;
        ViewKit view;
        IMusicService& music;
        ILegalPages& legalPages;
        const Device& device;
        const INativeShim& shim;
        DailyGameInstaller& daily;
        WorkshopInstaller& workshop;
        const DailyCooldownHelper& dailyCooldown;
        const AppSettings& appSettings;
        Events events;
    };

    // Keeps no reference to `outer` as a member, so the record may be a temporary; the services it
    // refers to have to live on.
    explicit ScreensInstaller(const Services& outer);

    // Stands above completeFlow, which is given it during construction.
    const RatingQuestSettings ratingQuestSettings;
    GameViewPresenter presenter;
    LevelCompleteFlow completeFlow;
    OwnedNode<UIGameView> gameView;
    LevelLoadedPopupsManager levelLoadedPopups;
    // Declared last and so destroyed first, while gameView, which two of the handlers reach
    // through `this`, still exists.
    Connections signalHandlers;
};

}  // namespace PL

#pragma once

#include <vector>

#include "core/persistence/keeping.h"
#include "economy/rewards/rating_quest_rewards.h"
#include "rating_quest/bots.h"
#include "rating_quest/extra_stars.h"
#include "rating_quest/hint_service.h"
#include "rating_quest/leaderboard_results.h"
#include "rating_quest/push_configurator.h"
#include "rating_quest/quest_services.h"
#include "rating_quest/rating_analytics.h"
#include "rating_quest/rating_debug.h"
#include "rating_quest/rating_quest_model.h"
#include "rating_quest/rating_service.h"
#include "rating_quest/stars_progress.h"
#include "rating_quest/view/rating_popups.h"
#include "ui/view_kit.h"

namespace PL {

class Engine;
class PackagedFiles;
class Settings;
class IAdsPresenter;
class IAnalyticsTracker;
class IRemoteConfigService;
class IRewardService;
class IUndoService;
class PauseChecker;
struct LevelSignals;
struct PopupInstaller;

/// The designers' settings of the quest, shipped in three files: its timings and gift table, the opponents, and the
/// star limits of every level by remote mode, which ship as a compact table.
struct RatingQuestAssets {
    struct Main {
        void MapJson(JsonFields& f) {
            f("starsAnimationDelay", model.starsAnimationDelay);
            f("rewards", rewards);
            f("analytics", analytics);
        }
        RatingQuestSettings model;
        RatingQuestRewardsProvider::Table rewards;
        RatingQuestAnalytics::Settings analytics;
    };
    struct StarLimits {
        std::vector<std::vector<StepsForLevelsToGetStars>> modes;
    };

    static RatingQuestAssets Load(const Settings& settings, const PackagedFiles& files);
    /// Reads only the members of the settings that `Load` reads, and throws as it would for one that does not fit. The
    /// star limits are shipped as the build packed them, and no settings file can change them.
    static void CheckSettings(const Settings& settings);

    Main main;
    RatingQuestBotsSettings bots;
    StarLimits starLimits;
};

/// The quest's state for the whole run. It reads the remote values, so the game makes it once they are configured,
/// before the first level loads.
struct RatingQuestProjectInstaller {
    RatingQuestProjectInstaller(Engine& engine, const Keeping& keeping, IRemoteConfigService& remote);

    const RatingQuestAssets assets;
    RatingQuestModel model;
    LeaderboardPushConfigurator pushes;
    LeaderboardProgressBarModel progressBar;
    const RatingQuestRewardsProvider rewardsTable;
};

/// The quest's services beside the screens, and what its views are made from. It must be built before the screens, the
/// level-start popups and the game view, so that the quest is decided before they read it on each level load.
struct RatingQuestUIInstaller {
    struct Services {
        Engine& engine;
        RatingQuestProjectInstaller& project;
        PopupInstaller& popups;
        ILevelsController& levels;
        IGameTypeController& gameTypes;
        IUndoService& undo;
        Keeping keeping;
        PauseChecker& pauseChecker;
        IAnalyticsTracker& tracker;
        IRewardService& rewards;
        LevelSignals& signals;
        ICrashReporter& crashReporter;
        IAdsPresenter& ads;
        ViewKit view;
    };

    explicit RatingQuestUIInstaller(const Services& services);

    RatingQuestAnalytics analytics;
    RatingQuestHintService hints;
    QuestModelFactory factory;
    ProgressBarStepsCounter counter;
    RatingQuestProgressBarService progressBar;
    LeaderboardResultsService results;
    PlayerManagementService players;
    QuestManagementService management;
    QuestEventService events;
    QuestActivationService activation;
    RatingService rating;
    StarsForRewardService starsForReward;
    RestartPopupService restartPopup;
    RatingQuestDebugger debugger;
    const RatingQuestViewServices views;
    Connections signalHandlers;
};

}  // namespace PL

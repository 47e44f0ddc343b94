#pragma once

#include "core/persistence/keeping.h"
#include "daily/goals/daily_goals_analytics.h"
#include "daily/goals/daily_goals_gift_source.h"
#include "daily/goals/goals_tracker.h"
#include "daily/goals/view/daily_goals_finish_views.h"
#include "ui/view_kit.h"

namespace PL {

class Engine;
class IAnalyticsTracker;
class IOnDemandRendering;
struct LevelSignals;
struct ShopInstaller;

/// The day's goals with their gift and the panel of the finish screens, for the UI-scene context. They start following
/// the levels as soon as it is built.
struct DailyGoalsInstaller {
    struct Services {
        Engine& engine;
        Keeping keeping;
        IAnalyticsTracker& tracker;
        ILevelsController& levels;
        IUndoService& undo;
        IExtraColumnService& extraColumn;
        /// May be null.
        const ILeaderboardProgressBarModel* starsBar;
        ShopInstaller& shop;
        UIPopupManager& popups;
        LevelSignals& signals;
        ViewKit view;
    };

    explicit DailyGoalsInstaller(const Services& outer);

    const DailyGoalSettings settings;
    GoalsSource source;
    DailyGoalsPersistentState persistentState;
    GoalsProvider provider;
    DailyGoalsAnalytics analytics;
    DailyGoalsService service;
    DailyGoalsDebug debug;
    GameActionConverter converter;
    GoalsTracker tracker;
    DailyGoalsGiftSource giftSource;
    FinishScreenGiftsDistributor distributor{giftSource};
    DailyGoalsFinishViewsFactory views;
    DailyGoalsActivator activator;
    Connections debugSignals;
};

}  // namespace PL

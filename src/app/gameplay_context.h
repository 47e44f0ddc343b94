#pragma once

#include "ad_networks/game_ads_controller.h"
#include "analytics/game_analytics.h"
#include "base/event.h"
#include "board/board_installer.h"
#include "core/performance/fps_counter.h"
#include "core/performance/on_demand_rendering.h"
#include "core/persistence/game_stats.h"
#include "device/notifications/push_scheduler.h"
#include "puzzle/levels_installer.h"
#include "rating_quest/rating_quest_installer.h"
#include "ui/view_kit.h"

namespace PL {

struct ProjectContext;

/// The levels and the board, which waits to be started until the UI context is there.
struct GameplayContext {
    explicit GameplayContext(ProjectContext& project);

    ProjectContext& project;
    /// Made here, as it must wait for the boot's remote values, and live on in the project context.
    RatingQuestProjectInstaller& ratingQuest;

    GameStats gameStats;
    OnDemandRenderingService onDemandRendering;
    const ViewKit view;
    DebugFpsCounter fpsCounter;
    GameFieldLayoutFactory layoutFactory;
    LevelsInstaller levels;
    ApplovinAdsController::GameLink adsLink;
    GameAnalytics analytics;
    BoardInstaller board;
    BasicPushScheduler pushScheduler;
    /// A won level is what a player would least like to lose with the store's log, or miss in a copy of its file.
    Connection winFolding;
};

}  // namespace PL

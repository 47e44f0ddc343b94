#pragma once

#include <memory>

#include "api/device/service_menu.h"
#include "api/economy/rewards.h"
#include "api/rating_quest/rating_quest_model.h"
#include "api/rating_quest/rating_services.h"

namespace PL {

/// The features that the game calls but does not have yet, each in its resting state: no quest and a locked
/// service menu.
struct InactiveFeatures {
    InactiveFeatures();

    const std::unique_ptr<IServiceMenu> serviceMenu;
    const std::unique_ptr<IDebugOptionsPanel> debugOptions;
    const std::unique_ptr<IRatingService> rating;
    const std::unique_ptr<IRestartPopupService> restartPopup;
    const std::unique_ptr<ILeaderboardResultsService> leaderboardResults;
};

}  // namespace PL

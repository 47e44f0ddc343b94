/*
 * Asks the popup providers in turn each time a level loads, and stops at the first that shows
 * something.
 */
#include "screens/level_loaded_popups_manager.h"

#include "api/puzzle/levels_controller.h"
#include "api/rating_quest/rating_services.h"
#include "device/rate_us.h"
#include "economy/shop/shop_side_services.h"
#include "puzzle/services/special_mode_popup_provider.h"

namespace PL {

LevelLoadedPopupsManager::LevelLoadedPopupsManager(const ILevelsController& levels, const Providers& providers)
    : providers(providers), levelLoaded(levels.levelLoaded.Connect([this] { ShowOnLevelPopupsOnLevelStart(); })) {}

void LevelLoadedPopupsManager::ShowOnLevelPopupsOnLevelStart() const {
    // The || operators stop at the first true, so their order is the priority and the providers
    // further on are not called.
    const bool isTaken = providers.specialMode.TryToShowPopup() || providers.rating.TryToShowInfoPopup() ||
                         providers.leaderboardResults.TryToShowResultsPopupOnAppStart() ||
                         providers.shopReminder.TryToShowReminderPopup();
    // Comes last, so its own result is not needed.
    if (!isTaken) {
        providers.rateUs.TryToShowRateUsPopup();
    }
}

}  // namespace PL

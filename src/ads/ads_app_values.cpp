/*
 * Reads progress from the preferences, and the level position from a registered controller.
 */
#include "ads/ads_app_values.h"

#include "api/puzzle/levels_controller.h"
#include "core/persistence/preferences.h"

namespace PL {

int AdsAppValues::TotalLevelIndex() const {
    return preferences.TotalLevelIndex();
}

int AdsAppValues::PositionOnDefaultLevel() const {
    // Without a controller, 4 completed levels give 5.
    return levelsController ? levelsController->PositionOnLevelLoaded() : TotalLevelIndex() + 1;
}

}  // namespace PL

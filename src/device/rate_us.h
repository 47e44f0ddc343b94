#pragma once

#include <vector>

#include "api/device/rate_us_service.h"
#include "base/scope.h"

namespace PL {

class ILevelsController;
class IPreferences;
class IRemoteConfigValues;
class IReviewManager;
class UIPopupManager;

/// Any rating, even a single star, marks the player as one who has rated.
class RateUsService final : public IRateUsService {
public:
    RateUsService(Scheduler& scheduler, IPreferences& preferences, IReviewManager& reviewManager)
        : preferences(preferences), reviewManager(reviewManager), scope(scheduler) {}

    bool IsUserRatedApp() const override;
    void ShowNativePopup(std::function<void()> callback) override;
    void SetUserRating(int rating) override;

private:
    Task<> RunReviewFlow(std::function<void()> callback);

    IPreferences& preferences;
    IReviewManager& reviewManager;
    Scope scope;
};

/// Asks for a rating after the levels that remote configuration lists: once for each, and never after a rating.
class RateUsPopupProvider {
public:
    RateUsPopupProvider(IPreferences& preferences, const IRemoteConfigValues& remoteConfig,
                        const ILevelsController& levelsController, UIPopupManager& popupManager);

    /// For when a level has loaded. True if the popup was opened.
    bool TryToShowRateUsPopup();

private:
    IPreferences& preferences;
    const IRemoteConfigValues& remoteConfig;
    const ILevelsController& levelsController;
    UIPopupManager& popupManager;
    std::vector<int> rateUsShowedLevels;
};

}  // namespace PL

/*
 * Decides when to ask for a rating, runs the native review flow, and remembers that the player has
 * rated. The two classes meet in the preferences: the flag stored by SetUserRating later makes
 * TryToShowRateUsPopup refuse. The levels already asked about are read once, at construction, and
 * written back whole after each addition.
 */
#include "device/rate_us.h"

#include <algorithm>
#include <utility>

#include "api/puzzle/levels_controller.h"
#include "core/dev_log.h"
#include "core/persistence/preferences.h"
#include "remote/keys.h"
#include "sdk/review_manager.h"
#include "ui/popup_manager.h"

namespace PL {
namespace {

// Text that can't be parsed is logged and counts as an empty list, so a damaged record doesn't
// stop the provider from being built.
std::vector<int> ParseLevels(const std::string& json) {
    try {
        return json.empty() ? std::vector<int>() : FromJson<std::vector<int>>(json);
    } catch (const JsonError& error) {
        DevLog::LogException(error);
        return {};
    }
}

bool Contains(const std::vector<int>& levels, int level) {
    return std::ranges::find(levels, level) != levels.end();
}

}  // namespace

bool RateUsService::IsUserRatedApp() const {
    return preferences.IsUserRatedApp();
}

void RateUsService::ShowNativePopup(std::function<void()> callback) {
    scope.Run(RunReviewFlow(std::move(callback)));
}

void RateUsService::SetUserRating(int rating) {
    // The flag is stored before the signal is raised, so a listener that calls IsUserRatedApp
    // already gets true. The rating's value goes only to the listeners.
    preferences.SetIsUserRatedApp(true);
    userRatedApp.Raise(rating);
}

// The callback is taken by value so that it lives in the coroutine across both waits. It is called
// after a reported error code as well as after success, so a caller can use it to carry on in
// either case.
Task<> RateUsService::RunReviewFlow(std::function<void()> callback) {
    const ReviewInfo info = co_await reviewManager.RequestReviewFlow();
    ReviewErrorCode error = info.error;
    if (error == ReviewErrorCode::NoError) {
        error = co_await reviewManager.LaunchReviewFlow(info);
    }
    if (error != ReviewErrorCode::NoError) {
        DevLog::Error(EnumName(error));
    }
    if (callback) {
        callback();
    }
}

RateUsPopupProvider::RateUsPopupProvider(IPreferences& preferences, const IRemoteConfigValues& remoteConfig,
                                         const ILevelsController& levelsController, UIPopupManager& popupManager)
    : preferences(preferences),
      remoteConfig(remoteConfig),
      levelsController(levelsController),
      popupManager(popupManager),
      rateUsShowedLevels(ParseLevels(preferences.RateUsShowedLevelsJson())) {}

bool RateUsPopupProvider::TryToShowRateUsPopup() {
    if (preferences.IsUserRatedApp()) {
        return false;
    }
    const auto listed = remoteConfig.GetValue(Keys::levelsToShowRateUs).value_or(std::vector<int>());
    // The level looked up is the one before the current: at position 11, level 10 must be in the
    // remote list and not yet in the shown one.
    const int finishedLevel = levelsController.CurrentLevelIndex().position - 1;
    if (!Contains(listed, finishedLevel) || Contains(rateUsShowedLevels, finishedLevel)) {
        return false;
    }
    rateUsShowedLevels.push_back(finishedLevel);
    preferences.SetRateUsShowedLevelsJson(ToJson(rateUsShowedLevels));
    popupManager.Create(UIPopup::RateUs);
    return true;
}

}  // namespace PL

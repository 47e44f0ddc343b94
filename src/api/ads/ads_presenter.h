#pragma once

#include <string>

#include "api/ads/ad_result.h"
#include "base/task.h"

namespace PL {

/// Where in the game an ad is asked for.
namespace AdPlacements {
inline constexpr const char* restartLevel = "restart_use";
inline constexpr const char* continueLevel = "level_finish";
inline constexpr const char* addUndoSteps = "undo_add";
inline constexpr const char* addItemSteps = "extra_stand_add";
inline constexpr const char* freeCoins = "free_coins";
inline constexpr const char* levelExit = "level_exit";
inline constexpr const char* shopContentTap = "shop_content_tap";
inline constexpr const char* gameplayBottom = "gameplay_bottom";
inline constexpr const char* loseAddMoves = "lose_add_moves";
inline constexpr const char* extraDaily = "daily_event_play_now";
inline constexpr const char* starsAddButton = "stars_add";
inline constexpr const char* finishStateStars = "extra_stars_tap";
inline constexpr const char* restartPopup = "restart_level_finish";
}  // namespace AdPlacements

/// The advertising operations that screens and boosters call. Every request is answered exactly once, perhaps inside
/// the call, and perhaps after its caller has gone: a caller that may die first awaits the forms below.
class IAdsPresenter {
public:
    virtual ~IAdsPresenter() = default;

    virtual void ShowBanner(const std::string& placement) = 0;
    virtual void HideBanner() = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual void ShowInterstitial(const std::string& placement, AdCallback adCallback) = 0;
    virtual bool IsRewardedAdReady() const = 0;
    /// Shows a spinner while the ad loads and a popup when it fails.
    virtual void LoadAndShowRewardedAd(const std::string& placement, AdCallback adCallback) = 0;
};

/// The waiter resumes inside the request's callback.
Task<AdCallbackResult> LoadAndShowRewardedAdAsync(IAdsPresenter& adsPresenter, std::string placement);
Task<AdCallbackResult> ShowInterstitialAsync(IAdsPresenter& adsPresenter, std::string placement);

}  // namespace PL

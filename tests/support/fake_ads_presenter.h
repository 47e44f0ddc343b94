/*
 * Notes the placements asked for and, through `Begin`, answers a request at once or holds it until
 * `Answer`. Interstitial and rewarded ads share one open slot, so a waiting request of either kind
 * makes the other busy.
 */
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "api/ads/ads_presenter.h"

namespace PL {

/// Answers every request at once with `result`. Without one, a request stays open until the test calls `Answer`, and
/// further requests are refused as busy.
class FakeAdsPresenter final : public IAdsPresenter {
public:
    void ShowBanner(const std::string& placement) override { banner = placement; }
    void HideBanner() override { banner.reset(); }
    // Only reported to the caller; a request made while this is false is still handled.
    bool IsInterstitialReady() const override { return ready; }
    bool IsRewardedAdReady() const override { return ready; }

    void ShowInterstitial(const std::string& placement, AdCallback adCallback) override {
        // Noted before the outcome is known, so refused requests are listed too.
        interstitials.push_back(placement);
        Begin(std::move(adCallback));
    }

    void LoadAndShowRewardedAd(const std::string& placement, AdCallback adCallback) override {
        rewarded.push_back(placement);
        Begin(std::move(adCallback));
    }

    bool IsWaiting() const { return static_cast<bool>(pending); }
    // Needs an open request. The slot is emptied before the callback runs, so the callback can ask
    // for another ad.
    void Answer(const AdCallbackResult& answer) { std::exchange(pending, nullptr)(answer); }

    std::optional<AdCallbackResult> result = AdCallbackResult::Completed();
    bool ready = true;
    std::vector<std::string> interstitials;  ///< The placements asked for.
    std::vector<std::string> rewarded;
    std::optional<std::string> banner;

private:
    void Begin(AdCallback callback) {
        if (!callback) {
            // An empty callback would make `IsWaiting` deny a request that is open.
            callback = [](const AdCallbackResult&) {};
        }
        if (pending) {
            callback(AdCallbackResult::Busy());
        } else if (result) {
            callback(*result);
        } else {
            pending = std::move(callback);
        }
    }

    AdCallback pending;
};

}  // namespace PL

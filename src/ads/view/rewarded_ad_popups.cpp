/*
 * Keeps at most one loading spinner for rewarded requests, and shows failures in a popup whose
 * text is set before it appears.
 */
#include "ads/view/rewarded_ad_popups.h"

namespace PL {

void RewardedAdPopups::SetLoading(bool isLoading) {
    // The member is emptied before `Hide`, so `IsLoading` already answers false while the old
    // spinner closes.
    if (const auto spinner = std::exchange(rewardLoaderHudView, {})) {
        spinner->Hide();
    }
    if (isLoading) {
        rewardLoaderHudView = hudViewFactory();
        rewardLoaderHudView->Show();
    }
}

void RewardedAdPopups::ShowError(std::string_view textKey) {
    auto* popup = popupManager.Create<UIAdsFailureView>(UIPopup::RewardError, /*show=*/false);
    popup->Configure(popup->Localize(textKey));
    popup->Show();
}

}  // namespace PL

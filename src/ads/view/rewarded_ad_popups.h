#pragma once

#include "ads/ads_presenter.h"
#include "ui/general_popups.h"
#include "ui/popup_manager.h"

namespace PL {

/// The spinner and the failure popup of rewarded requests, made anew each time.
class RewardedAdPopups final : public IRewardedAdPopups {
public:
    RewardedAdPopups(UIPopupManager& popupManager, UIAdsHudView::Factory hudViewFactory)
        : popupManager(popupManager), hudViewFactory(std::move(hudViewFactory)) {}

    void SetLoading(bool isLoading) override;
    bool IsLoading() const override { return rewardLoaderHudView && rewardLoaderHudView->IsVisible(); }
    void ShowError(std::string_view textKey) override;

private:
    UIPopupManager& popupManager;
    UIAdsHudView::Factory hudViewFactory;
    Handle<UIAdsHudView> rewardLoaderHudView;
};

}  // namespace PL

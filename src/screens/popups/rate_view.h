#pragma once

#include <vector>

#include "ui/popup_view.h"

namespace PL {

class IAnalyticsTracker;
class ILevelsController;
class IRateUsService;
class TextInput;
class UISpriteOverrider;

/// Asks for one to five stars. A happy player goes on to the store's review, any other to a page for feedback, and
/// both end on a page of thanks.
class UIRateView final : public UIPopupView {
public:
    UIRateView(Node& parent, IRateUsService& rateUs, IAnalyticsTracker& tracker, const ILevelsController& levels);

    using UIPopupView::Show;
    void Show() override;
    /// `index` counts from 0.
    void OnStarButtonClick(int index);

    float delayToSwitchView = 0.7f;

private:
    Widget& AddRatePage();
    Widget& AddFeedbackPage();
    Widget& AddThanksPage();
    void LightStars(int count);
    void ProcessRating(int rating);
    void SendFeedback();
    void ShowPage(const Widget& page);

    IRateUsService& rateUs;
    IAnalyticsTracker& tracker;
    const ILevelsController& levels;
    std::vector<UISpriteOverrider*> starButtons;
    TextInput* feedbackInputField = nullptr;
    Widget& rateUsView;
    Widget& feedbackView;
    Widget& thanksView;
};

}  // namespace PL

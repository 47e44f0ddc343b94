#pragma once

#include "ui/popup_view.h"

namespace PL {

class Button;
class DailyGameAnalyticsTracker;
class IFeedbackService;
class ISoundService;

/// Explains the extra-hard run before its first level: the boards are hard, and every run repairs a car.
class UIDailyGameGuidePopup final : public UIPopupView {
public:
    struct Services {
        ISoundService& sound;
        IFeedbackService& feedback;
        const DailyGameAnalyticsTracker& analytics;
    };

    UIDailyGameGuidePopup(Node& parent, const Services& services);

    using UIPopupView::Show;
    void Show() override;

    /// Real seconds before the continue button takes a tap.
    float intractableDelay = 0.5f;

private:
    void OnContinue();

    const Services services;
    Button& continueButton;
    Widget& steps;
    Tween entrance;
};

}  // namespace PL

#pragma once

#include "engine/canvas/widget.h"

namespace PL {

class GiftSettingsProvider;
class GiftWidget;
class IFeedbackService;
class ISoundService;
class TapToContinueButton;
struct RewardByPlace;

/// The gift of a paid place, opened inside the results: the box springs open at once, and the next tap sends what it
/// held to the counters. A gift that the settings lack shows no box, and is the player's all the same.
class GiftRewardView final : public Widget {
public:
    struct Services {
        const GiftSettingsProvider& gifts;
        ISoundService& sound;
        IFeedbackService& feedback;
    };

    GiftRewardView(Node& parent, const Props& props, const Services& services);

    void ShowReward(const RewardByPlace& reward);
    void Hide();
    bool IsShowRewardNow() const { return isShowRewardNow; }
    const GiftWidget* CurrentGift() const { return currentGift.Get(); }

    float pauseToActivateTapButton = 1.5f;
    float fadeDuration = 0.3f;
    Event<> onOpenGift;
    Event<> onClaimReward;

private:
    void OpenGift(const RewardByPlace& reward);
    void Claim();

    const Services services;
    Widget& dummy;
    Widget& rewardsDummy;
    TapToContinueButton& tapToContinueButton;
    Handle<GiftWidget> currentGift;
    bool isShowRewardNow = false;
};

}  // namespace PL

/*
 * Opens a gift box at once and turns the next tap into a claim. ShowReward builds the box from the
 * gift settings, Claim hides it and tells listeners through onClaimReward, and Hide clears the
 * view for the next reward. The view counts as showing from ShowReward until Hide, not just until
 * the claim.
 */
#include "rating_quest/view/gift_reward_view.h"

#include "api/device/feedback_service.h"
#include "api/device/sound_service.h"
#include "economy/gifts/gift_animation.h"
#include "economy/gifts/gift_settings.h"
#include "economy/rewards/rating_quest_rewards.h"
#include "economy/view/tap_to_continue_button.h"

namespace PL {

GiftRewardView::GiftRewardView(Node& parent, const Props& props, const Services& services)
    : Widget(parent, props),
      services(services),
      dummy(Add<Widget>({.anchor = Anchor::fill})),
      rewardsDummy(dummy.Add<Widget>()),
      tapToContinueButton(Add<TapToContinueButton>("gift.continue")) {
    dummy.SetActive(false);
    Listen(tapToContinueButton.buttonClicked, [this] { Claim(); });
}

void GiftRewardView::ShowReward(const RewardByPlace& reward) {
    tapToContinueButton.Show(pauseToActivateTapButton);
    dummy.SetActive(true);
    dummy.opacity = 0;
    dummy.FadeTo(1, fadeDuration);
    isShowRewardNow = true;
    OpenGift(reward);
    services.feedback.CustomVibrate(FeedbackType::LightImpact);
}

void GiftRewardView::OpenGift(const RewardByPlace& reward) {
    const GiftConfiguration* configuration = services.gifts.GetBoxSettings(reward.giftId);
    const GiftWidgetTemplate build =
        configuration != nullptr ? services.gifts.GetBoxPrefab(configuration->giftVisual) : GiftWidgetTemplate();
    // A gift without settings or a template gets no box and raises no onOpenGift, but the tap
    // button is already set up, so the claim still works.
    if (!build) {
        return;
    }
    GiftWidget& gift = build(rewardsDummy);
    currentGift = gift;
    tapToContinueButton.PlaceUnder(gift.Animations().Footprint());
    gift.Setup(*configuration);
    gift.Appear();
    services.sound.Play(Sound::OpenGift);
    gift.Open();
    onOpenGift.Raise();
}

void GiftRewardView::Claim() {
    // Empty when the gift had no box; the claim is raised either way.
    if (currentGift) {
        currentGift->Hide();
    }
    onClaimReward.Raise();
    tapToContinueButton.Hide();
}

void GiftRewardView::Hide() {
    dummy.SetActive(false);
    isShowRewardNow = false;
    for (const auto& child : rewardsDummy.Children()) {
        child->Destroy();
    }
    currentGift = {};
}

}  // namespace PL

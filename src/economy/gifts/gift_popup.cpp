/*
 * Leads a claimed gift from its source to the screen. The popup passes the gift to the presenter,
 * which claims it and hands back a box to make and a configuration; the popup then creates the
 * box, opens it and turns taps into steps of the opening. Once the box is open, a tap is passed on
 * as an event instead. The handle to the current box ties this together: with no box in it, taps
 * do not advance anything and coins start from the container.
 */
#include "economy/gifts/gift_popup.h"

#include "api/device/feedback_service.h"
#include "api/device/sound_service.h"
#include "economy/view/tap_to_continue_button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/panel.h"
#include "engine/scene/scene.h"

namespace PL {
namespace {

// Multiplied by the canvas's stretch: at 1.25 the box stands at -200.
constexpr float giftHeight = -160;

}  // namespace

void GiftScreenPresenter::Setup(GiftInfo gift, GiftsDistributionPopup& giftPopup) {
    giftToOpen = std::move(gift);
    popup = giftPopup;
}

void GiftScreenPresenter::OpenGift() {
    // The popup is held by a handle, so one that has gone in the meantime is noticed here, and the
    // gift is then not claimed either.
    if (!giftToOpen || !popup) {
        return;
    }
    // Claimed before the first clip, so an opening that is cut short still leaves the gift
    // recorded as taken.
    if (giftToOpen->gatherGiftOutput) {
        giftToOpen->gatherGiftOutput();
    }
    // Every gift comes in the popup's one box, whatever its type.
    popup->PlayOpenGiftAnimation(
        {.getInstance = [](Node& parent) -> Gift& { return parent.Add<Gift>(GiftVisualType::LargeBox); },
         .configuration = {.rewards = giftToOpen->giftOutput, .hideWithLast = false}});
}

GiftsDistributionPopup::GiftsDistributionPopup(Node& parent, IGiftScreenPresenter& giftScreenPresenter,
                                               ISoundService& soundService, IFeedbackService& feedbackService)
    : UIPopupView(parent, UIPopup::GiftPopup),
      giftScreenPresenter(giftScreenPresenter),
      soundService(soundService),
      feedbackService(feedbackService),
      giftContainer(Add<Widget>()),
      tapToContinueButton(Add<TapToContinueButton>("gift.continue")) {
    Add<Backdrop>().SetSiblingIndex(0);
    // A tall screen lowers the box as a phone's shape has it, below the panel that it came from.
    const auto place = [this] { giftContainer.SetAt({0, giftHeight * FindInParents<Canvas>()->Stretch()}); };
    Listen(GetScene().display.resized, place);
    // The listener only answers later changes of size, so the first placement is made by hand.
    place();
}

void GiftsDistributionPopup::OnEnable() {
    WhileEnabled().Listen(tapToContinueButton.buttonClicked, [this] { OnContinueClicked(); });
}

void GiftsDistributionPopup::Setup(GiftInfo giftToOpen) {
    // Has to come first: the presenter opens nothing until it holds both a gift and a popup.
    giftScreenPresenter.Setup(std::move(giftToOpen), *this);
    giftScreenPresenter.OpenGift();
    tapToContinueButton.Show(interactableDelay);
}

void GiftsDistributionPopup::PlayOpenGiftAnimation(PlayedGift giftInfo) {
    // Emptied at once, so that taps during the old box's fade find no gift and cannot advance the
    // one that is leaving.
    Handle<Gift> previous = std::exchange(currentGift, {});
    soundService.Play(Sound::OpenGift, true);
    feedbackService.CustomVibrate(FeedbackType::SoftImpact);
    if (!previous) {
        OpenGift(std::move(giftInfo));
        return;
    }
    // The new box is made only when the old one has faded and been destroyed, so the two never
    // share the container. The lambda is mutable so that it can move the captured gift on.
    previous->Fade([this, previous, giftInfo = std::move(giftInfo)]() mutable {
        previous->Destroy();
        OpenGift(std::move(giftInfo));
    });
}

void GiftsDistributionPopup::OpenGift(PlayedGift giftInfo) {
    Gift& gift = giftInfo.getInstance(giftContainer);
    // The maker may choose any parent or placement, so both are set again to put the box exactly
    // on the container.
    gift.SetParent(giftContainer, false);
    gift.position = Vec3(0);
    gift.rotation = Vec3(0);
    gift.scale = Vec3(1);
    gift.Open(std::move(giftInfo.configuration));
    currentGift = gift;
    // The button lines up on the footprint because the box itself is in motion: its open clip
    // starts 900 units up.
    tapToContinueButton.PlaceUnder(gift.Animation().Footprint());
}

void GiftsDistributionPopup::Dismiss() {
    FadeOut();
    // Unlike in PlayOpenGiftAnimation the handle is kept, so CoinsTransformPoint still finds the
    // box during the fade.
    if (Gift* gift = currentGift.Get()) {
        // Whoever hides the popup reads the box once more, for where the coins start, so it goes only after its fade.
        gift->Fade([gift] { gift->Destroy(); });
    }
}

const Node& GiftsDistributionPopup::CoinsTransformPoint() const {
    return currentGift ? currentGift->AwardTransform() : static_cast<const Node&>(giftContainer);
}

void GiftsDistributionPopup::OnContinueClicked() {
    // Sound and vibration answer the tap even when there is no box to act on.
    soundService.Play(Sound::SystemTap, true);
    feedbackService.CustomVibrate(FeedbackType::LightImpact);
    Gift* gift = currentGift.Get();
    if (gift == nullptr) {
        return;
    }
    switch (gift->State()) {
    case Gift::OpenState::Opened:
        // The popup does not close itself here; that is up to the listener.
        onNextButtonClickedWhenGiftOpened.Raise();
        return;
    case Gift::OpenState::InOpeningProcess:
        gift->MoveNext();
        return;
    case Gift::OpenState::NotOpened:
        return;
    }
}

std::optional<GiftInfo> FinishScreenGiftsDistributor::TryOpenDailyEventGift() {
    if (!dailyGiftSource.IsReadyToClaim()) {
        return std::nullopt;
    }
    // The awards are collected now, while the claim is only wrapped up for the presenter to call,
    // so claiming cannot alter the list to be shown. The wrapped call captures this, so the
    // distributor must outlive the returned gift.
    return GiftInfo{.type = dailyGiftSource.GiftType(),
                    .gatherGiftOutput = [this] { dailyGiftSource.GatherGiftOutput(); },
                    .giftOutput = dailyGiftSource.GiftOutput()};
}

}  // namespace PL

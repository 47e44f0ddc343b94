#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "economy/gifts/gift.h"
#include "ui/popup_view.h"

namespace PL {

class CurrencyWidgetsFactory;
class GiftsDistributionPopup;
class IFeedbackService;
class ISoundService;
class TapToContinueButton;

/// A gift that can be claimed, such as the one for the day's goals.
class IGiftSource {
public:
    virtual ~IGiftSource() = default;

    virtual bool IsReadyToClaim() = 0;
    virtual GiftVisualType GiftType() const = 0;
    /// In showing order, made anew on each call.
    virtual std::vector<Gift::AwardInfo> GiftOutput() const = 0;
    /// Records the gift as taken.
    virtual void GatherGiftOutput() = 0;
};

/// A gift to open.
struct GiftInfo {
    /// Carried along; every gift of the popup comes in the one box.
    GiftVisualType type = GiftVisualType::LargeBox;
    /// May be empty.
    std::function<void()> gatherGiftOutput;
    std::vector<Gift::AwardInfo> giftOutput;
};

class IGiftScreenPresenter {
public:
    virtual ~IGiftScreenPresenter() = default;

    virtual void Setup(GiftInfo giftToOpen, GiftsDistributionPopup& popup) = 0;
    /// Claims the gift before anything shows, then plays its box.
    virtual void OpenGift() = 0;
};

/// Claims the gift at the moment its box starts to open, and hands the box to the popup.
class GiftScreenPresenter final : public IGiftScreenPresenter {
public:
    void Setup(GiftInfo giftToOpen, GiftsDistributionPopup& popup) override;
    void OpenGift() override;

private:
    std::optional<GiftInfo> giftToOpen;
    Handle<GiftsDistributionPopup> popup;
};

/// One gift box being opened, with a tap anywhere to go on. Once the box is fully open the next tap is for whoever
/// opened the popup, who also hides it. A new popup is made for every gift.
class GiftsDistributionPopup final : public UIPopupView {
public:
    /// What the popup plays: a box to make, and how to open it.
    struct PlayedGift {
        std::function<Gift&(Node& parent)> getInstance;
        Gift::Configuration configuration;
    };

    GiftsDistributionPopup(Node& parent, IGiftScreenPresenter& giftScreenPresenter, ISoundService& soundService,
                           IFeedbackService& feedbackService);

    void Setup(GiftInfo giftToOpen);
    void PlayOpenGiftAnimation(PlayedGift giftInfo);

    Widget& GiftContainer() const { return giftContainer; }
    /// Where the awards rest, for the coins to fly from; the popup itself once the box has gone.
    const Node& CoinsTransformPoint() const;
    Gift* CurrentGift() const { return currentGift.Get(); }

    /// Seconds before the first tap counts.
    float interactableDelay = 0.7f;
    Event<> onNextButtonClickedWhenGiftOpened;

protected:
    void Dismiss() override;
    void OnEnable() override;

private:
    void OpenGift(PlayedGift giftInfo);
    void OnContinueClicked();

    IGiftScreenPresenter& giftScreenPresenter;
    ISoundService& soundService;
    IFeedbackService& feedbackService;
    Widget& giftContainer;
    TapToContinueButton& tapToContinueButton;
    Handle<Gift> currentGift;
};

/// Hands the finish screens the day's gift, when it is there to claim.
class IFinishScreenGiftsDistributor {
public:
    virtual ~IFinishScreenGiftsDistributor() = default;

    virtual std::optional<GiftInfo> TryOpenDailyEventGift() = 0;
};

class FinishScreenGiftsDistributor final : public IFinishScreenGiftsDistributor {
public:
    explicit FinishScreenGiftsDistributor(IGiftSource& dailyGiftSource) : dailyGiftSource(dailyGiftSource) {}

    /// The awards are made at this moment.
    std::optional<GiftInfo> TryOpenDailyEventGift() override;

private:
    IGiftSource& dailyGiftSource;
};

}  // namespace PL

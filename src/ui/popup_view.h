#pragma once

#include "ui/view.h"

namespace PL {

enum class UIPopup {
    Finish = 0,
    RewardLoading = 1,
    RewardError = 2,
    Settings = 3,
    Gdpr = 6,
    RateUs = 7,
    Shop = 8,
    ShopReminder = 9,
    Confirmation = 10,
    EnterSpecialLevel = 11,
    GiftPopup = 13,
    Lose = 14,
    DailyNotReady = 15,
    DailyEventGuide = 16,
    InputBlocker = 17,
    NewMechanicTutor = 18,
    RatingQuestInfo = 21,
    Leaderboard = 22,
    Restart = 23,
    LeaderboardResults = 24,
    StorageNotice = 31,
};

/// A view as large as the screen that fades in over the game and out again. It starts hidden. `IsVisible` changes, and
/// the events are raised, at the start of a fade. A hide after another, with no show in between, does nothing, so
/// that a popup closes once however many taps or events ask it to.
class UIPopupView : public UIView {
public:
    UIPopupView(Node& parent, UIPopup popupId);

    /// These two fade. An override calls them by their full name, since `Show(true)` would lead back to it. A popup
    /// with a way of its own to close overrides `Dismiss` instead of `Hide`, which a second hide then never reaches.
    void Show() override;
    void Hide() override;
    void Show(bool animated);
    /// At once, without the popup's own way of closing; during a fade-out, it ends the fade.
    void Hide(bool animated);

    UIPopup PopupId() const { return popupId; }
    bool IsVisible() const { return isVisible; }

    float animationDuration = 0.25f;
    Event<UIPopupView&> onShow;
    Event<UIPopupView&> onHide;

protected:
    /// How the popup goes once a hide has begun, at most once for each show. This one fades out.
    virtual void Dismiss() { FadeOut(); }
    /// The hide itself, which an override of `Dismiss` calls when it is ready.
    void FadeOut(bool animated = true);
    /// Stops the fade.
    void OnDisable() override;
    virtual void OnShowAnimationFinished() {}
    virtual void OnHideAnimationFinished() {}

private:
    UIPopup popupId;
    bool isVisible = false;
    bool isHiding = false;
    Tween fade;
};

struct BaseViewParams {};

/// A popup that is handed a record before it shows.
template <class T>
class IPopupViewWithParameters {
public:
    virtual ~IPopupViewWithParameters() = default;

    virtual void SetParams(T viewParams) = 0;
};

}  // namespace PL

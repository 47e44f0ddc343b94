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
};

/// A view as large as the screen that fades in over the game and out again. It starts hidden. `IsVisible` changes, and
/// the events are raised, at the start of a fade.
class UIPopupView : public UIView {
public:
    UIPopupView(Node& parent, UIPopup popupId);

    /// These two fade. An override calls them by their full name, since `Hide(true)` would lead back to it.
    void Show() override;
    void Hide() override;
    void Show(bool animated);
    void Hide(bool animated);

    UIPopup PopupId() const { return popupId; }
    bool IsVisible() const { return isVisible; }

    float animationDuration = 0.25f;
    Event<UIPopupView&> onShow;
    Event<UIPopupView&> onHide;

protected:
    /// Stops the fade.
    void OnDisable() override;
    virtual void OnShowAnimationFinished() {}
    virtual void OnHideAnimationFinished() {}

private:
    UIPopup popupId;
    bool isVisible = false;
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

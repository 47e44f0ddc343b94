#pragma once

#include "puzzle/services/new_mechanics_tutor_service.h"

namespace PL {

class Button;
class IAnalyticsTracker;
class IFeedbackService;
class ISoundService;
class ISpecialModeService;
class UIPoster;
class UIShopCurrencyHandler;

/// Offers the special level, with a picture of its kind of board. Closing the offer skips the level.
class UIEnterSpecialLevelView final : public UIPopupView {
public:
    struct Services {
        ISpecialModeService& specialMode;
        const ILevelsController& specialLevels;
        const ILevelsController& defaultLevels;
        IAnalyticsTracker& tracker;
    };

    UIEnterSpecialLevelView(Node& parent, const Services& services);

    using UIPopupView::Show;
    void Show() override;

private:
    void Open();
    void Skip();
    void Report(void (*track)(IAnalyticsTracker&, const LevelIndex& special, const LevelIndex& main)) const;

    const Services services;
    UIPoster& poster;
    Button* openButton;
};

/// Explains one kind of special column.
class UINewMechanicsTutorView final : public UIPopupView, public IPopupViewWithParameters<NewMechanicsTutorViewParams> {
public:
    explicit UINewMechanicsTutorView(Node& parent);

    void SetParams(NewMechanicsTutorViewParams viewParams) override;

private:
    Handle<UIPoster> lesson;
};

/// Reminds the player that coins buy skins, with the coin counter in view above it.
class UIShopReminderView final : public UIPopupView {
public:
    struct Services {
        ISoundService& sound;
        IFeedbackService& feedback;
        UIPopupManager& popups;
        const ILevelsController& levels;
        IAnalyticsTracker& tracker;
        UIShopCurrencyHandler& currencyHandler;
    };

    UIShopReminderView(Node& parent, const Services& services);

    using UIPopupView::Show;
    /// Takes effect at the end of the frame, when the load of the level has finished placing the coin counter.
    void Show() override { Run(ShowAsync()); }

protected:
    void OnEnable() override;

private:
    Task<> ShowAsync();
    void Close();
    void GoToShop() const;

    const Services services;
};

}  // namespace PL

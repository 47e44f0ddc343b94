#pragma once

#include "daily/game/daily_companions.h"
#include "ui/popup_view.h"

namespace PL {

class Button;
class DailyCooldownHelper;
class IAdsPresenter;
class IFeedbackService;
class ISoundService;
class ITimeSource;
class IWorkshopViewPresenter;
class LimitMovesDailyRule;
class UIBadge;
class UICountdownDateTimeText;
class UIWorkshopView;
struct WorkshopViewSettings;

/// The limited-moves run is out of moves: more moves for an ad, or the run from its start.
class UILoseView final : public UIPopupView {
public:
    struct Services {
        IAdsPresenter& ads;
        LimitMovesDailyRule& rule;
        ISoundService& sound;
    };

    UILoseView(Node& parent, const Services& services);

    using UIPopupView::Show;
    void Show() override;

    int AddMovesReward() const;

protected:
    void Dismiss() override;

private:
    Task<> AddMoves();
    void StartOver();

    const Services services;
    Widget& characterView;
    Button& addMovesButton;
    Button& startOverButton;
    UIBadge& addMovesBadge;
    bool isAnswering = false;
};

/// Today's run is done: the car as it stands, the time to the next run, and one more run for an ad.
class UIDailyNotReadyView final : public UIPopupView, public IPreparedPopupView {
public:
    struct Services {
        const AppSettings& appSettings;
        IDailyGameService& daily;
        const DailyCooldownHelper& cooldown;
        IWorkshopViewPresenter& presenter;
        const WorkshopViewSettings& workshopSettings;
        const DailyGameAnalyticsTracker& analytics;
        IFeedbackService& feedback;
        ISoundService& sound;
        const ITimeSource& timeSource;
    };

    UIDailyNotReadyView(Node& parent, const Services& services);

    Task<> PrepareView() override;
    using UIPopupView::Show;
    void Show() override;

    bool isAnimatedHide = true;

protected:
    void Dismiss() override;
    void OnEnable() override;

private:
    Task<> OnExtraDaily();

    const Services services;
    UIWorkshopView& workshopView;
    Widget& countdownDateTimeContainer;
    UICountdownDateTimeText& countdownDateTimeText;
    Button& extraDailyButton;
    Widget& adsMarker;
    bool isCarCompletedForToday = false;
    bool hasCar = false;
};

}  // namespace PL

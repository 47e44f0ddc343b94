#pragma once

#include <algorithm>
#include <optional>

#include "daily/workshop/workshop_presenter.h"
#include "screens/finish/finish_view.h"

namespace PL {

class Button;
class DailyGameAnalyticsTracker;
class IDailyGameService;
class IFeedbackService;
class IOnDemandRendering;
class IReskinService;
class ISoundService;
class Image;
class Label;
class Ribbon;
class TapToContinueButton;
class UIBackCircleAnimator;
class UIFinishLevelParticles;
class UIHoldButton;
class UIMascotAnimator;
class UIWorkshopView;
class FinishTitleAnimator;
class WorkshopAnalyticsTracker;
struct AppSettings;
struct WorkshopViewSettings;

/// The finish of a daily level: the player holds a button to repair today's car, a finished car pays its coins and
/// drives away, and the day's last level ends with the mascot and the offer of one more run.
class UIDailyFinishView final : public UIGameTypeFinishViewBase {
public:
    enum class WorkshopState {
        HoldToRepairCar = 0,
        CompleteCarRestoration = 1,
        DailyFinalPopup = 3,
        FinishedCarDrivesAway = 4
    };

    struct Services {
        const AppSettings& appSettings;
        IDailyGameService& daily;
        IWorkshopViewPresenter& presenter;
        const WorkshopViewSettings& workshopSettings;
        const DailyGameAnalyticsTracker& analytics;
        const WorkshopAnalyticsTracker& workshopAnalytics;
        IFeedbackService& feedback;
        ISoundService& sound;
        IOnDemandRendering& rendering;
        const IReskinService& reskin;
    };

    UIDailyFinishView(Node& parent, const Services& services);

    void Enter() override;
    void Exit() override;
    void HideRewardContainer() override;

    /// Throws for a value that is not a state.
    void SetupViewByState(WorkshopState viewState);

    float tapToContinueButtonDelay = 0.5f;
    float delayCompleteState = 0.1f;
    float titleYPosition = 500;
    float mascotYPosition = -288;

protected:
    /// A screen shorter than the design shrinks the whole layout rather than let the title run into the counter.
    void OnLateUpdate() override;

private:
    /// The step, and a finished car's coins, are given as the screen opens, together with the level's finish: a game
    /// left while the car's looks are still loading must neither lose them nor be given them again.
    void GiveRepairStep();
    Task<> ShowHoldToRepair();
    void ShowReward(int coins);
    void OnHold(float fill);
    void ShowCompleteView();
    void OnTapToContinue();
    void ShowDrivesAway();
    void ShowFinalPopup();
    Task<> PlayAgain();
    void Continue();
    /// Once a button has closed the screen, no other may.
    void LockButtons();
    /// Whether the run that this level belongs to is over. A screen left open past midnight, or an extra run that
    /// ends on a later day, must not go by today's cooldown.
    bool IsRunCompleted() const;
    bool IsCarCompleted() const { return currentCarInfo && currentCarInfo->IsCompleted(); }
    int CarCoins() const { return std::max(currentCarInfo->CoinsRewardAmount(), 0); }

    const Services services;
    std::optional<CarInfo> currentCarInfo;
    std::optional<WorkshopState> state;
    bool isHoldFinished = false;
    Widget& backCircle;
    UIBackCircleAnimator& backCircleAnimator;
    Ribbon& holdTitle;
    Ribbon& titleContainer;
    Ribbon& newCarTitle;
    UIWorkshopView& workshopView;
    Image& rewardCoin;
    UIHoldButton& holdButton;
    UIMascotAnimator& mascotAnimator;
    Widget& buttonContainer;
    Button& playAgainButton;
    Button& smallContinueButton;
    Button& continueButton;
    TapToContinueButton& tapToContinueButton;
    TapToContinueButton& tapToSkipAnimationButton;
    UIFinishLevelParticles& confettiParticles;
    FinishTitleAnimator& finishTitleAnimator;
    Connection repairStart;
};

}  // namespace PL

#pragma once

#include "api/daily/daily_goals.h"
#include "screens/finish/finish_view.h"

namespace PL {

class Button;
class IFeedbackService;
class IOnDemandRendering;
class ISoundService;
class Label;

/// The finish of a main or a special level: a heap of coins to claim, and today's goals above it.
class UIDefaultFinishView final : public UIGameTypeFinishViewBase {
public:
    struct Services {
        const ILevelsController& levels;
        IGameTypeController& gameTypeController;
        IOnDemandRendering& rendering;
        IFeedbackService& feedback;
        ISoundService& sound;
        IDailyGoalsService& dailyGoals;
        IDailyGoalsAnalytics& dailyGoalsAnalytics;
        IDailyGoalsFinishViewsFactory& dailyGoalsViews;
    };

    UIDefaultFinishView(Node& parent, const Services& services);

    void Enter() override;
    void Exit() override;
    void OnCompleteCoinsAnimation() override { onHideView.Raise(); }
    void HideRewardContainer() override;

private:
    /// Returns the room for the goals.
    Widget& AddLayout();
    void ArrangeFor(bool withGoals);
    void OnDefaultClaimClick();
    void OnHideGift() const;

    const Services services;
    Widget* lightSlot = nullptr;
    Widget* titleSlot = nullptr;
    Widget* rewardSlot = nullptr;
    Widget* buttonSlot = nullptr;
    Widget* goalsSlot = nullptr;
    Button* defaultClaimButton = nullptr;
    bool isWithGoals = false;
    const DailyGoalsFinishViews goals;
};

}  // namespace PL

#pragma once

#include "api/daily/daily_goals.h"
#include "screens/finish/default_finish_view.h"
#include "screens/finish/finish_view.h"

namespace PL {

class Button;
class FinishLeaderboardListItem;
class IFeedbackService;
class IOnDemandRendering;
class ISoundService;
class Label;
class LeaderboardEntriesView;
struct RatingQuestViewServices;

/// Offers ten extra stars for a rewarded advertisement on every third level of a quest, beginning two levels after
/// the quest's first one; otherwise only the continue button shows.
class RatingFinishButtonsStates final : public Widget {
public:
    RatingFinishButtonsStates(Node& parent, const RatingQuestViewServices& services, const ILevelsController& levels);

    bool IsOfferDue() const { return isOfferDue; }

    Event<> receivedExtraStars;
    /// Either continue button; both act the same.
    Event<> continueClicked;

private:
    void Tap();
    void ShowButtons(bool offer);

    const RatingQuestViewServices& services;
    const bool isOfferDue;
    Button& button;
    Button& continueButton;
    Button& continueTinyButton;
};

/// The finish of a main level while a quest runs: the coins of the level, the standings around the player with the
/// climb that the won stars earn, today's goals, and the buttons to go on.
class UIRatingQuestFinishView final : public UIGameTypeFinishViewBase {
public:
    struct Services {
        UIDefaultFinishView::Services finish;
        const RatingQuestViewServices& ratingQuest;
    };

    UIRatingQuestFinishView(Node& parent, const Services& services);

    void Enter() override;
    void Exit() override;
    void OnCompleteCoinsAnimation() override { onHideView.Raise(); }
    void HideRewardContainer() override;

    float delayToHideRewardContainer = 0.1f;
    /// Where the player's row settles once the list has gone.
    float anchorYOffset = 330;
    /// Clear of the player's row above it and of the buttons below, also when the ad's offer adds its button.
    float dailyGoalsYPosition = 0;

private:
    Widget& AddLayout();
    Task<> ShowViewElements();
    void OnClaimClick();
    void OnReceivedExtraStars();
    void OnHideGift();

    const Services services;
    Widget* rewardContainer = nullptr;
    Label* rewardText = nullptr;
    Widget* elementsContainer = nullptr;
    Widget* buttonsContainer = nullptr;
    Widget* goalsSlot = nullptr;
    LeaderboardEntriesView* leaderboardEntriesView = nullptr;
    RatingFinishButtonsStates* ratingFinishButtonsStates = nullptr;
    const DailyGoalsFinishViews goals;
    Handle<FinishLeaderboardListItem> ratingPanel;
    bool isClaimed = false;
};

}  // namespace PL

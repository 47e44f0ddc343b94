#pragma once

#include "api/daily/daily_goals.h"
#include "screens/finish/default_finish_view.h"
#include "screens/finish/finish_view.h"
#include "ui/animations/view_animations.h"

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

/// The entrance of the quest's finish screen: a circle rises from below behind the standings, the title springs in,
/// and once the climb is over the player's row and today's goals settle together while the circle follows them. It
/// clears the screen for the goals' gift and brings it back.
class UIRatingFinishViewAnimator final : public Node, public IDailyGoalsFinishViewAnimation {
public:
    struct Settings {
        float bottomCirclePosition = -1000;
        float middleCirclePosition = -500;
        float giftCirclePosition = -500;
        /// How the circle goes along with the row and the goals.
        UIBackCircleAnimator::Settings middleCircleAnimationSettings{
            .ease = Ease::OutCubic, .duration = 0.6f, .anchoredYPosition = -500};
        float elastixAmplitude = 0.7f;
        float elastixPeriod = 0.5f;
        /// The title takes half of it.
        float anchorPositionDuration = 1;
        float positionYOffset = -150;
        float dailyGoalsYPosition = 126;
        /// Where the player's row settles.
        float anchorYOffset = 460;
    };

    struct Parts {
        Widget& backCircle;
        Widget& activeElementsContainer;
        Widget& buttonElementsContainer;
        Widget& titleTextGroup;
        Widget& dailyGoalsWidgetContainer;
    };

    /// The parts must outlive this node.
    UIRatingFinishViewAnimator(Node& parent, const Parts& parts, IOnDemandRendering& rendering,
                               const Settings& settings);

    void PlayStartAnimation() override;
    void PlayHideElementsAnimation() override;
    void PlayShowElementsAnimation(std::function<void()> completeCallback) override;
    void MoveDailyGoalsWidgetWithPanel(Widget& panel);

private:
    const Parts parts;
    IOnDemandRendering& rendering;
    const Settings settings;
    UIBackCircleAnimator& backCircleAnimator;
    Tween titleSequence;
    Tween panelSequence;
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

private:
    Widget& AddLayout();
    Task<> ShowViewElements();
    void OnClaimClick();
    void OnReceivedExtraStars();
    void OnHideGift();

    const Services services;
    Widget* backCircle = nullptr;
    Widget* activeElementsContainer = nullptr;
    Widget* titleTextGroup = nullptr;
    Widget* elementsContainer = nullptr;
    Widget* buttonsContainer = nullptr;
    Widget* goalsSlot = nullptr;
    LeaderboardEntriesView* leaderboardEntriesView = nullptr;
    RatingFinishButtonsStates* ratingFinishButtonsStates = nullptr;
    const DailyGoalsFinishViews goals;
    UIRatingFinishViewAnimator& viewAnimation;
    Handle<FinishLeaderboardListItem> ratingPanel;
    bool isClaimed = false;
};

}  // namespace PL

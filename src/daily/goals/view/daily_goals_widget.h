#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "api/daily/daily_goals.h"
#include "daily/goals/daily_goals_gift_source.h"
#include "economy/gifts/gift_widget.h"
#include "engine/canvas/label.h"

namespace PL {

class DailyGoalsService;
class IDailyGoalsTaskAnalytics;
class IFeedbackService;
class IGoal;
class ISoundService;
class Panel;
class UITimer;
class WallClock;

/// Counts a row's progress up: the old number first, then a punch with a tick, then the new one.
class GoalInfoAnimator final : public Node {
public:
    struct AnimationParams {
        float punchFactor = 0.3f;
        float updateInfoDuration = 0.5f;
        /// The part of the punch after which the number changes.
        float changeValueDelay = 0.45f;
    };

    GoalInfoAnimator(Node& parent, Label& progressLabel, ISoundService& soundService, IFeedbackService& feedbackService)
        : Node(parent), progressLabel(progressLabel), soundService(soundService), feedbackService(feedbackService) {}

    void PlayUpdateInfoAnimation(int fromValue, int toValue, std::function<void(int)> changeValue, float delay);

    AnimationParams config;

private:
    Label& progressLabel;
    ISoundService& soundService;
    IFeedbackService& feedbackService;
};

/// One row of the panel: what the goal asks, and how far it has got or a check mark.
class GoalInfoWidget final : public Widget {
public:
    enum class State { InProcess, Completed };

    struct Configuration {
        bool IsProgressChanged() const { return completedCount != prevCompletedCount; }

        int completedCount = 0;
        int targetCount = 0;
        int prevCompletedCount = 0;
        std::string description;
        State state = State::InProcess;
        float animationDelay = 0;
    };

    GoalInfoWidget(Node& parent, ISoundService& soundService, IFeedbackService& feedbackService);

    void Setup(const Configuration& configuration);
    void SetupAsCompleted(const Configuration& configuration);
    void SetupAsInProcess(const Configuration& configuration);
    void SetProgressInfo(int completedCount, int targetCount);

    Label& descriptionLabel;
    Label& progressLabel;
    Widget& checkMark;
    GoalInfoAnimator& animator;
};

/// The day's gift on the panel, locked, ready to claim or claimed.
class RewardGiftDecorator final : public Widget {
public:
    enum class AnimationType { Unlock, Punch };

    struct AnimationParams {
        float duration = 0.7f;
        float delayBeforePunch = 0.5f;
        float punchFactor = 0.4f;
        Ease ease = Ease::OutCubic;
    };

    struct Configuration {
        RewardClaimStatus state = RewardClaimStatus::Unavailable;
        GiftPreviewTemplate reward;
        std::optional<AnimationType> animation;
    };

    explicit RewardGiftDecorator(Node& parent);

    void Setup(const Configuration& configuration);
    void PlayClaimedAnimation(bool withPunch);
    void PlayUnlockAnimation();
    void PlayPunchAnimation(float delay);
    void SetupForLockedState();
    void SetupForReadyToClaimState();

    /// Null until the first `Setup`.
    GiftPreview* Preview() const { return preview.Get(); }

    Widget& rewardPoint;
    Widget& dummy;
    Image& lockIcon;
    Image& checkMarkIcon;
    GiftDailyTrophyBadge& trophyBadge;
    AnimationParams animationParams;

private:
    void MoveRewardToTarget();

    Handle<GiftPreview> preview;
};

/// The panel of the day's goals on a finish screen: a countdown to midnight, a row for each goal and the gift. A row
/// counts up from what the player saw last, on whichever finish screen that was.
class DailyGoalsWidget final : public Widget, public IDailyGoalsWidget {
public:
    struct Services {
        DailyGoalsService& dailyGoalsService;
        IDailyGoalsTaskAnalytics& dailyGoalsAnalytics;
        DailyGoalsGiftSource& giftSource;
        ISoundService& soundService;
        IFeedbackService& feedbackService;
        const WallClock& clock;
    };

    struct AnimationConfiguration {
        bool animated = false;
        RewardGiftDecorator::AnimationType animation = RewardGiftDecorator::AnimationType::Unlock;
        float delayForUpdateGoalsInfoAnimation = 0;
        float scale = 1.05f;
        float scaleDuration = 0.75f;
    };

    DailyGoalsWidget(Node& parent, const Services& services, AnimationConfiguration animationConfiguration);

    void ShowIfActivated() override;
    bool IsShown() const override { return IsActive(); }
    void RefreshContent() override;
    void Hide() override;
    void PlayAccentAnimation();
    void PlayClaimAnimation() override;
    void ActivateBonusLabel(bool isBonusGoalsPack) override;
    void PlayAccentScaleAnimation() override;

    const std::vector<Handle<GoalInfoWidget>>& Rows() const { return rows; }
    RewardGiftDecorator& Gift() const { return rewardGiftDecorator; }
    UITimer& Timer() const { return timer; }
    Widget& Header() const { return header; }
    Widget& BonusLabel() const { return bonusLabel; }

    float minutesThresholdToAlert = 120;
    float animTime = 0.75f;
    float bonusLabelIndent = 160;

protected:
    void OnEnable() override;

private:
    bool IsRunningOut();
    void Initialize();
    void CheckIfGoalsInActivePeriod();
    void RebuildGoals();
    void AddGoalRow(Widget& container, const IGoal& goal);
    void CreateReward();
    void PlayShine(float delay, float seconds);

    const Services services;
    const AnimationConfiguration animationConfiguration;
    Widget& widgetContainer;
    Panel& background;
    Widget& header;
    UITimer& timer;
    Widget& bonusLabel;
    std::vector<Widget*> goalContainers;
    RewardGiftDecorator& rewardGiftDecorator;
    std::vector<Handle<GoalInfoWidget>> rows;
    /// The goals' texts, which show at one size.
    std::shared_ptr<TextSizeGroup> descriptions;
    Tween shine;
    float headerInitialXPosition = 0;
    bool isAnyProgressChanged = false;
    bool isRefreshing = false;
};

}  // namespace PL

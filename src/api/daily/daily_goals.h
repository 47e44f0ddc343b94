#pragma once

#include <functional>

#include "base/event.h"

namespace PL {

class Widget;

enum class GoalsPackType { Default = 1, Hard = 2 };

/// What a goal counts. The values are stored.
enum class GoalType {
    None = 0,
    FinishLevel = 1,
    CompleteColumns = 2,
    UseUndoBooster = 3,
    UseExtraBooster = 4,
    CollectCrimsonBalls = 5,
    CollectYellowBalls = 6,
    CollectOrangeBalls = 7,
    CollectLightBlueBalls = 8,
    CollectBeigeBalls = 9,
    CollectRedBalls = 10,
    CollectLightPinkBalls = 11,
    CompleteLevelsWithTreeStars = 12,
    CompleteSpecials = 13,
    WinStreak = 14,
};

struct DebugUpdateDailyGoalProgressSignal {
    GoalType goalType = GoalType::None;
    int targetRetriesCount = 0;
};

struct DebugCompleteDailyGoalSignal {
    GoalType goalType = GoalType::None;
};

/// The service menu's hands on today's goals. Each does nothing while the goals don't run on the current level.
class IDailyGoalsDebug {
public:
    virtual ~IDailyGoalsDebug() = default;

    /// Sets the progress of the first goal of the type; it may go down, unless the goal is reached.
    virtual void GoalUpdate(DebugUpdateDailyGoalProgressSignal signal) = 0;
    virtual void DebugCompleteDailyGoal(DebugCompleteDailyGoalSignal signal) = 0;
    virtual void DebugCompleteAllGoals() = 0;
    virtual void ActivateDebug(bool isActive) = 0;
};

/// Owns today's pack of goals.
class IDailyGoalsService {
public:
    virtual ~IDailyGoalsService() = default;

    virtual GoalsPackType CurrentGoalsPackType() const = 0;
    virtual void ChangeGoalsPackToHard() = 0;
};

class IDailyGoalsAnalytics {
public:
    virtual ~IDailyGoalsAnalytics() = default;

    virtual void TrackDailyGoalsGiftClaim() = 0;
};

/// The panel of today's three goals.
class IDailyGoalsWidget {
public:
    virtual ~IDailyGoalsWidget() = default;

    virtual void ShowIfActivated() = 0;
    /// Whether the last `ShowIfActivated` showed it.
    virtual bool IsShown() const = 0;
    virtual void Hide() = 0;
    virtual void ActivateBonusLabel(bool isActive) = 0;
    virtual void RefreshContent() = 0;
    virtual void PlayClaimAnimation() = 0;
    virtual void PlayAccentScaleAnimation() = 0;
};

/// Hands out the gift for a completed pack of goals, over the finish screen.
class IGiftPopupProvider {
public:
    virtual ~IGiftPopupProvider() = default;

    /// Remembers the gift that is due for the two calls below.
    virtual bool IsDailyGiftPopupCanBeShown() = 0;
    virtual void AddCoinsToBalance() = 0;
    virtual void ShowDailyEventGiftPopup() = 0;

    Event<> showGift;
    Event<> hideGift;
};

/// Clears the finish screen for the gift, and brings it back.
class IDailyGoalsFinishViewAnimation {
public:
    virtual ~IDailyGoalsFinishViewAnimation() = default;

    virtual void PlayStartAnimation() = 0;
    virtual void PlayHideElementsAnimation() = 0;
    /// `completeCallback` may be empty.
    virtual void PlayShowElementsAnimation(std::function<void()> completeCallback) = 0;
};

/// What the goals add to one finish screen. All three live at least as long as it does.
struct DailyGoalsFinishViews {
    IDailyGoalsWidget& dailyGoalsWidget;
    IGiftPopupProvider& giftPopupProvider;
    IDailyGoalsFinishViewAnimation& viewAnimation;
};

class IDailyGoalsFinishViewsFactory {
public:
    virtual ~IDailyGoalsFinishViewsFactory() = default;

    /// `goalsSlot` is the room that `layout` leaves for the panel.
    virtual DailyGoalsFinishViews Create(Widget& layout, Widget& goalsSlot) = 0;
};

}  // namespace PL

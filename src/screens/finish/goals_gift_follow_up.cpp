#include "screens/finish/goals_gift_follow_up.h"

namespace PL {

void PlayGoalsGiftFollowUp(const DailyGoalsFinishViews& goals, IDailyGoalsService& dailyGoals,
                           IDailyGoalsAnalytics& analytics) {
    analytics.TrackDailyGoalsGiftClaim();
    IDailyGoalsWidget& widget = goals.dailyGoalsWidget;
    std::function<void()> followUp;
    switch (dailyGoals.CurrentGoalsPackType()) {
    case GoalsPackType::Hard:
        followUp = [&widget] { widget.PlayClaimAnimation(); };
        break;
    case GoalsPackType::Default:
        // Past midnight the gift was the day before's, and the new day keeps its first pack.
        dailyGoals.ChangeGoalsPackToHard();
        widget.ActivateBonusLabel(dailyGoals.CurrentGoalsPackType() == GoalsPackType::Hard);
        widget.RefreshContent();
        followUp = [&widget] { widget.PlayAccentScaleAnimation(); };
        break;
    }
    goals.viewAnimation.PlayShowElementsAnimation(std::move(followUp));
}

}  // namespace PL

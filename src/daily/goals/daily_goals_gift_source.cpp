#include "daily/goals/daily_goals_gift_source.h"

#include "core/dev_log.h"
#include "core/time/time_extensions.h"
#include "core/time/time_source.h"
#include "daily/goals/daily_goals_service.h"

namespace PL {

bool DailyGoalsGiftSource::IsToday(const std::optional<DateTime>& day) const {
    return day && TimeExtensions::IsSameDay(*day, timeSource.Today());
}

bool DailyGoalsGiftSource::IsReadyToClaim() {
    return dailyGoalsService.IsActive() && GetRewardStatus() == RewardClaimStatus::ReadyToClaim;
}

std::vector<Gift::AwardInfo> DailyGoalsGiftSource::GiftOutput() const {
    return giftAwardInfoFactory.Create(settings.giftRewardPlacements, dailyGoalsService.CurrentRewardInfo());
}

RewardClaimStatus DailyGoalsGiftSource::GetRewardStatus() {
    if (IsToday(persistentState.DayOfLastGatheredDefaultReward()) &&
        IsToday(persistentState.DayOfLastGatheredHardReward())) {
        return RewardClaimStatus::Claimed;
    }
    return dailyGoalsService.AllGoalsCompleted() ? RewardClaimStatus::ReadyToClaim : RewardClaimStatus::Unavailable;
}

void DailyGoalsGiftSource::GatherGiftOutput() {
    // By the pack held rather than by the days recorded, so that the call as the coins are paid and the one as the box
    // opens record the same gift.
    const bool isBonus = dailyGoalsService.CurrentGoalsPackType() == GoalsPackType::Hard;
    if (IsToday(isBonus ? persistentState.DayOfLastGatheredHardReward()
                        : persistentState.DayOfLastGatheredDefaultReward())) {
        DevLog::Info("Daily goal reward was gathered earlier");
        return;
    }
    if (isBonus) {
        persistentState.SaveDayOfGatheringHardReward(timeSource.Today());
    } else {
        persistentState.SaveDayOfGatheringDefaultReward(timeSource.Today());
    }
}

}  // namespace PL

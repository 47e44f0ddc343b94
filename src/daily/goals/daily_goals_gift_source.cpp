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
    // A finish screen left before its gift's follow-up keeps the pack whose gift was paid: it is not paid again.
    return dailyGoalsService.IsActive() && GetRewardStatus() == RewardClaimStatus::ReadyToClaim &&
           !IsHeldPacksGiftGathered();
}

bool DailyGoalsGiftSource::IsHeldPacksGiftGathered() const {
    // By the pack held rather than by the days recorded, so that the call as the coins are paid and the one as the box
    // opens record the same gift.
    return IsToday(dailyGoalsService.CurrentGoalsPackType() == GoalsPackType::Hard
                       ? persistentState.DayOfLastGatheredHardReward()
                       : persistentState.DayOfLastGatheredDefaultReward());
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
    if (IsHeldPacksGiftGathered()) {
        DevLog::Info("Daily goal reward was gathered earlier");
        return;
    }
    if (dailyGoalsService.CurrentGoalsPackType() == GoalsPackType::Hard) {
        persistentState.SaveDayOfGatheringHardReward(timeSource.Today());
    } else {
        persistentState.SaveDayOfGatheringDefaultReward(timeSource.Today());
    }
}

}  // namespace PL

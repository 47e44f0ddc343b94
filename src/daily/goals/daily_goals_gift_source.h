#pragma once

#include "economy/gifts/gift_popup.h"
#include "economy/gifts/gift_settings.h"

namespace PL {

class DailyGoalsPersistentState;
class DailyGoalsService;
class ITimeSource;

enum class RewardClaimStatus { Unavailable = 0, ReadyToClaim = 1, Claimed = 2 };

/// The settings of the daily goals.
struct DailyGoalSettings {
    void MapJson(JsonFields& f) { f("giftRewardPlacements", giftRewardPlacements); }

    RewardsPlacements giftRewardPlacements = RewardsPlacements::DailyGoal;
};

/// The gift for reaching every goal of the day's pack: one for the first pack and one for the bonus pack.
class DailyGoalsGiftSource final : public IGiftSource {
public:
    DailyGoalsGiftSource(const GiftAwardInfoFactory& giftAwardInfoFactory, DailyGoalsPersistentState& persistentState,
                         const DailyGoalSettings& settings, DailyGoalsService& dailyGoalsService,
                         const ITimeSource& timeSource)
        : giftAwardInfoFactory(giftAwardInfoFactory),
          persistentState(persistentState),
          settings(settings),
          dailyGoalsService(dailyGoalsService),
          timeSource(timeSource) {}

    bool IsReadyToClaim() override;
    GiftVisualType GiftType() const override { return GiftVisualType::LargeBox; }
    std::vector<Gift::AwardInfo> GiftOutput() const override;
    /// Records the gift of the pack held, once; a second call for the same pack changes nothing.
    void GatherGiftOutput() override;

    /// Its read of the goals brings the new day's pack after midnight.
    RewardClaimStatus GetRewardStatus();

private:
    bool IsToday(const std::optional<DateTime>& day) const;
    bool IsHeldPacksGiftGathered() const;

    const GiftAwardInfoFactory& giftAwardInfoFactory;
    DailyGoalsPersistentState& persistentState;
    const DailyGoalSettings& settings;
    DailyGoalsService& dailyGoalsService;
    const ITimeSource& timeSource;
};

}  // namespace PL

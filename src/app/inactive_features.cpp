#include "app/inactive_features.h"

#include "core/utils/composite_bool.h"

namespace PL {
namespace {

class NoPushes final : public IPushService {
    void Configure() override {}
};

class LockedServiceMenu final : public IServiceMenu {
    bool IsMenuEnabled() const override { return false; }
    bool Handle(std::string_view /*url*/) override { return false; }
};

class HiddenOptionsPanel final : public IDebugOptionsPanel {
    void AddOption(DebugOption /*option*/) override {}
};

template <class Interface>
class NoWorkshop final : public Interface {
    void Configure() override {}
};

class NoRating final : public IRatingService {
    bool TryToShowInfoPopup() override { return false; }
    void AddCustomPointsToPlayer(int /*customPoints*/) override {}
    void FinishLevel() override {}
    void RequestFinishLevel() override {}
    void RestartLevel(int /*addProgressBarMoves*/) override {}
};

class NoRestartOffer final : public IRestartPopupService {
    bool TryToShow() override { return false; }
    void SkipRestart() override {}
    void Restart() override {}
};

class NoLeaderboardResults final : public ILeaderboardResultsService {
    bool ContainReward() const override { return false; }
    bool Available() const override { return false; }
    bool TryToShowResultsPopupOnAppStart() override { return false; }
};

class NoDailyHints final : public IDailyGameHintService {
    bool IsExtraHardGuidePopupWasShowed() const override { return false; }
};

class NoGoals final : public IDailyGoalsService {
    GoalsPackType CurrentGoalsPackType() const override { return GoalsPackType::Default; }
    void ChangeGoalsPackToHard() override {}
};

class NoGoalsAnalytics final : public IDailyGoalsAnalytics {
    void TrackDailyGoalsGiftClaim() override {}
};

class NoGoalsViews final : public IDailyGoalsFinishViewsFactory,
                           IDailyGoalsWidget,
                           IGiftPopupProvider,
                           IDailyGoalsFinishViewAnimation {
    DailyGoalsFinishViews Create(Widget& /*layout*/, Widget& /*goalsSlot*/) override { return {*this, *this, *this}; }

    void ShowIfActivated() override {}
    void Hide() override {}
    void ActivateBonusLabel(bool /*isActive*/) override {}
    void RefreshContent() override {}
    void PlayClaimAnimation() override {}
    void PlayAccentScaleAnimation() override {}

    bool IsDailyGiftPopupCanBeShown() override { return false; }
    void AddCoinsToBalance() override {}
    void ShowDailyEventGiftPopup() override {}

    void PlayStartAnimation() override {}
    void PlayHideElementsAnimation() override {}
    void PlayShowElementsAnimation(std::function<void()> /*completeCallback*/) override {}
};

}  // namespace

InactiveFeatures::InactiveFeatures()
    : pushService(std::make_unique<NoPushes>()),
      serviceMenu(std::make_unique<LockedServiceMenu>()),
      debugOptions(std::make_unique<HiddenOptionsPanel>()),
      workshopStorage(std::make_unique<NoWorkshop<IWorkshopStorageService>>()),
      workshopInventory(std::make_unique<NoWorkshop<IWorkshopInventoryService>>()),
      workshop(std::make_unique<NoWorkshop<IWorkshopService>>()),
      workshopStatistic(std::make_unique<NoWorkshop<IWorkshopStatistic>>()),
      rating(std::make_unique<NoRating>()),
      restartPopup(std::make_unique<NoRestartOffer>()),
      leaderboardResults(std::make_unique<NoLeaderboardResults>()),
      dailyHints(std::make_unique<NoDailyHints>()),
      dailyGoals(std::make_unique<NoGoals>()),
      dailyGoalsAnalytics(std::make_unique<NoGoalsAnalytics>()),
      dailyGoalsViews(std::make_unique<NoGoalsViews>()) {}

}  // namespace PL

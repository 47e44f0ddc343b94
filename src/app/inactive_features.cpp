#include "app/inactive_features.h"

#include "core/utils/composite_bool.h"

namespace PL {
namespace {

class LockedServiceMenu final : public IServiceMenu {
    bool IsMenuEnabled() const override { return false; }
    bool Handle(std::string_view /*url*/) override { return false; }
};

class HiddenOptionsPanel final : public IDebugOptionsPanel {
    void AddOption(DebugOption /*option*/) override {}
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

}  // namespace

InactiveFeatures::InactiveFeatures()
    : serviceMenu(std::make_unique<LockedServiceMenu>()),
      debugOptions(std::make_unique<HiddenOptionsPanel>()),
      rating(std::make_unique<NoRating>()),
      restartPopup(std::make_unique<NoRestartOffer>()),
      leaderboardResults(std::make_unique<NoLeaderboardResults>()) {}

}  // namespace PL

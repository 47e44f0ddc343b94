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

class NoWorkshop final : public IWorkshopService {
    void Configure() override {}
};

class NoGifts final : public IGiftSettingsProvider {
    const GiftConfiguration* GetBoxSettings(std::string_view /*boxId*/) const override { return nullptr; }
};

class NoRatingQuest final : public IRatingQuestModel {
    const ObservableBool& IsActive() const override { return isActive; }

    ObservableBool isActive{false};
};

class NoStarsBar final : public ILeaderboardProgressBarModel {
    std::optional<ProgressBarValues> Values() const override { return std::nullopt; }
};

}  // namespace

InactiveFeatures::InactiveFeatures()
    : pushService(std::make_unique<NoPushes>()),
      serviceMenu(std::make_unique<LockedServiceMenu>()),
      debugOptions(std::make_unique<HiddenOptionsPanel>()),
      workshop(std::make_unique<NoWorkshop>()),
      giftSettings(std::make_unique<NoGifts>()),
      ratingQuest(std::make_unique<NoRatingQuest>()),
      starsBar(std::make_unique<NoStarsBar>()) {}

}  // namespace PL

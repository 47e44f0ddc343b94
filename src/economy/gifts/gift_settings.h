#pragma once

#include <map>
#include <string>
#include <vector>

#include "economy/gifts/gift.h"
#include "economy/gifts/gift_widget.h"

namespace PL {

class CurrencyWidgetsFactory;
class Settings;

enum class RewardsPlacements { DailyGoal = 1 };

/// The gifts by id, and a box for each look. Each id and each look occurs once.
class GiftSettingsProvider final : public IGiftSettingsProvider {
public:
    struct Data {
        void MapJson(JsonFields& f) { f("giftsConfigurations", giftsConfigurations); }

        std::vector<GiftConfiguration> giftsConfigurations;
    };

    /// The boxes use `prefabs` and `currenciesContainer`, which must outlive them.
    GiftSettingsProvider(const Data& data, const ICurrencyViewPrefabsProvider& prefabs,
                         CurrenciesOverlayContainer& currenciesContainer);

    const GiftConfiguration* GetBoxSettings(std::string_view boxId) const override;
    /// Logs a look that has no box, and gives an empty template for it.
    GiftWidgetTemplate GetBoxPrefab(GiftVisualType giftVisualType) const;

private:
    std::map<std::string, GiftConfiguration, std::less<>> configurations;
    std::map<GiftVisualType, GiftWidgetTemplate> prefabs;
};

/// Turns a reward into the awards of a box, one for each line.
class GiftAwardInfoFactory {
public:
    explicit GiftAwardInfoFactory(const CurrencyWidgetsFactory& currencyWidgets) : currencyWidgets(currencyWidgets) {}

    /// Every award carries the coins of the whole reward. The placement changes nothing yet.
    std::vector<Gift::AwardInfo> Create(RewardsPlacements rewardsPlacement, const RewardInfo& rewardInfo) const;

private:
    const CurrencyWidgetsFactory& currencyWidgets;
};

}  // namespace PL

/*
 * Looks up gift configurations by box id and box templates by look, and turns a reward into the
 * awards of a box. Both tables are filled in the constructor and only read afterwards. A failed
 * lookup is logged and answered with null or an empty template, so a caller must check what it
 * gets. Templates and awards are deferred: they build their widgets when they are called with a
 * parent.
 */
#include "economy/gifts/gift_settings.h"

#include <algorithm>

#include "core/dev_log.h"
#include "economy/view/currency_widgets.h"

namespace PL {

GiftSettingsProvider::GiftSettingsProvider(const Data& data, const ICurrencyViewPrefabsProvider& currencyPrefabs,
                                           CurrenciesOverlayContainer& currenciesContainer) {
    for (const GiftConfiguration& configuration : data.giftsConfigurations) {
        // If an id occurs twice, the first configuration stays, because emplace leaves an existing
        // entry alone.
        configurations.emplace(configuration.id, configuration);
    }
    for (const GiftVisualType look : {GiftVisualType::SmallBox, GiftVisualType::MediumBox, GiftVisualType::LargeBox}) {
        prefabs[look] = [look, &currencyPrefabs, &currenciesContainer](Node& parent) -> GiftWidget& {
            return parent.Add<GiftWidget>(look, currencyPrefabs, currenciesContainer);
        };
    }
}

const GiftConfiguration* GiftSettingsProvider::GetBoxSettings(std::string_view boxId) const {
    const auto entry = configurations.find(boxId);
    if (entry == configurations.end()) {
        DevLog::Error("Gift settings for {} not found", boxId);
        return nullptr;
    }
    return &entry->second;
}

GiftWidgetTemplate GiftSettingsProvider::GetBoxPrefab(GiftVisualType giftVisualType) const {
    const auto entry = prefabs.find(giftVisualType);
    if (entry == prefabs.end()) {
        DevLog::Error("Gift prefab for {} not found", EnumName(giftVisualType));
        return {};
    }
    return entry->second;
}

std::vector<Gift::AwardInfo> GiftAwardInfoFactory::Create(RewardsPlacements /*rewardsPlacement*/,
                                                          const RewardInfo& rewardInfo) const {
    const auto& lines = rewardInfo.currencyInfos;
    // Found once, before the loop, because the awards share one sum: a reward of 50 coins and one
    // line of another currency gives two awards that both carry 50. Without a coins line they
    // carry 0.
    const auto coins = std::ranges::find(lines, Currency::Coins, &CurrencyInfo::currency);
    const int coinsAmount = coins == lines.end() ? 0 : coins->amount;
    std::vector<Gift::AwardInfo> awards;
    for (const CurrencyInfo& line : lines) {
        // The line is copied, so an award does not depend on the reward's lifetime. The factory is
        // held by pointer and must outlive the awards.
        auto createAward = [this, line](Node& parent) -> Widget& {
            if (UICurrencyView* view = currencyWidgets.GetCurrencyWidget(parent, line)) {
                return *view;
            }
            // The missing look is logged; an empty award keeps the box's sequence going.
            return parent.Add<Widget>();
        };
        awards.push_back({.createAward = std::move(createAward), .coinsAmount = coinsAmount});
    }
    return awards;
}

}  // namespace PL

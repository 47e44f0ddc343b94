#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/json.h"

namespace PL {

enum class Currency { None = 0, Coins = 1, BoosterUndoStep = 2, BoosterExtraFlask = 3 };

/// One line of a reward.
struct CurrencyInfo {
    void MapJson(JsonFields& f) {
        f("Currency", currency);
        f("Amount", amount);
        f("GiftId", giftId);
    }

    Currency currency = Currency::None;
    int amount = 0;
    std::string giftId{};
};

struct RewardInfo {
    void MapJson(JsonFields& f) { f("CurrencyInfos", currencyInfos); }

    /// In display order.
    std::vector<CurrencyInfo> currencyInfos;
};

enum class GiftVisualType { SmallBox = 1, MediumBox = 2, LargeBox = 3 };

/// What one kind of gift box looks like and holds.
struct GiftConfiguration {
    void MapJson(JsonFields& f) {
        f("id", id);
        f("giftVisual", giftVisual);
        f("content", content);
    }

    std::string id;
    GiftVisualType giftVisual = GiftVisualType::SmallBox;
    std::vector<CurrencyInfo> content;
};

class IGiftSettingsProvider {
public:
    virtual ~IGiftSettingsProvider() = default;

    /// Reports an id that has no gift, and gives null for it.
    virtual const GiftConfiguration* GetBoxSettings(std::string_view boxId) const = 0;
};

class IRewardService {
public:
    virtual ~IRewardService() = default;

    /// Credits all that the gift holds.
    virtual void ApplyGiftReward(std::string_view giftId) = 0;
};

}  // namespace PL

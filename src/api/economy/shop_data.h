#pragma once

#include "base/json.h"

namespace PL {

/// The remote value "shop_data": what the game pays, and when it points the player to the shop.
struct ShopData {
    void MapJson(JsonFields& f) {
        f("EarnCurrencyAmount", earnCurrencyAmount);
        f("LevelCompleteReward", levelCompleteReward);
        f("ShopPopupFrequency", shopPopupFrequency);
        f("ShopPopupShowCount", shopPopupShowCount);
        f("ShopPopupStartShowingLevelIndex", shopPopupStartShowingLevelIndex);
    }

    int earnCurrencyAmount = 0;
    int levelCompleteReward = 0;
    int shopPopupFrequency = 0;
    int shopPopupShowCount = 0;
    int shopPopupStartShowingLevelIndex = 0;
};

}  // namespace PL

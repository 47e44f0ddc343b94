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
        // Below zero, a win would pay nothing and the free coins would not be offered; the reminder's counts may be
        // anything.
        if (f.IsReading()) {
            for (const auto& [name, coins] : {std::pair{"EarnCurrencyAmount", earnCurrencyAmount},
                                              std::pair{"LevelCompleteReward", levelCompleteReward}}) {
                if (coins < 0) {
                    throw JsonError("expected 0 coins or more", name);
                }
            }
        }
    }

    int earnCurrencyAmount = 0;
    int levelCompleteReward = 0;
    int shopPopupFrequency = 0;
    int shopPopupShowCount = 0;
    int shopPopupStartShowingLevelIndex = 0;
};

}  // namespace PL

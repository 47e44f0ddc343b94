#pragma once

#include <functional>
#include <utility>

#include "api/economy/rewards.h"

namespace PL {

class IExtraColumnService;
class IShopService;
class IUndoService;
struct LevelSignals;

/// Credits the lines of a gift to the services that keep coins and boosters.
class RewardService final : public IRewardService {
public:
    /// `showBalance` makes the coin counter jump to an amount.
    RewardService(const IGiftSettingsProvider& gifts, IShopService& shop, IUndoService& undo,
                  IExtraColumnService& extraColumn, std::function<void(double)> showBalance, LevelSignals& signals)
        : gifts(gifts),
          shop(shop),
          undo(undo),
          extraColumn(extraColumn),
          showBalance(std::move(showBalance)),
          signals(signals) {}

    void ApplyGiftReward(std::string_view giftId) override;

private:
    void ApplyAwardByCurrencyType(const CurrencyInfo& award);

    const IGiftSettingsProvider& gifts;
    IShopService& shop;
    IUndoService& undo;
    IExtraColumnService& extraColumn;
    std::function<void(double)> showBalance;
    LevelSignals& signals;
};

}  // namespace PL

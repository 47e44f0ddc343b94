/*
 * Looks a gift up by id and credits its lines one by one, each to the shop's coins or to a
 * booster's count.
 */
#include "economy/rewards/reward_service.h"

#include "api/puzzle/boosters.h"
#include "api/puzzle/level_signals.h"
#include "core/constants.h"
#include "economy/shop/shop_service.h"

namespace PL {

void RewardService::ApplyGiftReward(std::string_view giftId) {
    const GiftConfiguration* gift = gifts.GetBoxSettings(giftId);
    // An unknown id credits nothing, and the caller is not told.
    if (!gift) {
        return;
    }
    for (const CurrencyInfo& award : gift->content) {
        ApplyAwardByCurrencyType(award);
        signals.refreshGameHud.Raise();
    }
}

void RewardService::ApplyAwardByCurrencyType(const CurrencyInfo& award) {
    switch (award.currency) {
    case Currency::Coins:
        shop.AddBalance(award.amount, Constants::shopBalanceReasonReward);
        // Read after the credit, because the counter takes the new total and not the award: 50
        // coins plus an award of 20 show 70.
        showBalance(shop.GoldBalance());
        break;
    case Currency::BoosterUndoStep:
        undo.AddAvailableCount(award.amount);
        break;
    case Currency::BoosterExtraFlask:
        extraColumn.AddAvailableCount(award.amount);
        break;
    default:
        DevLog::Error("[fortune] Unknown award to apply {}", EnumName(award.currency));
    }
}

}  // namespace PL

/*
 * Collects compile-time values under one namespace, along with two small functions that return
 * default skin ids. The variables are inline, so all source files that include the header share
 * one definition of each. Nothing here can change at run time; a new value takes effect only in
 * code that is compiled again.
 */
#pragma once

/// Numbers and names that several features must agree on.
namespace PL::Constants {

inline constexpr int initialUndoSteps = 10;
inline constexpr int initialExtraItemsCount = 2;
inline constexpr int hiddenColorId = -999;
inline constexpr int retryRequestSessionIndex = 5;

// The text constants are char arrays, so comparing two of them with == compares addresses; wrap
// one side in std::string_view to compare the text.
inline constexpr char defaultSkinStickId[] = "flask_01";
inline constexpr char defaultSkinBallsId[] = "balls_02";
inline constexpr char notBallSkinBallsId[] = "balls_04";
inline constexpr char defaultSkinBackgroundId[] = "background_01";

inline constexpr int levelToShowDailyGoals = 7;
inline constexpr int maxHintsCount = 99;
inline constexpr int minStarIndexToRateStore = 3;

inline constexpr char goldCurrencyCode[] = "currency_gold";
// 300 seconds are five minutes.
inline constexpr float earnCurrencyButtonCooldownSeconds = 300.0f;

// The slash is part of the prefix, so an id follows it directly: "skins/" and "flask_01" give
// "skins/flask_01".
inline constexpr char skinsAddressPrefix[] = "skins/";
inline constexpr char iconAddressPrefix[] = "icons/";

inline constexpr int startShowingShopReminderPopupLevelIndex = 14;
inline constexpr int shopPopupFrequency = 15;
inline constexpr int shopPopupShowCount = 2;

inline constexpr char shopBalanceReasonFreeCoins[] = "free_coins";
inline constexpr char shopBalanceReasonLevelFinish[] = "level_finish";
inline constexpr char shopBalanceReasonRandomItemPurchase[] = "random_item_purchase";
inline constexpr char shopBalanceReasonMigration[] = "migration";
inline constexpr char shopBalanceReasonDailyGoalGift[] = "daily_goal_gift";
inline constexpr char shopBalanceReasonReward[] = "shop_balance_reward";

// These texts do not follow the constant names: rings are "hoops", and only the background is
// singular. Use the constants rather than spelling the text out.
inline constexpr char shopItemTypeRings[] = "hoops";
inline constexpr char shopItemTypeBackground[] = "background";
inline constexpr char shopItemTypeFlask[] = "flasks";

inline constexpr char installDateNotFoundMessage[] = "old_version";

inline constexpr char levelProviderLimitMovesPrefix[] = "daily_limit_moves_";
inline constexpr char levelProviderExtraHardPrefix[] = "daily_extra_hard_";
inline constexpr char levelProviderKittyQuestionPrefix[] = "daily_kitty_question_";
inline constexpr int fallbackQuestionsModeFrequency = 3;
inline constexpr char defaultGameTypePrefix[] = "";
inline constexpr char specialGameTypePrefix[] = "special_";

inline constexpr bool useGoogleCpmAppConsent = true;
inline constexpr int addLimitMovesReward = 5;
inline constexpr int addMovesMaxMultiplier = 3;
inline constexpr char workshopViewSettingsAddressPrefix[] = "workshop_view_settings/";
inline constexpr int unlockedNeighborDistance = 1;

// The pointer refers to static storage, so it stays valid for the whole run and must not be freed.
constexpr const char* GetDefaultBackgroundSkinId() {
    return defaultSkinBackgroundId;
}

constexpr const char* GetDefaultBallsSkinId() {
    return defaultSkinBallsId;
}

}  // namespace PL::Constants

#pragma once

#include <vector>

#include "remote/remote_config.h"

namespace PL {

/// The quest's fixed numbers, stored keys and text keys.
namespace RatingQuestConstants {

inline constexpr int maxStarsForLevel = 3;
inline constexpr int playerDefaultId = 0;
inline constexpr int playerDefaultStars = 0;
/// Far beyond any leaderboard that the designers plan.
inline constexpr int mostParticipants = 10'000;
inline constexpr int hoursInADay = 24;
inline constexpr int threeStarsPointsAmount = 3;
/// The finish screen's bonus for an advertisement.
inline constexpr int finishStateStarsAmountForAd = 10;
/// The lowest place that wins a gift.
inline constexpr int minGiftPlace = 3;
/// The day of the entry carried over from the quest before.
inline constexpr int dayFromPreviousQuestId = 0;
/// The stars bar warns when fewer moves than this are left before a star is lost.
inline constexpr int stepsAmountToAlertPlayer = 3;
inline constexpr int showBonusRewardEveryLevelCount = 3;
inline constexpr int starsForRewardCooldown = 24 * 60 * 60;
/// The timers turn to their alert within this many minutes of the end.
inline constexpr double minutesThresholdToAlert = 60.0;

inline constexpr char firstPlaceGiftId[] = "1st_place_giftbox_rating_quest";
inline constexpr char secondPlaceGiftId[] = "2nd_place_giftbox_rating_quest";
inline constexpr char thirdPlaceGiftId[] = "3rd_place_giftbox_rating_quest";

inline constexpr char playerDefaultNameKey[] = "leaderboard_player_name";
inline constexpr char pushReclaimLeadershipTitle[] = "leaderboard_push_reclaim_leadership_title";
inline constexpr char pushReclaimLeadershipBody[] = "leaderboard_push_reclaim_leadership_body";
inline constexpr char pushMasterOfColorSortingTitle[] = "leaderboard_push_master_of_color_sorting_title";
inline constexpr char pushMasterOfColorSortingBody[] = "leaderboard_push_master_of_color_sorting_body";
inline constexpr char ratingQuestHintCompleteLevel[] = "rating_quest_tutor_complete_level";
inline constexpr char ratingQuestHintLostStar[] = "rating_quest_tutor_lost_star";
inline constexpr char restartAddMoves[] = "add_moves";

inline constexpr char lastSavedDailyCollectStarsQuestInfo[] =
    "rating_competition_last_saved_daily_collect_stars_quest_info";
inline constexpr char notGatheredRewardsFromDailyCollectStarsQuest[] =
    "rating_competition_not_gathered_rewards_from_daily_collect_stars_quest";
inline constexpr char isLeaderboardInfoPopupShown[] = "is_leaderboard_info_popup_shown";
inline constexpr char isLeaderboardGeneralInfoHintShown[] = "is_leaderboard_general_info_hint_shown";
inline constexpr char isLeaderboardLostStarHintShown[] = "is_leaderboard_lost_star_hint_shown";
inline constexpr char leaderboardLevelMovesCount[] = "leaderboard_level_moves_count";
// The misspelling is in the key that installed games have stored.
inline constexpr char leaderboardStarsButtonTouchesAmount[] = "leaderboard_stars_buttom_touches_amount";
inline constexpr char leaderboardStarsButtonCooldownStartTime[] = "leaderboard_stars_button_cooldown_start_time";
inline constexpr char leaderboardLevelExtraMoves[] = "leaderboard_level_extra_moves";

inline constexpr char paramRatingStars[] = "stars";
inline constexpr char paramRatingPlace[] = "place";
inline constexpr char paramGiftId[] = "gift_id";

}  // namespace RatingQuestConstants

/// The remote keys of the quest's tunables.
namespace RatingQuestRemoteKeys {

inline constexpr RemoteConfigKeyInt leaderboardFirstShowLevel{"leaderboard_first_show"};
inline constexpr RemoteConfigKeyInt leaderboardBotsMinLevelsForDay{"leaderboard_bots_min_levels_for_day"};
inline constexpr RemoteConfigKeyInt leaderboardBotsAdsCoef{"leaderboard_bots_ads_coef"};
inline constexpr RemoteConfigKeyInt leaderboardMaxStarsForLastBot{"leaderboard_max_stars_for_last_bot"};
inline constexpr RemoteConfigKeyInt configModeForStepsToGainStars{"leaderboard_config_for_steps_to_gain_stars"};
inline constexpr RemoteConfigKeyInt leaderboardSize{"leaderboard_size"};
inline constexpr RemoteConfigKeyInt leaderboardDurationDays{"leaderboard_duration_days"};
inline constexpr RemoteConfigKey<std::vector<int>> leaderboardRewardedStars{"leaderboard_rewarded_stars"};
inline constexpr RemoteConfigKeyBool restartPopupActive{"restart_popup_active"};
inline constexpr RemoteConfigKeyInt restartPopupCounter{"restart_popup_counter"};
inline constexpr RemoteConfigKeyInt restartPopupCooldown{"restart_popup_cooldown"};
inline constexpr RemoteConfigKeyInt restartPopupExtraMoves{"restart_popup_extra_moves"};

}  // namespace RatingQuestRemoteKeys

}  // namespace PL

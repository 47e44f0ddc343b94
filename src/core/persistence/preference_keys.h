/*
 * Gives a constant to each string that names an entry in the preference store, or that begins such
 * a name. The first group serves the Preferences class, which fixes the type and the default under
 * those keys. Stored data depends on the text on the right alone, so a constant may be renamed but
 * its string may not. The two often differ in wording, so look an entry up by its string. A new
 * string must match no other here, or two values would overwrite each other.
 */
#pragma once

/// The keys of the preference store. Players' progress is filed under them, so a key once shipped never changes.
namespace PL::PreferenceKeys {

// The properties of IPreferences.
inline constexpr char cleanInstallAppVersionKey[] = "app_clean_install_app_version";
// Written together with the install version and before it, since a stored version is taken to mean
// that the date has been set.
inline constexpr char cleanInstallAppDateKey[] = "app_clean_install_app_date";
// The presence of this key matters as well as its number: without it a start can be taken for the
// first one, and the count begins at 0.
inline constexpr char gameSessionCountKey[] = "game_session_count";
inline constexpr char soundEnabledKey[] = "sound_enabled_key";
inline constexpr char musicEnabledKey[] = "music_enabled_key";
inline constexpr char gameTotalLevelIndexKey[] = "game_total_level_index";
inline constexpr char gameUndoLeftCountKey[] = "game_undo_left_count";
inline constexpr char gameExtraItemsCountKey[] = "game_extra_items_count";
inline constexpr char termsAcceptedKey[] = "att_terms_accepted";
inline constexpr char consentStatusKey[] = "att_consent_status";
inline constexpr char pendingPushesJsonKey[] = "pending_pushes_json";
inline constexpr char sessionsCountFromFirstPushPermissionRequestKey[] =
    "sessions_count_from_first_push_permission_request";
inline constexpr char shopInventoryJsonKey[] = "inventory_json";
inline constexpr char unlockStorageItemProgressJsonKey[] = "unlock_item_progress_json_key";
inline constexpr char isUserRatedAppKey[] = "is_user_rated_app";
inline constexpr char rateUsShowedLevelsJsonKey[] = "rate_us_showed_levels_json";
inline constexpr char showShopPopupReminderShowCount[] = "show_shop_popup_reminder_show_count";
inline constexpr char shopPopupReminderLastShowedLevelIndex[] = "shop_popup_reminder_last_showed_level_index";
inline constexpr char gameSpecialTotalLevelIndexKey[] = "game_special_total_level_index";
inline constexpr char specialEnterPopupLastShowedLevelIndexKey[] = "special_enter_popup_last_showed_level_index";
inline constexpr char gameIsCurrentSpecialLevelCompletedKey[] = "game_special_is_current_special_level_completed";
inline constexpr char gameIsSpecialLevelInProgressKey[] = "game_special_is_special_level_in_progress";
inline constexpr char everyLevelSpecialKey[] = "debug_every_level_special";
// Holds a JSON map from game type to count, not a single number.
inline constexpr char totalCompletedLevelsCountKey[] = "total_completed_levels_count";
inline constexpr char selectedGameplaySettingsIndexKey[] = "selected_gameplay_settings_index";
inline constexpr char gameDailyLimitMovesTotalLevelIndexKey[] = "game_daily_limit_moves_total_level_index";
inline constexpr char gameDailyLimitMovesCurrentStepProgressKey[] = "game_daily_limit_moves_current_step_progress";
inline constexpr char gameDailyLimitMovesLeftMovesCountKey[] = "game_daily_limit_moves_left_moves_count";
// Holds JSON, whereas the other dates of this group are stored as formatted text.
inline constexpr char lastActivityDateTimeKey[] = "last_activity_date_time";
inline constexpr char startDailyDateKey[] = "game_daily_start_daily_date";
inline constexpr char dailyReadyToPlayDateTimeKey[] = "daily_ready_to_play_date_time";
inline constexpr char dailyGameStateKey[] = "game_daily_game_state";
inline constexpr char dailyGoalsSourceIndex[] = "daily_goals_source_index";
// The string itself ends in _key. Trimming it to match the other indexes would put players back at
// index 0.
inline constexpr char gameExtraHardTotalLevelIndexKey[] = "game_extra_hard_total_level_index_key";
inline constexpr char gameDailyExtraHardCurrentStepProgressKey[] = "game_daily_extra_hard_current_step_progress";
inline constexpr char unlockWorkshopItemProgressJsonKey[] = "unlock_workshop_item_progress_json";
inline constexpr char workshopInventoryJsonKey[] = "workshop_inventory_json";
inline constexpr char extraDailyLaunchDateKey[] = "game_daily_extra_launch_date";
inline constexpr char extraDailyStateKey[] = "extra_daily_state";
// Holds a JSON list of integers, not a flag.
inline constexpr char dailyExtraColumnButtonHintKey[] = "game_daily_extra_column_button_hint";
inline constexpr char dailyButtonBounceAnimationKey[] = "game_daily_button_one_time_bounce";
inline constexpr char totalInterstitialsShownCountKey[] = "total_interstitials_shown_count";
inline constexpr char gameKittyQuestionTotalLevelIndexKey[] = "game_kitty_question_total_level_index";
inline constexpr char gameDailyKittyQuestionCurrentStepProgressKey[] =
    "game_daily_kitty_question_current_step_progress";

// Keys, and parts of keys, that features use on their own.
inline constexpr char debugFirebaseOnKey[] = "firebase_debug";
inline constexpr char debugUpdateRemoteConfigOncePerDayKey[] = "debug_update_remote_config_once_per_day";
inline constexpr char gameSavedStateKey[] = "game_saved_state";
inline constexpr char guidedLevelStartKey[] = "game_guided_level_start";
// This string and the next differ by the letters "es" alone, so a slip files a value under the
// wrong entry.
inline constexpr char gameRandomLevelIndexesKey[] = "game_random_level_indexes";
inline constexpr char gameRandomLevelIndexKey[] = "game_random_level_index";
inline constexpr char gameRandomLevelPreviousIndexKey[] = "game_random_level_previous_index";
inline constexpr char vibroEnabledKey[] = "vibro_enabled_key";
// Only the start of a key. Several full keys here begin with the same text: this prefix joined to
// limit_moves_total_level_index gives exactly the string of gameDailyLimitMovesTotalLevelIndexKey.
// A suffix must therefore avoid the endings already taken, unless the same entry is meant.
inline constexpr char gameDailyPrefix[] = "game_daily_";
inline constexpr char gameDailyLimitMovesAddMovesMultiplier[] = "game_daily_add_moves_multiplier";
inline constexpr char dailyGoalsPack[] = "daily_goals_pack";
inline constexpr char dailyGoalsDateGatheringDefaultReward[] = "daily_goals_date_gathering_reward";
inline constexpr char dailyGoalsDateGatheringHardReward[] = "daily_goals_date_gathering_hard_reward";
inline constexpr char dailyGoalsFirstNotTutorialPack[] = "daily_goals_first_not_tutorial_pack";
inline constexpr char dailyGoalsFirstLaunch[] = "daily_goals_first_launch";
// The string daily_goals_pack is also the beginning of this one and of the next, so entries have
// to be matched by the whole key and not by prefix.
inline constexpr char dailyGoalsPackIndex[] = "daily_goals_pack_index";
inline constexpr char dailyGoalsPacksPosition[] = "daily_goals_packs_position";
inline constexpr char dailyGoalsTotalPacksCompleted[] = "daily_goals_total_packs_completed";
inline constexpr char dailyGoalsTasksStartTracked[] = "daily_goals_tasks_start_tracked";
inline constexpr char dailyGoalsTasksCompleteTracked[] = "daily_goals_tasks_complete_tracked";
inline constexpr char dailyGameExtraHardGuidePopupShowedKey[] = "game_daily_extra_hard_guide_popup_showed";
inline constexpr char dailyExtraHardCountedLevelKey[] = "game_daily_extra_hard_counted_level_index";
inline constexpr char dailyKittyQuestionCountedLevelKey[] = "game_daily_kitty_question_counted_level_index";
// In this entry and the next the string begins with daily_game, not game_daily, so gameDailyPrefix
// doesn't cover them.
inline constexpr char dailyGameWorkshopPositionKey[] = "daily_game_workshop_position";
inline constexpr char dailyWorkshopItemIndexKey[] = "daily_game_workshop_item_index";
inline constexpr char workshopItemSavedStateKey[] = "workshop_item_saved_state";
inline constexpr char workshopCompletedCarsKey[] = "workshop_completed_cars_statistic";
inline constexpr char dailyButtonHelpOneTimeHintKey[] = "game_daily_button_help_one_time_hint";
inline constexpr char dailyButtonGarageHintKey[] = "game_daily_button_garage_hint";

}  // namespace PL::PreferenceKeys

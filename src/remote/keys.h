#pragma once

#include <vector>

#include "remote/remote_config.h"

namespace PL {

struct HolidayEventData;
struct NotificationsConfig;
struct RemoteLevelsData;
struct ShopData;
struct SpecialModeConfig;
struct StorageConfig;
struct WorkshopConfig;

/// The game's tunables. Each needs a default in assets/Config; the records belong to those who read them.
namespace Keys {

inline constexpr RemoteConfigKeyInt interstitialRestartCooldown{"interstitial_restart_cooldown"};
inline constexpr RemoteConfigKeyInt interstitialContinueCooldown{"interstitial_continue_cooldown"};
inline constexpr RemoteConfigKeyInt interstitialAfterRewardCooldown{"interstitial_after_rewarded_cooldown"};
inline constexpr RemoteConfigKeyInt interstitialStartShowingLevel{"start_showing_interstitial_level"};
inline constexpr RemoteConfigKeyBool isShowInterstitialAfterFailedReward{
    "is_show_interstitial_after_failed_rewarded_enabled"};
inline constexpr RemoteConfigKeyInt attemptLoadRewardedTimeLimit{"attempt_load_rewarded_time_limit"};
inline constexpr RemoteConfigKeyBool isInterstitialFromBackgroundEnabled{"inter_SoftLaunch"};
inline constexpr RemoteConfigKeyString levelConfigId{"level_config_id"};
inline constexpr RemoteConfigKeyInt questionModeStartShowing{"QuestionsMode_firstLevel"};
inline constexpr RemoteConfigKeyInt questionsModeFrequency{"QuestionsMode_frequency"};
inline constexpr RemoteConfigKey<SpecialModeConfig> specialModeConfig{"special_mode_config"};
inline constexpr RemoteConfigKey<RemoteLevelsData> remoteLevels{"remote_levels"};
inline constexpr RemoteConfigKey<NotificationsConfig> notificationConfig{"Notification_Config"};
inline constexpr RemoteConfigKeyInt undoSteps{"undo_steps"};
inline constexpr RemoteConfigKeyInt undoInitialCount{"undo_initial_count"};
inline constexpr RemoteConfigKey<std::vector<int>> levelsToShowRateUs{"rate_us_show_levels"};
inline constexpr NeededRemoteConfigKey<ShopData> shopData{{"shop_data"}};
inline constexpr RemoteConfigKey<StorageConfig> storageConfig{"Storage_Config"};
inline constexpr RemoteConfigKey<WorkshopConfig> workshopConfig{"workshop_config"};
inline constexpr RemoteConfigKeyInt startShowingDailyButtonLevel{"start_of_the_days_event"};
inline constexpr RemoteConfigKeyString overrideLevelConfigId{"override_level_config_id"};
inline constexpr RemoteConfigKey<std::vector<HolidayEventData>> holidayEventData{"holiday_event_data"};
inline constexpr RemoteConfigKeyInt maxLevelForAlternativeInter{"max_level_for_alternative_inter"};
inline constexpr RemoteConfigKeyBool isActiveRetentionDayAdUnits{"is_active_retention_day_ad_units"};
inline constexpr RemoteConfigKeyString adGeo{"ad_geo"};

}  // namespace Keys
}  // namespace PL

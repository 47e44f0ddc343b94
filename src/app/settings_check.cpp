/*
 * Checks settings ahead of the scenes that use them, by reading each section as its real type and
 * then testing what a type can't express: ids that must match, files that must exist, gifts that
 * must be unique. Remote defaults and forced values go through one shared list of keys, so that
 * each value is tested by the reading of its own key. Unusable values end in `Settings::Reject`
 * with the path of the member at fault, while keys that the game doesn't know only cause a
 * warning. The values read here are dropped, so the checks leave nothing behind for the scenes.
 */
#include "app/settings_check.h"

#include <algorithm>
#include <set>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "api/economy/shop_data.h"
#include "board/gameplay_settings.h"
#include "board/view/background_view.h"
#include "daily/goals/daily_goals_analytics.h"
#include "daily/goals/daily_goals_gift_source.h"
#include "daily/workshop/workshop_storage.h"
#include "device/notifications/notifications_config.h"
#include "economy/gifts/gift_settings.h"
#include "economy/reskin/game_theme.h"
#include "economy/reskin/holiday_events.h"
#include "economy/shop/shop_storage.h"
#include "engine/services/engine_log.h"
#include "engine/services/files.h"
#include "engine/services/settings.h"
#include "puzzle/levels/level_assets.h"
#include "puzzle/levels/remote_levels.h"
#include "rating_quest/rating_constants.h"
#include "rating_quest/rating_quest_installer.h"
#include "remote/fake_remote_config.h"
#include "remote/keys.h"
#include "remote/remote_config_reader.h"
#include "remote/remote_settings.h"
#include "ui/animations/fly_animation.h"
#include "ui/views_settings.h"

namespace PL {
namespace {

// The fallback is tested against the ids first, then the files behind both the normal and the
// override configurations.
void CheckLevels(const Settings& settings, const PackagedFiles& files) {
    const auto levels = settings.Get<LevelSettings>("levels");
    // An empty list of configurations is refused here too, since it gives a count of zero. Two
    // configurations with the same id pass.
    if (std::ranges::count(levels.configs, levels.fallbackConfig, &LevelConfig::id) == 0) {
        settings.Reject("levels.fallbackConfig", "expected the id of one of levels.configs");
    }
    // Generic, because it serves the lists of two configuration types. It needs no more of an
    // element than that it is a BaseLevelAsset.
    const auto checkFiles = [&](std::string_view member, const auto& assets) {
        for (const BaseLevelAsset& asset : assets) {
            if (!files.Exists(asset.FileName())) {
                settings.Reject(member, fmt::format("the asset {} is missing from {}", asset.FileName(), files.Root()));
            }
        }
    };
    for (const LevelConfig& config : levels.configs) {
        checkFiles("levels.configs", config.configs);
    }
    for (const OverrideLevelConfig& config : levels.overrideConfigs) {
        checkFiles("levels.overrideConfigs", config.levelAssets);
    }
}

void CheckGifts(const Settings& settings) {
    std::set<std::string> ids;
    for (const GiftConfiguration& gift : settings.Get<GiftSettingsProvider::Data>("gifts").giftsConfigurations) {
        // `insert` reports in `second` whether the id was new. With the ids a, b, a the third
        // insertion gives false, and gift a is rejected.
        if (!ids.insert(gift.id).second) {
            settings.Reject("gifts.giftsConfigurations", fmt::format("the gift {} is there twice", gift.id));
        }
        // The visual can hold a number that matches none of its enumerators, and such a gift would
        // have no box to show.
        if (!IsEnumerator(gift.giftVisual)) {
            settings.Reject("gifts.giftsConfigurations", fmt::format("the gift {} has no box of its look", gift.id));
        }
    }
}

void CheckGoals(const Settings& settings) {
    // The result is dropped on purpose: reading the section is the check.
    settings.Get<DailyGoalSettings>("daily_goals");
    try {
        // Goals need a second pass, as a list that reads well can still fail to make a source.
        // That failure is an `invalid_argument`, which is turned into a rejection here so that it
        // names the settings member.
        ReadGoalsSource(settings.Get<GoalsPackList>("goals"));
    } catch (const std::invalid_argument& error) {
        settings.Reject("goals", error.what());
    }
}

/// Every key that the game reads, each as its reading takes it.
template <class Visit>
void ForEachRemoteKey(const Visit& visit) {
    namespace Quest = RatingQuestRemoteKeys;
    // The keys go to the visitor as arguments, not through a container, so each keeps its own type
    // and with it its own reading. A key that the game starts to read must be added to one of
    // these two calls. Otherwise its default is reported as unread, and neither that default nor a
    // forced value for it is checked.
    visit(Keys::interstitialRestartCooldown, Keys::interstitialContinueCooldown, Keys::interstitialAfterRewardCooldown,
          Keys::interstitialStartShowingLevel, Keys::isShowInterstitialAfterFailedReward,
          Keys::attemptLoadRewardedTimeLimit, Keys::isInterstitialFromBackgroundEnabled, Keys::levelConfigId,
          Keys::questionModeStartShowing, Keys::questionsModeFrequency, Keys::specialModeConfig, Keys::remoteLevels,
          Keys::notificationConfig, Keys::undoSteps, Keys::undoInitialCount, Keys::levelsToShowRateUs, Keys::shopData,
          Keys::storageConfig, Keys::workshopConfig, Keys::startShowingDailyButtonLevel, Keys::overrideLevelConfigId,
          Keys::holidayEventData, Keys::maxLevelForAlternativeInter, Keys::isActiveRetentionDayAdUnits, Keys::adGeo);
    // The visitor is called a second time, so it must take any number of keys and must not assume
    // that one call brings them all.
    visit(Quest::leaderboardFirstShowLevel, Quest::leaderboardBotsMinLevelsForDay, Quest::leaderboardBotsAdsCoef,
          Quest::leaderboardMaxStarsForLastBot, Quest::configModeForStepsToGainStars, Quest::leaderboardSize,
          Quest::leaderboardDurationDays, Quest::leaderboardRewardedStars, Quest::restartPopupActive,
          Quest::restartPopupCounter, Quest::restartPopupCooldown, Quest::restartPopupExtraMoves);
}

/// A tester's default stands in for the shipped one, with nothing behind it: one that the game's reading of its key
/// would pass over leaves the game on zeros, such as wins that pay nothing.
void CheckRemoteDefaults(const Settings& settings) {
    // A copy, because each key that the game knows is struck off below. What remains at the end is
    // what nobody reads.
    RemoteValueMap defaults = settings.Get<RemoteConfigSettings>("remote_config").defaults;
    const auto check = [&](const auto& key) {
        const auto given = defaults.find(key.rawValue);
        // Most keys need no default in the settings, so an absent one is no error.
        if (given == defaults.end()) {
            return;
        }
        try {
            RemoteConfigReader::Check(key, given->second);
        } catch (const JsonError& error) {
            settings.Reject(fmt::format("remote_config.defaults.{}", key.rawValue), error.what());
        }
        // Must follow the check, which still uses the value that `given` points to.
        defaults.erase(given);
    };
    ForEachRemoteKey([&](const auto&... keys) { (check(keys), ...); });
    // With one known key and one misspelled key in the map, the known one is gone by now and the
    // misspelled one gets the warning.
    for (const auto& [key, value] : defaults) {
        EngineLog::Warning(fmt::format("remote_config.defaults.{}: the game reads no such value", key));
    }
}

/// A developer's forced values stand before every other source, and nothing stands behind a forced record: one that
/// the reading of its key would refuse, or that names a file the game does not ship, leaves the game on zeros or fails
/// the reads of its key.
void CheckForcedValues(const Settings& settings, const PackagedFiles& files) {
    // Without the section or its forced values there is nothing to check, so both cases return
    // early.
    const Json* remote = settings.Find("remote_config");
    if (!remote || !remote->contains("fake_values")) {
        return;
    }
    FakeRemoteConfigValuesSO forced(files);
    try {
        // This catches a badly formed list as a whole. The loop below then looks at each entry's
        // value.
        ReadJson(JsonReader(remote->at("fake_values"), TimeZone()), forced);
    } catch (const JsonError& error) {
        settings.Reject("remote_config.fake_values", error.what());
    }
    for (size_t i = 0; i < forced.fakeConfigValues.size(); ++i) {
        const DictionaryObject& entry = forced.fakeConfigValues[i];
        // Names the entry by its place, counted from zero: the second one is
        // `remote_config.fake_values.fakeConfigValues[1]`.
        const std::string member = fmt::format("remote_config.fake_values.fakeConfigValues[{}]", i);
        // Tested before the entry's value is asked for, so that a missing file is reported as such
        // and not as a bad value.
        if (entry.useTextAsset && !files.Exists(entry.valueTextAsset)) {
            settings.Reject(member + ".valueTextAsset",
                            fmt::format("the asset {} is missing from {}", entry.valueTextAsset, files.Root()));
        }
        // Kept for each entry, so two entries that force the same key are both checked.
        bool isRead = false;
        const auto check = [&](const auto& key) {
            if (key.rawValue != entry.keyString) {
                return;
            }
            // Set before the value is tested: a bad value under a known key is still a known key.
            isRead = true;
            try {
                // The value is fetched inside the try, so a JsonError is reported under this entry
                // whether the fetch or the check throws it.
                FakeRemoteConfigService::Check(key, entry.Value(files));
            } catch (const JsonError& error) {
                settings.Reject(member, fmt::format("{}: {}", entry.keyString, error.what()));
            }
        };
        ForEachRemoteKey([&](const auto&... keys) { (check(keys), ...); });
        if (!isRead) {
            EngineLog::Warning(fmt::format("{}: the game reads no such value as {}", member, entry.keyString));
        }
    }
}

}  // namespace

// Sections without rules of their own are simply read as the type that the scenes ask for. A
// section that only the play scenes use should be added here, or its faults show up after the
// terms.
void CheckSceneSettings(const Settings& settings, const PackagedFiles& files) {
    CheckLevels(settings, files);
    settings.Get<GameSettings>("game");
    settings.Get<BackgroundViewSettings>("background");
    settings.Get<UIFlyAnimationSettingsSO>("fly_animation");
    settings.Get<StyleColorSettings>("style_colors");
    settings.Get<UIViewsSettings>("views");
    CheckGifts(settings);
    RatingQuestAssets::CheckSettings(settings);
    CheckGoals(settings);
    CheckRemoteDefaults(settings);
    CheckForcedValues(settings, files);
}

}  // namespace PL

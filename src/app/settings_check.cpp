#include "app/settings_check.h"

#include <algorithm>
#include <set>

#include <fmt/core.h>

#include "board/gameplay_settings.h"
#include "board/view/background_view.h"
#include "daily/goals/daily_goals_analytics.h"
#include "daily/goals/daily_goals_gift_source.h"
#include "economy/gifts/gift_settings.h"
#include "economy/reskin/game_theme.h"
#include "engine/services/files.h"
#include "engine/services/settings.h"
#include "puzzle/levels/level_assets.h"
#include "rating_quest/rating_quest_installer.h"
#include "ui/animations/fly_animation.h"
#include "ui/views_settings.h"

namespace PL {
namespace {

void CheckLevels(const Settings& settings, const PackagedFiles& files) {
    const auto levels = settings.Get<LevelSettings>("levels");
    if (std::ranges::count(levels.configs, levels.fallbackConfig, &LevelConfig::id) == 0) {
        settings.Reject("levels.fallbackConfig", "expected the id of one of levels.configs");
    }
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
        if (!ids.insert(gift.id).second) {
            settings.Reject("gifts.giftsConfigurations", fmt::format("the gift {} is there twice", gift.id));
        }
        if (!IsEnumerator(gift.giftVisual)) {
            settings.Reject("gifts.giftsConfigurations", fmt::format("the gift {} has no box of its look", gift.id));
        }
    }
}

void CheckGoals(const Settings& settings) {
    settings.Get<DailyGoalSettings>("daily_goals");
    try {
        ReadGoalsSource(settings.Get<GoalsPackList>("goals"));
    } catch (const std::invalid_argument& error) {
        settings.Reject("goals", error.what());
    }
}

}  // namespace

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
}

}  // namespace PL

#include "device/service_menu/service_menu_options.h"

#include <regex>
#include <stdexcept>

#include <fmt/core.h>

#include "api/ads/ads_controller.h"
#include "api/device/feedback_service.h"
#include "api/puzzle/level_signals.h"
#include "base/enum.h"
#include "base/text.h"
#include "core/dev_log.h"
#include "core/performance/fps_counter.h"
#include "core/performance/on_demand_rendering.h"
#include "core/performance/performance_service.h"
#include "core/utils/utils.h"
#include "engine/engine.h"
#include "engine/scene/camera.h"

namespace PL {
namespace {

constexpr int highFrameRateFrom = 55;
constexpr int lowFrameRate = 30;

std::string Category(std::string_view category) {
    return std::string(category);
}

/// A switch kept as an int in the store, as the native side reads it there too.
DebugOption StoredSwitch(PreferenceStore& store, std::string name, const char* key, int fallback) {
    return DebugToggle(
        Category(ServiceMenuCategories::utilities), std::move(name),
        [&store, key, fallback] { return store.GetInt(key, fallback) != 0; },
        [&store, key](bool on) {
            store.SetInt(key, on ? 1 : 0);
            store.Flush();
        });
}

}  // namespace

std::vector<DebugOption> UtilitiesServiceMenu::GetOptions() {
    auto options = StoreOptions();
    std::ranges::move(RenderingOptions(), std::back_inserter(options));
    PreferenceStore& store = services.store;
    options.push_back(DebugToggle(
        Category(ServiceMenuCategories::utilities), "Amazon debug",
        [&store] { return store.GetInt("amazon_debug") == 1; },
        [&store](bool on) { store.SetInt("amazon_debug", on ? 1 : 0); }));
    options.back().note = "Only kept; changes nothing";
    options.push_back(DebugAction(Category(ServiceMenuCategories::utilities), "Test push", [this] {
        if (services.scene.scheduleTestPush) {
            services.scene.scheduleTestPush();
        } else {
            DevLog::Warn("There is no notification scheduler until the game has loaded");
        }
    }));
    return options;
}

std::vector<DebugOption> UtilitiesServiceMenu::StoreOptions() {
    std::vector<DebugOption> options;
    options.push_back(
        DebugAction(Category(ServiceMenuCategories::utilities), "Clear Settings", services.clearSettings));
    options.back().note = "Deletes all progress and starts again";
    options.push_back(DebugAction(Category(ServiceMenuCategories::utilities), "Test crash",
                                  [] { throw std::runtime_error("Test exception"); }));
    options.push_back(StoredSwitch(services.store, "iOS Firebase Debug", "firebase_debug", 0));
    options.back().note = "Has no effect on this platform";
    options.push_back(StoredSwitch(services.store, "Update Remote Config Once Per Day",
                                   "debug_update_remote_config_once_per_day", 1));
    options.back().note = "Only kept; changes nothing";
    IAdsController& ads = services.ads;
    options.push_back(DebugToggle(
        Category(ServiceMenuCategories::utilities), "Ads Enabled", [&ads] { return ads.IsAdsEnabled(); },
        [&ads](bool on) { ads.SetIsAdsEnabled(on); }));
    return options;
}

std::vector<DebugOption> UtilitiesServiceMenu::RenderingOptions() {
    Display& display = services.display;
    const ServiceMenuScene& scene = services.scene;
    std::vector<DebugOption> options;
    options.push_back(DebugToggle(
        Category(ServiceMenuCategories::utilities), "Frame Rate 30",
        [&display] { return display.targetFrameRate < highFrameRateFrom; },
        [&display](bool on) { display.targetFrameRate = on ? lowFrameRate : display.refreshRate; }));
    options.push_back(DebugToggle(
        Category(ServiceMenuCategories::utilities), "Show FPS",
        [&scene] { return scene.fpsCounter && scene.fpsCounter->IsCounterVisible(); },
        [&scene](bool on) {
            if (scene.fpsCounter) {
                scene.fpsCounter->ShowCounter(on);
            }
        }));
    options.back().note = "The game has no read-out to show";
    options.push_back(DebugToggle(
        Category(ServiceMenuCategories::utilities), "OnDemand Rendering",
        [&scene] { return scene.onDemandRendering && scene.onDemandRendering->IsEnabled(); },
        [&scene](bool on) {
            if (scene.onDemandRendering) {
                scene.onDemandRendering->SetIsEnabled(on);
            }
        }));
    options.push_back(DebugNumber(Category(ServiceMenuCategories::utilities), "OnDemand Render Interval",
                                  [&display] { return display.renderFrameInterval; }));
    return options;
}

std::vector<DebugOption> PostProcessingServiceMenu::GetOptions() {
    std::vector<DebugOption> options;
    options.push_back(DebugToggle(
        Category(ServiceMenuCategories::postProcessing), "Shadows", [this] { return display.shadows; },
        [this](bool on) { display.shadows = on; }));
    options.push_back(DebugToggle(
        Category(ServiceMenuCategories::postProcessing), "FXAA",
        [this] { return scene.camera && scene.camera->antiAliasing; },
        [this](bool on) {
            if (scene.camera) {
                scene.camera->antiAliasing = on;
            }
        }));
    options.back().note = "Smooths the edges of lines on the board";
    options.push_back(Multisampling(2, 4));
    options.push_back(Multisampling(4, 2));
    return options;
}

DebugOption PostProcessingServiceMenu::Multisampling(int samples, int other) {
    // Switching one off keeps the other if that is what is on.
    auto option = DebugToggle(
        Category(ServiceMenuCategories::postProcessing), "MSAA " + std::to_string(samples),
        [this, samples] { return display.multisampling == samples; },
        [this, samples, other](bool on) {
            display.multisampling = on ? samples : (display.multisampling == other ? other : 0);
        });
    option.note = fmt::format("{} samples a pixel, for this run", samples);
    return option;
}

std::string UserConfigurationServiceMenu::Columns(std::string_view profile) {
    std::vector<std::string> names;
    for (const auto line : Split(profile, '\n')) {
        names.emplace_back(line.substr(0, line.find(':')));
    }
    return Join(names, "\n");
}

std::string UserConfigurationServiceMenu::Values(std::string_view profile) {
    static const std::regex name("[A-Za-z0-9]+:\\s", std::regex::icase);
    return std::regex_replace(std::string(profile), name, "");
}

std::vector<DebugOption> UserConfigurationServiceMenu::GetOptions() {
    const auto copy = [this](std::string (*part)(std::string_view)) {
        return [this, part] { CopyToClipboard(part(performance.DebugComplexUserInfo())); };
    };
    return {
        DebugAction(Category(ServiceMenuCategories::userConfiguration), "COLUMNS Copy", copy(Columns)),
        DebugAction(Category(ServiceMenuCategories::userConfiguration), "VALUES Copy", copy(Values)),
        DebugAction(Category(ServiceMenuCategories::userConfiguration), "ALL Copy",
                    [this] { CopyToClipboard(performance.DebugComplexUserInfo()); }),
    };
}

void UserConfigurationServiceMenu::CopyToClipboard(std::string text) {
    DevLog::Info("[CopyToClipboard] " + text);
    engine.CopyToClipboard(std::move(text));
}

std::vector<DebugOption> DailyGoalsServiceMenu::GetOptions() {
    const std::string category(ServiceMenuCategories::dailyGoals);
    DebugChoice types;
    for (const auto& type : enumerators<GoalType>) {
        types.names.emplace_back(type.name);
    }
    types.get = [this] {
        return static_cast<int>(std::ranges::find(enumerators<GoalType>, goalType, &Enumerator<GoalType>::value) -
                                enumerators<GoalType>.begin());
    };
    types.set = [this](int index) { goalType = enumerators<GoalType>.at(index).value; };
    return {
        DebugAction(category, "Complete All Goals", [this] { signals.debugCompleteAllDailyGoals.Raise(); }),
        DebugAction(category, "Complete Goal", [this] { signals.debugCompleteDailyGoal.Raise({goalType}); }),
        DebugAction(category, "Update Progress",
                    [this] { signals.debugUpdateDailyGoalProgress.Raise({goalType, retriesCount}); }),
        DebugNumber(
            category, "Retries Count", [this] { return retriesCount; }, [this](int count) { retriesCount = count; }),
        DebugEnum(category, "Daily Goal Type", std::move(types)),
    };
}

std::vector<DebugOption> DailyGameServiceMenu::GetOptions() {
    constexpr int minimalMovesCount = 5;
    const std::string category(ServiceMenuCategories::dailyGame);
    return {
        DebugAction(category, "Set minimal moves count",
                    [this] { signals.debugSetMinimalMovesCount.Raise(minimalMovesCount); }),
        DebugAction(category, "Set daily completed yesterday",
                    [this] { signals.debugSetDailyCompletedYesterday.Raise(); }),
    };
}

std::vector<DebugOption> HapticServiceMenu::GetOptions() {
    return {DebugAction(Category(ServiceMenuCategories::utilities), "Log haptic device info",
                        [this] { feedback.LogDeviceInfo(); })};
}

std::vector<DebugOption> LocalizationServiceMenu::GetOptions() {
    return {DebugNumber(
        Category(ServiceMenuCategories::localization), "Set Locale",
        [this] { return LocalizationUtils::GetCurrentLanguageIndex(strings); },
        [this](int index) { LocalizationUtils::SetLanguage(strings, index); })};
}

}  // namespace PL

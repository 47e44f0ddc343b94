#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "api/daily/daily_goals.h"
#include "api/device/service_menu.h"

namespace PL {

class Camera;
class DebugFpsCounter;
class Display;
class Engine;
class IAdsController;
class IFeedbackService;
class ILevelsController;
class OnDemandRenderingService;
class PerformanceService;
class PreferenceStore;
class Strings;
struct LevelSignals;

/// What the options reach in the scenes. The panel outlives them, so each is missing while its scene is not there.
struct ServiceMenuScene {
    const ILevelsController* levels = nullptr;
    /// The board's, whose anti-aliasing smooths the edges of lines.
    Camera* camera = nullptr;
    DebugFpsCounter* fpsCounter = nullptr;
    OnDemandRenderingService* onDemandRendering = nullptr;
    std::function<void()> scheduleTestPush;
};

/// The tools that touch the whole application: its store, frame rate and rendering, and a crash and a notification
/// on demand.
class UtilitiesServiceMenu final : public IServiceMenuOptionsProvider {
public:
    struct Services {
        PreferenceStore& store;
        Display& display;
        IAdsController& ads;
        const ServiceMenuScene& scene;
        /// Deletes every stored key and starts the game anew, as the services keep what they read at the start.
        std::function<void()> clearSettings;
    };

    explicit UtilitiesServiceMenu(Services services) : services(std::move(services)) {}

    std::vector<DebugOption> GetOptions() override;

private:
    std::vector<DebugOption> StoreOptions();
    std::vector<DebugOption> RenderingOptions();

    Services services;
};

/// Switches of the drawing, for the run: shadows, the smoothing of lines, and multisampling.
class PostProcessingServiceMenu final : public IServiceMenuOptionsProvider {
public:
    PostProcessingServiceMenu(Display& display, const ServiceMenuScene& scene) : display(display), scene(scene) {}

    std::vector<DebugOption> GetOptions() override;

private:
    DebugOption Multisampling(int samples, int other);

    Display& display;
    const ServiceMenuScene& scene;
};

/// Copies of the device profile, whole or split into its names and its values, for a spreadsheet.
class UserConfigurationServiceMenu final : public IServiceMenuOptionsProvider {
public:
    UserConfigurationServiceMenu(Engine& engine, const PerformanceService& performance)
        : engine(engine), performance(performance) {}

    /// Of each line "name: value", the name.
    static std::string Columns(std::string_view profile);
    /// Of each line "name: value", the value.
    static std::string Values(std::string_view profile);

    std::vector<DebugOption> GetOptions() override;

private:
    void CopyToClipboard(std::string text);

    Engine& engine;
    const PerformanceService& performance;
};

/// Completes today's goals, or sets the progress of one, by hand. The goals heed it only while they run on the present
/// level.
class DailyGoalsServiceMenu final : public IServiceMenuOptionsProvider {
public:
    explicit DailyGoalsServiceMenu(LevelSignals& signals) : signals(signals) {}

    std::vector<DebugOption> GetOptions() override;

private:
    LevelSignals& signals;
    int retriesCount = 0;
    GoalType goalType = GoalType::None;
};

/// Puts the daily game in the states that are slow to reach by playing.
class DailyGameServiceMenu final : public IServiceMenuOptionsProvider {
public:
    explicit DailyGameServiceMenu(LevelSignals& signals) : signals(signals) {}

    std::vector<DebugOption> GetOptions() override;

private:
    LevelSignals& signals;
};

/// Writes what the device says of its vibration to the log, where a tester reads why a buzz is missing.
class HapticServiceMenu final : public IServiceMenuOptionsProvider {
public:
    explicit HapticServiceMenu(IFeedbackService& feedback) : feedback(feedback) {}

    std::vector<DebugOption> GetOptions() override;

private:
    IFeedbackService& feedback;
};

/// Steps through the game's languages by number, without a trip to the settings.
class LocalizationServiceMenu final : public IServiceMenuOptionsProvider {
public:
    explicit LocalizationServiceMenu(Strings& strings) : strings(strings) {}

    std::vector<DebugOption> GetOptions() override;

private:
    Strings& strings;
};

}  // namespace PL

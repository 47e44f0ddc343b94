#include "app/settings_check.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/services/files.h"
#include "engine/services/settings.h"

namespace PL {
namespace {

/// The shipped settings with a tester's remote defaults over them, checked as the start checks them.
void CheckDefaults(const std::string& defaults) {
    const PackagedFiles files;
    Settings settings(files);
    settings.Merge(R"({"remote_config": {"defaults": )" + defaults + "}}", "mine.json");
    CheckSceneSettings(settings, files);
}

TEST(SettingsCheck, ARemoteDefaultThatItsKeysReadingWouldPassOverStopsTheStartByName) {
    const std::pair<std::string, std::string> cases[] = {
        // A record that the game can't do without, which would pay nothing for a win.
        {R"({"shop_data": {}})", "shop_data: it holds no record"},
        {R"({"shop_data": ""})", "shop_data: it holds no record"},
        {R"({"shop_data": "null"})", "shop_data: it holds no record"},
        {R"({"shop_data": {"LevelCompleteReward": "many"}})",
         "shop_data: LevelCompleteReward: expected a whole number"},
        // Records that the game may do without, of a shape that they can't have.
        {R"({"special_mode_config": 5})", "special_mode_config: expected an object"},
        {R"({"rate_us_show_levels": {"a": 1}})", "rate_us_show_levels: expected an array"},
        {R"({"leaderboard_rewarded_stars": "[1, \"x\"]"})", "leaderboard_rewarded_stars: [1]: expected a whole number"},
        {R"({"holiday_event_data": [{"StartTime": "soon"}]})", "holiday_event_data: [0].StartTime:"},
        {R"({"Storage_Config": "{"})", "Storage_Config: expected JSON"},
        // Scalars, the quest's among them.
        {R"({"undo_steps": "five"})", "undo_steps: expected a whole number"},
        {R"({"leaderboard_size": 2.5})", "leaderboard_size: expected a whole number"},
        {R"({"restart_popup_active": "maybe"})", "restart_popup_active: expected true or false"},
    };
    for (const auto& [defaults, message] : cases) {
        try {
            CheckDefaults(defaults);
            ADD_FAILURE() << defaults;
        } catch (const SettingsError& error) {
            EXPECT_TRUE(std::string(error.what()).starts_with("mine.json: remote_config.defaults." + message))
                << error.what();
        }
    }
}

TEST(SettingsCheck, EveryShippedValueAndAnyUsableOneServesAsADefault) {
    const std::string shipped = PackagedFiles().Read("Config/default_config.android.json");
    testing::internal::CaptureStderr();
    EXPECT_NO_THROW(CheckDefaults(shipped));
    for (const char* usable : {R"({"shop_data": {"LevelCompleteReward": 30}})", R"({"special_mode_config": ""})",
                               R"({"rate_us_show_levels": "[1, 2]"})", R"({"undo_steps": "7"})", R"({"ad_geo": 5})"}) {
        EXPECT_NO_THROW(CheckDefaults(usable)) << usable;
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "each shipped key is read, and checked as it is read";

    testing::internal::CaptureStderr();
    CheckDefaults(R"({"shop_dta": {}})");
    EXPECT_NE(
        testing::internal::GetCapturedStderr().find("remote_config.defaults.shop_dta: the game reads no such value"),
        std::string::npos);
}

}  // namespace
}  // namespace PL

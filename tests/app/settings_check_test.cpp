/*
 * Lays test values over the shipped settings and runs the start's own check on them, expecting
 * either a SettingsError with a given beginning or a quiet pass. One helper puts the values in as
 * remote defaults, the other as forced values, and both let the error through to the test. The
 * tables pair each faulty input with the text that must name its place. Unknown keys do not stop
 * the check but are reported on stderr, so the tests capture that stream and also expect it to
 * stay empty for usable values.
 */
#include "app/settings_check.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/services/files.h"
#include "engine/services/settings.h"

namespace PL {
namespace {

/// The shipped settings with a tester's remote defaults over them, checked as the start checks them.
void CheckDefaults(const std::string& defaults) {
    // Each call starts from the shipped files again, so no case sees the values of the one before.
    const PackagedFiles files;
    Settings settings(files);
    // The argument is pasted in as it is and must be one complete JSON value; the two braces after
    // it close remote_config and the outer object. The file name given here is what the expected
    // messages begin with.
    settings.Merge(R"({"remote_config": {"defaults": )" + defaults + "}}", "mine.json");
    CheckSceneSettings(settings, files);
}

// A record may come as JSON or as a text that holds JSON, and both forms are checked down to their
// members: -1 in an object and -50 inside a quoted text are refused with the same words.
TEST(SettingsCheck, ARemoteDefaultThatItsKeysReadingWouldPassOverStopsTheStartByName) {
    const std::pair<std::string, std::string> cases[] = {
        // A record that the game can't do without, which would pay nothing for a win.
        {R"({"shop_data": {}})", "shop_data: it holds no record"},
        {R"({"shop_data": ""})", "shop_data: it holds no record"},
        {R"({"shop_data": "null"})", "shop_data: it holds no record"},
        {R"({"shop_data": {"LevelCompleteReward": "many"}})",
         "shop_data: LevelCompleteReward: expected a whole number"},
        // Coins below zero, which would pay nothing for a win and take the free coins away.
        {R"({"shop_data": {"LevelCompleteReward": -1}})", "shop_data: LevelCompleteReward: expected 0 coins or more"},
        {R"({"shop_data": "{\"EarnCurrencyAmount\": -50}"})",
         "shop_data: EarnCurrencyAmount: expected 0 coins or more"},
        {R"({"special_mode_config": {"level_complete_reward": -100}})",
         "special_mode_config: level_complete_reward: expected 0 coins or more"},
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
    // Reaching ADD_FAILURE means that the check let the value pass; the input is printed to tell
    // which case it was. Every case runs, even after one has failed.
    for (const auto& [defaults, message] : cases) {
        try {
            CheckDefaults(defaults);
            ADD_FAILURE() << defaults;
        } catch (const SettingsError& error) {
            // Only the beginning is compared, so an expected text may stop early: the one for
            // StartTime ends at the colon and leaves the reason open.
            EXPECT_TRUE(std::string(error.what()).starts_with("mine.json: remote_config.defaults." + message))
                << error.what();
        }
    }
}

/// The shipped settings with a developer's forced values over them, switched on, checked as the start checks them.
void CheckForced(const std::string& values) {
    const PackagedFiles files;
    Settings settings(files);
    // The forced list is merged together with the switch that puts it in force. Three braces close
    // fake_values, remote_config and the outer object.
    settings.Merge(R"({"remote_config": {"fake_values": {"overrideRemoteConfigValues": true, "fakeConfigValues": )" +
                       values + "}}}",
                   "mine.json");
    CheckSceneSettings(settings, files);
}

// Messages name an entry by its place in the list, counted from 0. In the case with two entries
// the first, undo_steps with 3, is usable, so the error has to say [1] and not [0].
TEST(SettingsCheck, AForcedValueThatItsKeysReadingWouldRefuseStopsTheStartByName) {
    const std::pair<std::string, std::string> cases[] = {
        {R"([{"keyString": "undo_steps", "valueString": "five"}])", "[0]: undo_steps: expected a whole number"},
        {R"([{"keyString": "undo_steps"}])", "[0]: undo_steps: expected a whole number"},
        {R"([{"keyString": "inter_SoftLaunch", "valueString": "1"}])", "[0]: inter_SoftLaunch: expected true or false"},
        {R"([{"keyString": "undo_steps", "valueString": "3"}, {"keyString": "shop_data", "valueString": "{"}])",
         "[1]: shop_data: not valid JSON"},
        {R"([{"keyString": "shop_data", "valueString": " "}])", "[0]: shop_data: it holds no record"},
        {R"([{"keyString": "shop_data", "valueString": "{\"LevelCompleteReward\": -20}"}])",
         "[0]: shop_data: LevelCompleteReward: expected 0 coins or more"},
        {R"([{"keyString": "rate_us_show_levels", "valueString": "{\"a\": 1}"}])",
         "[0]: rate_us_show_levels: expected an array"},
        // A file that the game does not ship would leave the inline text in force without a word.
        {R"([{"keyString": "shop_data", "valueString": "{}", "useTextAsset": true, "valueTextAsset": "Config/none.json"}])",
         "[0].valueTextAsset: the asset Config/none.json is missing"},
        // A shipped file that is no record of the key.
        {R"([{"keyString": "shop_data", "useTextAsset": true, "valueTextAsset": "Config/local_storage.json"}])",
         "[0]: shop_data: expected an object"},
    };
    for (const auto& [values, message] : cases) {
        try {
            CheckForced(values);
            ADD_FAILURE() << values;
        } catch (const SettingsError& error) {
            // No dot stands between fakeConfigValues and the message, because each message begins
            // with the entry's index in brackets.
            EXPECT_TRUE(std::string(error.what())
                            .starts_with("mine.json: remote_config.fake_values.fakeConfigValues" + message))
                << error.what();
        }
    }
    testing::internal::CaptureStderr();
    // The usable side of the same rules: blanks around a number, a capital letter in True, and a
    // reward of exactly 0. An entry for shop_data without any valueString passes, while one with a
    // single blank is refused above. The asset that is refused as a shop_data record serves for
    // level_config_id.
    EXPECT_NO_THROW(CheckForced(R"([{"keyString": "undo_steps", "valueString": " 7 "},
                                   {"keyString": "inter_SoftLaunch", "valueString": "True"},
                                   {"keyString": "level_config_id"},
                                   {"keyString": "rate_us_show_levels", "valueString": ""},
                                   {"keyString": "shop_data"},
                                   {"keyString": "shop_data", "valueString": "{\"LevelCompleteReward\": 0}"},
                                   {"keyString": "level_config_id", "useTextAsset": true,
                                    "valueTextAsset": "Config/local_storage.json"}])"));
    // The captured text must be taken before the next capture starts, since the test library
    // allows only one at a time.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    testing::internal::CaptureStderr();
    // A misspelt key lets the check finish; it is reported with its index and its spelling.
    CheckForced(R"([{"keyString": "undo_stepz", "valueString": "7"}])");
    EXPECT_NE(testing::internal::GetCapturedStderr().find(
                  "remote_config.fake_values.fakeConfigValues[0]: the game reads no such value as undo_stepz"),
              std::string::npos);
}

TEST(SettingsCheck, EveryShippedValueAndAnyUsableOneServesAsADefault) {
    // The whole shipped file becomes the defaults, so a key added there without a reading in the
    // game would show up in the captured output and fail this test.
    const std::string shipped = PackagedFiles().Read("Config/default_config.android.json");
    testing::internal::CaptureStderr();
    EXPECT_NO_THROW(CheckDefaults(shipped));
    // Values need not have the type they are read as: an array and a number may come as text. An
    // empty text is fine for special_mode_config, though shop_data is refused with one.
    for (const char* usable : {R"({"shop_data": {"LevelCompleteReward": 30}})", R"({"special_mode_config": ""})",
                               R"({"rate_us_show_levels": "[1, 2]"})", R"({"undo_steps": "7"})", R"({"ad_geo": 5})"}) {
        EXPECT_NO_THROW(CheckDefaults(usable)) << usable;
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "each shipped key is read, and checked as it is read";

    testing::internal::CaptureStderr();
    // The outcome is a report and not an error; an exception here would fail the test by itself.
    CheckDefaults(R"({"shop_dta": {}})");
    EXPECT_NE(
        testing::internal::GetCapturedStderr().find("remote_config.defaults.shop_dta: the game reads no such value"),
        std::string::npos);
}

}  // namespace
}  // namespace PL

/*
 * Plays the real game through text commands and judges the service menu by the controls on offer,
 * the stored preferences and the journal. The fixture prepares a temporary folder, starts the
 * driver in it, agrees to the terms and plays one level, so a test body begins at position 2.
 * Tests that need the menu first call Handshake, which sends a link and lets the companion answer;
 * only then can the panel and the overlay be tapped. Preferences outlive a restart, but references
 * into the running game do not, so they are fetched anew after one.
 */
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/game.h"
#include "app/gameplay_context.h"
#include "app/project_context.h"
#include "app/ui_context.h"
#include "drive/driver.h"
#include "engine/platform/program.h"
#include "engine/services/files.h"
#include "support/environment.h"
#include "support/temp_folder.h"

namespace PL {
namespace {

// Goes into the settings file and is later searched for in the journal, so it has to be a text
// that nothing else would write there.
constexpr char secret[] = "testers-own-secret";
// Both links are whole driver commands, with the leading word included, and go to Run or Handshake
// as they stand.
constexpr char enable[] = "link com.pellarin.ringlet://ServiceMenu/enableMenu";
constexpr char disable[] = "link com.pellarin.ringlet://ServiceMenu/disableMenu";

/// The real game in the driver beside the real companion, on a desktop that has the companion installed unless a
/// test says otherwise. Both read the same settings file, so they share a secret that is not the shipped one.
class ServiceMenu : public testing::Test {
protected:
    /// `more` are further members of the settings file.
    explicit ServiceMenu(bool companionInstalled = true, std::string_view more = "") {
        // Doubled braces print as single ones. `more` lands behind the closing brace of
        // service_menu, so it must be empty or begin with a comma, as in `, "gameplay_bundles":
        // {...}`; otherwise the file is not valid JSON.
        WriteFile(folder / "settings.json", fmt::format(R"({{"service_menu": {{"secret": "{}"}}{}}})", secret, more));
        // Without the companion the list is still written, but empty, so that no handler is
        // registered in this folder for the companion's links.
        WriteFile(folder / "config/mimeapps.list",
                  companionInstalled
                      ? "[Default Applications]\nx-scheme-handler/com.pellarin.servicemenu=servicemenu.desktop\n"
                      : "");
        // Set before the driver is made, so that the game finds the test's handler list from its
        // start and not that of the user who runs the tests. The variable belongs to the whole
        // process, which is why the destructor has to remove it.
        setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
        // The data folder is new for each test, so no preference or journal line carries over from
        // another one.
        driver = std::make_unique<Driver>(
            EngineOptions{.dataDirectory = folder / "data", .settingsFile = folder / "settings.json"});
        // A fresh data folder starts with the terms, which have to be agreed to before a level can
        // be played. Winning one level then leaves the game at position 2, the number from which
        // the tests count.
        Run("reach terms.agree");
        Run("tap terms.agree");
        Run("play 1");
    }

    // The driver goes first, while its folder and the variable that it was started with are still
    // there.
    ~ServiceMenu() override {
        driver.reset();
        unsetenv("XDG_CONFIG_HOME");
    }

    // Checks two things after each command: that it was accepted, and that the session has counted
    // no error so far. A test that causes an error on purpose therefore has to call
    // driver->Execute itself. Failed checks do not stop the test, and the answer is returned
    // either way.
    Json Run(const std::string& command) {
        Json answer = driver->Execute(command);
        EXPECT_EQ(answer["ok"], true) << command << ": " << answer;
        EXPECT_EQ(driver->session.ErrorCount(), 0) << command;
        return answer;
    }

    // Asks for the state anew at each call, so the answer holds for this moment only and may
    // change with the next command.
    bool Offers(const std::string& control) {
        const Json controls = Run("state")["controls"];
        return std::ranges::find(controls, Json(control)) != controls.end();
    }

    // A journal that can't be read counts as an empty one.
    std::string Journal() const { return ReadFile(folder / "data/journal.jsonl").value_or(""); }

    /// The links that the game asked the desktop to open.
    std::vector<std::string> OpenedLinks() const {
        // The journal is held in a local variable so that the text outlives the loop over its
        // pieces.
        std::vector<std::string> links;
        const std::string journal = Journal();
        for (const auto line : Split(journal, '\n')) {
            // Looks at the raw text before parsing, so that the empty piece after the last line
            // break never reaches the parser, which would throw on it. The match relies on the
            // journal being written without blanks around the colon.
            if (line.find(R"("to":"system")") != std::string_view::npos) {
                links.push_back(nlohmann::json::parse(line)["params"]["url"]);
            }
        }
        return links;
    }

    // Serves enabling and disabling alike: the link makes the request, and the second command lets
    // the companion act on it. Until that second step the switch has not changed.
    void Handshake(const std::string& request) {
        Run(request);
        Run("companion");
    }

    // Declared before the driver, so that it exists when the constructor's body writes into it and
    // is destroyed after the driver.
    TempFolder folder;
    std::unique_ptr<Driver> driver;
};

class ServiceMenuWithoutCompanion : public ServiceMenu {
protected:
    ServiceMenuWithoutCompanion() : ServiceMenu(false) {}
};

class ServiceMenuDrawingBundles : public ServiceMenu {
protected:
    // The text starts with a comma because it continues the settings object right after
    // service_menu.
    ServiceMenuDrawingBundles() : ServiceMenu(true, R"(, "gameplay_bundles": {"random": true})") {}

    // One backspace from the end removes one character, so this works only while the field holds a
    // single digit. That is so here: the bundles are 0 to 2, and the refused entry is 3.
    void TypeIndex(const std::string& text) {
        Run("tap panel.option.settings_index_0_2");
        Run("key end");
        Run("key backspace");
        Run("type " + text);
        Run("key enter");
        Run("wait 0.2");
    }

    // Compares whole texts, line breaks included; a part of a longer text does not count.
    bool ShowsText(const std::string& text) {
        const Json texts = Run("state")["texts"];
        return std::ranges::find(texts, Json(text)) != texts.end();
    }
};

TEST_F(ServiceMenu, TheCompanionsAnswerUnlocksThePanelWhoseOptionsAct) {
    EXPECT_FALSE(Offers("panel.open"));
    EXPECT_FALSE(Offers("debug.toggle"));
    Handshake(enable);
    Run("expect /prefs/com.pellarin.servicemenu.enabled 1");
    EXPECT_TRUE(Offers("debug.toggle"));

    // Kept as a reference, so that each later Value() reads the banner's current state. The value
    // from before the panel opens is copied, to be compared once it has closed.
    CompositeBool& banner = driver->session.GetGame().Project().ads.controller.IsBannerEnabled();
    const bool bannerBefore = banner.Value();
    Run("tap panel.open");
    EXPECT_TRUE(Offers("panel.close"));
    EXPECT_FALSE(banner.Value()) << "the banner gives way to the panel";
    EXPECT_FALSE(Offers("panel.category.gameplay")) << "while installations keep the shipped bundle";
    Run("tap panel.category.levels");
    Run("expect /position 2");
    Run("tap panel.option.level_index.plus");
    // The step changes the level from 2 to 3; the test goes on only when the option is on offer
    // again.
    Run("until panel.option.level_index");
    Run("expect /position 3");
    Run("tap panel.option.level_index");
    // The field holds one digit here, so a single backspace empties it. Without that the 7 would
    // join the old digit and ask for another level.
    Run("key end");
    Run("key backspace");
    Run("type 7");
    Run("key enter");
    Run("wait 0.2");
    Run("expect /position 7");
    Run("tap panel.close");
    Run("wait 0.5");
    EXPECT_EQ(banner.Value(), bannerBefore);
    EXPECT_EQ(Journal().find(secret), std::string::npos) << "the secret is never journaled";
}

TEST_F(ServiceMenu, MakesTodaysDailyRunYesterdaysAndLeavesALimitedRunFiveMoves) {
    Handshake(enable);
    Run("tap panel.open");
    Run("tap panel.category.daily_game_type");
    Run("tap panel.option.set_daily_completed_yesterday");
    // The day is written out, so the test counts on the driver giving the game a fixed date and
    // not the machine's.
    Run("expect /prefs/game_daily_start_daily_date \"2026-06-09 00:00:00\"");
    Run("expect /prefs/game_daily_extra_launch_date \"2026-06-09 00:00:00\"");
    Run("tap panel.option.set_minimal_moves_count");
    EXPECT_EQ(driver->session.GetGame().UI()->boosters.limitMoves.LeftMoves(), 5);
}

TEST_F(ServiceMenu, DisablingKeepsThePanelUntilTheNextStart) {
    Handshake(enable);
    Handshake(disable);
    Run("expect /prefs/com.pellarin.servicemenu.enabled 0");
    EXPECT_TRUE(Offers("panel.open"));
    EXPECT_FALSE(Offers("debug.toggle")) << "the overlay follows the switch at once";
    // The restart keeps the data folder, so the new start reads the stored 0 and leaves the panel
    // out.
    Run("restart");
    Run("until board");
    EXPECT_FALSE(Offers("panel.open"));
}

TEST_F(ServiceMenu, EveryFeaturesPageIsThereOnceTheMenuWasEnabledAtTheStart) {
    Handshake(enable);
    Run("tap panel.open");
    EXPECT_FALSE(Offers("panel.category.rating_quest")) << "the quest's page comes only with a start";
    Run("tap panel.close");
    Run("restart");
    Run("until board");
    Run("tap panel.open");
    for (const char* page : {"rating_quest", "daily_goal_type", "daily_game_type", "skins"}) {
        EXPECT_TRUE(Offers(std::string("panel.category.") + page)) << page;
    }
    // Each page is paired with one option on it, so that the page is shown to act and not merely
    // to be listed.
    for (const auto& [page, option] :
         std::vector<std::pair<std::string, std::string>>{{"rating_quest", "debug_bots"},
                                                          {"daily_goal_type", "complete_all_goals"},
                                                          {"daily_game_type", "set_daily_completed_yesterday"},
                                                          {"utilities", "test_push"},
                                                          {"skins", "add_1000_gold"}}) {
        Run("tap panel.category." + page);
        // A category longer than a page goes on over the next.
        while (!Offers("panel.option." + option) && Offers("panel.next")) {
            // The search ends at the option or at the last page, where panel.next is no longer on
            // offer, so it can't go round forever. If the option was not found, the tap that
            // follows fails and names it.
            Run("tap panel.next");
        }
        Run("tap panel.option." + option);
        // Goes back to the first page, so that the next category's search starts from there.
        while (Offers("panel.previous")) {
            Run("tap panel.previous");
        }
    }
    Run("tap panel.close");
    Run("wait 1");
    EXPECT_NE(Journal().find(R"("name":"schedule")"), std::string::npos) << "the test notification";
}

TEST_F(ServiceMenu, TheDrawingSwitchesActOnTheBoard) {
    Handshake(enable);
    // Points into the running game and holds for the whole test only because nothing here restarts
    // it.
    GameplayContext& gameplay = *driver->session.GetGame().Gameplay();
    Run("tap panel.open");
    Run("tap panel.category.post_processing");
    Run("tap panel.option.fxaa");
    EXPECT_FALSE(gameplay.board.camera.antiAliasing);
    Run("tap panel.option.shadows");
    EXPECT_FALSE(gameplay.project.engine.display.shadows);
    // The second tap shows that the option is a switch that goes both ways: on at first, off after
    // one tap, on again after two.
    Run("tap panel.option.fxaa");
    EXPECT_TRUE(gameplay.board.camera.antiAliasing);
}

TEST_F(ServiceMenu, FourSamplesAPixelSmoothTheEdgesOfThePicture) {
    Handshake(enable);
    Engine& engine = driver->session.GetEngine();
    Run("tap panel.open");
    Run("tap panel.category.post_processing");
    Run("tap panel.option.msaa_4");
    EXPECT_EQ(engine.display.multisampling, 4);
    Run("tap panel.close");
    Run("wait 1");
    // The same frame, drawn with four samples a pixel and then with one.
    const Bitmap smooth = engine.Capture();
    // Set directly, with no driver command between the two captures, so that game time stands
    // still and the sampling alone can make the pictures differ.
    engine.display.multisampling = 0;
    const Bitmap hard = engine.Capture();
    // The loop uses one index for both pictures, so the test has to stop here if their sizes
    // differ.
    ASSERT_EQ(smooth.pixels.size(), hard.pixels.size());
    size_t differing = 0;
    // A pixel takes four bytes, compared as a whole: it counts once, however many of its bytes
    // changed.
    for (size_t i = 0; i < hard.pixels.size(); i += 4) {
        differing += std::memcmp(hard.pixels.data() + i, smooth.pixels.data() + i, 4) == 0 ? 0 : 1;
    }
    // Most of the art brings soft edges of its own, so that only the edges of its solid shapes change.
    EXPECT_GT(differing, 100U) << "the edges change";
    // Dividing by 4 turns bytes into pixels, and by 20 takes a twentieth of them. A picture of
    // 1000 by 500 has 2,000,000 bytes and 500,000 pixels, so fewer than 25,000 may differ.
    EXPECT_LT(differing, hard.pixels.size() / 4 / 20) << "and only they";
}

TEST_F(ServiceMenu, ATestCrashReachesTheCrashReportsAndThePanelGoesOn) {
    Handshake(enable);
    Run("tap panel.open");
    Run("tap panel.category.utilities");
    // Goes past Run, which would fail the test for the very error that is wanted here. The same
    // holds for closing the panel below, since Run expects a count of zero.
    driver->Execute("tap panel.option.test_crash");
    EXPECT_EQ(driver->session.ErrorCount(), 1);
    EXPECT_NE(Journal().find(R"("to":"crash")"), std::string::npos);
    EXPECT_NE(Journal().find("Test exception"), std::string::npos);
    EXPECT_EQ(driver->Execute("tap panel.close")["ok"], true);
}

TEST_F(ServiceMenu, TheOverlayMovesByLevelsButNeverBeforeTheFirst) {
    Handshake(enable);
    Run("tap debug.toggle");
    Run("tap debug.previous_level");
    Run("wait 1");
    Run("expect /position 1");
    // Already at position 1, so this tap must change nothing. The stored index counts from 0 where
    // the position counts from 1, hence 0 beside 1.
    Run("tap debug.previous_level");
    Run("wait 0.5");
    Run("expect /position 1");
    Run("expect /prefs/game_total_level_index 0");
    Run("tap debug.next_level");
    Run("wait 1");
    Run("expect /position 2");
}

TEST_F(ServiceMenu, ClearSettingsStartsTheGameAfresh) {
    Handshake(enable);
    Run("tap panel.open");
    Run("tap panel.category.utilities");
    Run("tap panel.option.clear_settings");
    Run("wait 0.5");
    // The terms are back as on a first start, and the level and the menu's own switch have left
    // the preferences with everything else that is checked here.
    EXPECT_TRUE(Offers("terms.agree"));
    Run("lacks /prefs/game_total_level_index");
    Run("lacks /prefs/com.pellarin.servicemenu.enabled");
}

TEST_F(ServiceMenuWithoutCompanion, NothingOpensAndNothingShows) {
    Run(enable);
    // A link that brings a token along must do no more than the plain one: the game opens no link,
    // offers no control and stores no switch.
    Run("link com.pellarin.ringlet://ServiceMenu/enableMenu?token=00000000000000000000000000000000");
    EXPECT_TRUE(OpenedLinks().empty());
    EXPECT_FALSE(Offers("panel.open"));
    EXPECT_FALSE(Offers("debug.toggle"));
    Run("lacks /prefs/com.pellarin.servicemenu.enabled");
}

// The companion reads the game's settings file merged over the shipped settings, as the game does: one that says
// nothing of the service menu leaves both sides the shipped secret, and one that can't be used is named with its
// member, never with the secret.
TEST(ServiceMenuSettings, TheCompanionMergesTheGamesFileOverTheShippedOnes) {
    const TempFolder folder;
    WriteFile(folder / "settings.json", R"({"ads": {"fill": false}, "consent": {"required": false}})");
    WriteFile(folder / "config/mimeapps.list",
              "[Default Applications]\nx-scheme-handler/com.pellarin.servicemenu=servicemenu.desktop\n");
    // Made after the folder and before the driver, so that it is undone only when the driver is
    // gone.
    const Environment config{"XDG_CONFIG_HOME", folder / "config"};
    Driver driver({.dataDirectory = folder / "data", .settingsFile = folder / "settings.json"});
    for (const std::string command : {"reach terms.agree", "tap terms.agree", "play 1", enable, "companion",
                                      "expect /prefs/com.pellarin.servicemenu.enabled 1"}) {
        EXPECT_EQ(driver.Execute(command)["ok"], true) << command;
    }

    // Three ways to be unusable: a secret under a name in other letter case, a list in place of
    // the text, and a text in place of the whole section. In the last case the section itself is
    // named. All three carry the same value, so one search shows that it is not repeated in the
    // message.
    for (const auto& [text, member] : std::vector<std::pair<std::string, std::string>>{
             {R"({"Service_Menu": {"secret": "not-18-long"}})", "service_menu.secret"},
             {R"({"service_menu": {"secret": ["not-18-long"]}})", "service_menu.secret"},
             {R"({"service_menu": "not-18-long"})", "service_menu"}}) {
        WriteFile(folder / "unusable.json", text);
        const ProgramRun answer = RunProgram(
            {ProgramFolder() / "ringlet-companion", "--print-only", "--settings", folder / "unusable.json", "link"},
            KeptOutput::Errors);
        EXPECT_FALSE(answer.succeeded) << text;
        // The colon and blank are part of the name searched for, so the message must have them
        // right behind the file's path.
        EXPECT_NE(answer.kept.find(folder / "unusable.json: "), std::string::npos) << answer.kept;
        EXPECT_NE(answer.kept.find(member), std::string::npos) << answer.kept;
        EXPECT_EQ(answer.kept.find("not-18-long"), std::string::npos) << answer.kept;
    }
}

TEST_F(ServiceMenuDrawingBundles, TheGameplayPageRefusesABundleThatIsNotAndSetsTheNextStartsBundle) {
    Handshake(enable);
    const auto& provider = *driver->session.GetGame().Project().gameplaySettings;
    // The drawn index is read back from the preferences, where it may come as a fraction type, and
    // is rounded to index the list. The range check after it is an ASSERT because a wrong index
    // would read outside the three bundles.
    const int drawn = RoundToInt(Run("state")["prefs"]["selected_gameplay_settings_index"].get<double>());
    ASSERT_TRUE(drawn >= 0 && drawn < 3) << drawn;
    EXPECT_EQ(provider.Settings().id, provider.AvailableSettings()[drawn].id);
    Run("tap panel.open");
    Run("tap panel.category.gameplay");
    EXPECT_TRUE(ShowsText("default,\nbrisk,\ngentle"));
    TypeIndex("3");
    EXPECT_TRUE(ShowsText("No bundle 3: choose 0 to 2"));
    Run(fmt::format("expect /prefs/selected_gameplay_settings_index {}", drawn));
    // Always another bundle than the drawn one and still within 0 to 2: 0 gives 1, 1 gives 2, and
    // 2 wraps round to 0.
    const int next = (drawn + 1) % 3;
    TypeIndex(std::to_string(next));
    EXPECT_FALSE(ShowsText("No bundle 3: choose 0 to 2"));
    Run(fmt::format("expect /prefs/selected_gameplay_settings_index {}", next));
    EXPECT_EQ(provider.Settings().id, provider.AvailableSettings()[drawn].id) << "not before the next start";
    Run("tap panel.close");
    Run("restart");
    Run("until board");
    // Fetched again, since the earlier reference belongs to the game from before the restart.
    const auto& restarted = *driver->session.GetGame().Project().gameplaySettings;
    EXPECT_EQ(restarted.Settings().id, restarted.AvailableSettings()[next].id);
}

}  // namespace
}  // namespace PL

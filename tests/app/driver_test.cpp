/*
 * Checks the driver, which plays the game by text commands and answers them in JSON. Some tests
 * run a whole script through streams, others execute single commands and look at the game between
 * them. Two go on to the data folder, to see what a later start or a bare copy of the store's file
 * finds there.
 */
#include "drive/driver.h"

#include <filesystem>
#include <sstream>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/services/preference_store.h"
#include "support/full_disk.h"
#include "support/temp_folder.h"

namespace PL {
namespace {

// Returns the answers as one text, so that whole runs can be compared. A script with failed
// commands counts as failed even when it ran to its end.
std::string Answers(const std::string& script, bool expectSuccess, EngineOptions options = {}) {
    std::istringstream in(script);
    std::ostringstream out;
    EXPECT_EQ(Driver(std::move(options)).Run(in, out), expectSuccess) << out.str();
    return out.str();
}

TEST(Driver, AnswersEachCommandAndGoesOnAfterAFailure) {
    const std::string script = R"(# Comments and blank lines get no answer.

dance
wait soon
tap hud.undo
column 0
until board 1
expect /level null  # Still on the terms.
expect /errors 1
quit
wait 1
)";
    // Eight answers for eight commands: the comment and the blank line give none, nor does `wait
    // 1` after the quit. The five failures at the start leave `/errors` at 0, so a refused command
    // does not count there.
    EXPECT_EQ(Answers(script, false), R"({"ok":false,"error":"there is no command 'dance'"}
{"ok":false,"error":"expected a number from 0 to 1000000000, not 'soon'"}
{"ok":false,"error":"hud.undo is absent, disabled or covered"}
{"ok":false,"error":"column 0 is absent or covered"}
{"ok":false,"error":"board did not come within 1 s"}
{"ok":true}
{"ok":false,"error":"/errors is 0, not 1"}
{"ok":true}
)");
}

TEST(Driver, FindsJournalLinesInTheirOrderByTheParametersThatAreGiven) {
    Driver driver({});
    ASSERT_EQ(driver.Execute("wait 1")["ok"], true);
    // The order of the cases matters, as a find moves the search past its line: the second search
    // for `start_session` fails. A miss moves nothing, so `user_id` is still found after the
    // search for `nobody`.
    const std::pair<const char*, bool> cases[] = {
        {R"({"to":"analytics","name":"start_session","params":{"session_type":"new"}})", true},
        {R"({"to":"analytics","name":"start_session"})", false},
        {R"({"to":"attribution","name":"event","params":{"token":"sessta"}})", true},
        {R"({"to":"mediation","name":"user_id","params":{"id":"nobody"}})", false},
        {R"({"to":"mediation","name":"user_id"})", true},
        {R"({"to":"attribution","name":"start"})", false},
    };
    for (const auto& [wanted, isFound] : cases) {
        EXPECT_EQ(driver.Execute(fmt::format("journaled {}", wanted))["ok"], isFound) << wanted;
    }
}

TEST(Driver, AQuitThatCanNotSaveFailsAndTheDiskKeepsTheOldProgress) {
    const TempFolder folder;
    testing::internal::CaptureStderr();
    {
        Driver driver({.dataDirectory = folder.path});
        EXPECT_EQ(driver.Execute("play 2")["ok"], true);
        // Made after `play 2`, whose progress must reach the disk, and destroyed before the
        // driver.
        const FullDisk full;
        // The first move's save fails, and its notice covers the board until it is closed.
        driver.Execute("solve");
        EXPECT_EQ(driver.Execute("expect /controls [\"notice.close\"]")["ok"], true);
        EXPECT_EQ(driver.Execute("tap notice.close")["ok"], true);
        EXPECT_EQ(driver.Execute("solve")["ok"], true);
        const Json answer = driver.Execute("quit");
        EXPECT_EQ(answer["ok"], false);
        EXPECT_NE(answer["error"].get<std::string>().find("progress was not saved"), std::string::npos);
    }
    Driver driver({.dataDirectory = folder.path});
    EXPECT_EQ(driver.Execute("until board")["ok"], true);
    // Two levels won put the board on position 3. The third was solved on the full disk, so the
    // new start has to play it again.
    EXPECT_EQ(driver.Execute("expect /position 3")["ok"], true) << driver.Execute("state")["position"];
    EXPECT_EQ(driver.Execute("expect /level/UndoHistory []")["ok"], true);
    // Ends the capture begun at the top. The checks between are `EXPECT`s, which do not return
    // early, so a failed one does not skip this.
    testing::internal::GetCapturedStderr();
}

// The file alone is what a copy of it holds, and all that is left once its log is lost.
TEST(Driver, AWonLevelAndAGameGoneToTheBackgroundReachTheStoresFileItself) {
    const TempFolder folder;
    const auto fileAlone = [&] {
        // The copy has a name of its own, so it is read without the log of the original.
        const std::string copy = folder / "copy.db";
        std::filesystem::copy_file(folder / "prefs.db", copy, std::filesystem::copy_options::overwrite_existing);
        return PreferenceStore(copy).All();
    };
    Driver driver({.dataDirectory = folder.path});
    ASSERT_EQ(driver.Execute("play 3")["ok"], true);
    EXPECT_EQ(PreferenceStore::NumberOf<int>(fileAlone()["game_total_level_index"]), 3);

    ASSERT_EQ(driver.Execute("tap hud.menu")["ok"], true);
    ASSERT_EQ(driver.Execute("tap settings.sound")["ok"], true);
    // The new sound setting is in the store but not yet in the file; otherwise the equality below
    // would prove nothing.
    EXPECT_NE(fileAlone(), driver.session.GetEngine().store.All());
    for (const char* background : {"focus 0", "pause"}) {
        ASSERT_EQ(driver.Execute(background)["ok"], true);
        EXPECT_EQ(fileAlone(), driver.session.GetEngine().store.All()) << background;
        driver.Execute("resume");
        driver.Execute("focus 1");
        // Switches the sound again, so that store and file differ before the next command is
        // tried.
        driver.Execute("tap settings.sound");
    }
}

TEST(Driver, SameSeedAndScriptGiveTheSameAnswers) {
    const std::string script = "play 1\nmonkey 40\nstate\n";
    EXPECT_EQ(Answers(script, true, {.seed = 7}), Answers(script, true, {.seed = 7}));
}

TEST(Driver, CountsPointsOverTheWholeWindowOfAnyShape) {
    for (const Vec2 size : {Vec2(1920, 1080), Vec2(900, 2400)}) {
        Driver driver({.size = size});
        ASSERT_EQ(driver.Execute("play 0")["ok"], true);
        const Json menu = driver.Execute("where hud.menu");
        ASSERT_EQ(menu["ok"], true);
        // The point that `where` gives is handed to `tap` as it is, so both must count alike. The
        // settings that open show that it hit the menu.
        EXPECT_EQ(driver.Execute(fmt::format("tap {} {}", menu["x"].get<int>(), menu["y"].get<int>()))["ok"], true);
        EXPECT_EQ(driver.Execute("until settings.close 2")["ok"], true) << size.x;
        EXPECT_EQ(driver.session.GetEngine().Capture().width, static_cast<int>(size.x));
    }
}

}  // namespace
}  // namespace PL

/*
 * Works the pages of the service menu without drawing them: a page gives a list of options, and
 * the tests find one by name, read or set its value or run its action, and look at what reached
 * the display, the level signals or the quest. The options are taken from GetOptions once and used
 * after the state has changed, so their getters have to read the present state.
 */
#include "device/service_menu/service_menu_options.h"

#include <algorithm>

#include "api/puzzle/hidden_content_service.h"
#include "api/puzzle/level_signals.h"
#include "api/rating_quest/rating_quest_debug.h"
#include "device/service_menu/levels_service_menu.h"
#include "device/service_menu/rating_quest_service_menu.h"
#include "engine/platform/display.h"
#include "support/fake_levels_controller.h"
#include "support/service_fixture.h"

namespace PL {
namespace {

/// Runs an option of a provider by its name.
const DebugOption& Find(const std::vector<DebugOption>& options, std::string_view name) {
    // Names are matched whole. A missing one throws, which fails the test instead of reading past
    // the list. The result refers into options, which has to outlive it.
    const auto found = std::ranges::find(options, name, &DebugOption::name);
    return found != options.end() ? *found : throw std::out_of_range(std::string(name));
}

template <class T>
const DebugValue<T>& ValueOf(const std::vector<DebugOption>& options, std::string_view name) {
    // Throws if the option holds a value of another type, so T has to be exactly the type that the
    // page uses.
    return std::get<DebugValue<T>>(Find(options, name).value);
}

TEST(UserConfigurationServiceMenu, SplitsTheProfileIntoNamesAndValues) {
    const std::string profile = "Score: 1.5\nDevice Model: Desktop PC\nGPU: none";
    EXPECT_EQ(UserConfigurationServiceMenu::Columns(profile), "Score\nDevice Model\nGPU");
    EXPECT_EQ(UserConfigurationServiceMenu::Values(profile), "1.5\nDevice Desktop PC\nnone");
}

struct PostProcessingOptions : ServiceFixture {
    Display display{{1080, 1920}};
    ServiceMenuScene scene;
    PostProcessingServiceMenu menu{display, scene};
    std::vector<DebugOption> options = menu.GetOptions();
};

TEST_F(PostProcessingOptions, EachMultisamplingSwitchGivesWayToTheOther) {
    struct Case {
        int before;
        const char* name;
        bool on;
        int after;
    };
    // Switching one off keeps the other if that is what is on, and otherwise turns multisampling off.
    for (const auto& [before, name, on, after] : std::vector<Case>{
             {0, "MSAA 2", true, 2},
             {4, "MSAA 2", true, 2},
             {0, "MSAA 4", true, 4},
             {2, "MSAA 4", true, 4},
             {2, "MSAA 2", false, 0},
             {4, "MSAA 2", false, 4},
             {4, "MSAA 4", false, 0},
             {2, "MSAA 4", false, 2},
             {0, "MSAA 4", false, 0},
         }) {
        // Set directly, so that each case starts from its own state. From 4, switching MSAA 2 off
        // leaves 4, since that was not the switch that was on; from 2 the same switch gives 0.
        display.multisampling = before;
        ValueOf<bool>(options, name).set(on);
        EXPECT_EQ(display.multisampling, after) << before << ", " << name << (on ? " on" : " off");
        // Both switches are read back, as a change of one has to show in the other: after going
        // from 4 to 2, MSAA 4 reads off.
        EXPECT_EQ(ValueOf<bool>(options, "MSAA 2").get(), after == 2) << before << ", " << name;
        EXPECT_EQ(ValueOf<bool>(options, "MSAA 4").get(), after == 4) << before << ", " << name;
    }
    ValueOf<bool>(options, "Shadows").set(false);
    EXPECT_FALSE(display.shadows);
}

struct LevelsOptions : ServiceFixture {
    // The three signals write to one list, so the tests check their order as well as their
    // numbers.
    LevelsOptions() {
        connections +=
            signals.debugBeforeLoadNewLevel.Connect([this](int n) { fired.push_back(fmt::format("before {}", n)); });
        connections += signals.debugMoveToLevel.Connect([this](int n) { fired.push_back(fmt::format("move {}", n)); });
        connections += signals.debugPassLevels.Connect([this](int n) { fired.push_back(fmt::format("pass {}", n)); });
    }

    LevelSignals signals;
    HiddenContentService hidden;
    FakeLevelsController levels;
    // The controller comes through a function, so the page can ask for the present one on each
    // use.
    LevelsServiceMenu menu{{signals, hidden, preferences, [this] { return &levels; }}};
    std::vector<DebugOption> options = menu.GetOptions();
    std::vector<std::string> fired;
    // Declared last and so destroyed first, before the list that the listeners write to.
    Connections connections;
};

TEST_F(LevelsOptions, TheLevelIndexCountsFromOneAndIgnoresTheCurrentLevel) {
    const auto& index = ValueOf<int>(options, "Level Index");
    EXPECT_EQ(index.get(), 1);
    // The player is at 1 already, and 0 and -3 lie below the first level, so none of the three may
    // fire.
    index.set(1);
    index.set(0);
    index.set(-3);
    EXPECT_TRUE(fired.empty());
    // Level 5 has index 4, and the index is what the signals carry.
    index.set(5);
    EXPECT_EQ(fired, (std::vector<std::string>{"before 4", "move 4"}));
}

TEST_F(LevelsOptions, TheLevelIndexFollowsThePresentControllerNotTheStoredFlag) {
    // A special level was left in progress, but the main game is being played.
    store.SetInt("game_special_is_special_level_in_progress", 1);
    // Index 40 would read as level 41, so a page that went by the stored flag would not show 10.
    store.SetInt("game_special_total_level_index", 40);
    levels.totalLevelIndex = 9;
    EXPECT_EQ(ValueOf<int>(options, "Level Index").get(), 10);
}

TEST_F(LevelsOptions, PassingLevelsTellsTheQuestFirst) {
    // Setting the amount fires nothing until the action runs. Unlike a level number it goes out as
    // it is, with no one taken off.
    ValueOf<int>(options, "Levels Amount").set(3);
    Find(options, "Pass Levels").action();
    EXPECT_EQ(fired, (std::vector<std::string>{"before 3", "pass 3"}));
}

/// Writes down what the quest's page asks of the quest.
struct RecordingQuest final : IRatingQuestDebug {
    void AddPointsToPlayer(int points) override { calls.push_back("points " + std::to_string(points)); }
    void RemoveStar() override { calls.emplace_back("star"); }
    void AddMoves(int moves) override { calls.push_back("moves " + std::to_string(moves)); }
    void FinishQuest() override { calls.emplace_back("finish"); }
    void DebugBots() override { calls.emplace_back("bots"); }
    void PushesInfo() override { calls.emplace_back("pushes"); }
    void NextDay() override { calls.emplace_back("day"); }
    void NextHour() override { calls.emplace_back("hour"); }
    void LastDay() override { calls.emplace_back("last day"); }

    std::vector<std::string> calls;
};

TEST(RatingQuestServiceMenu, EachRowAsksTheQuestForItsOwnChangeWithTheAmountsSetAbove) {
    RecordingQuest quest;
    RatingQuestServiceMenu menu(quest);
    const auto options = menu.GetOptions();
    ValueOf<int>(options, "Points Amount").set(40);
    ValueOf<int>(options, "Moves Amount").set(3);
    for (const char* row : {"Add points to player", "RemoveStar", "Add Moves", "Finish Quest", "Debug Bots",
                            "Pushes Info", "RatingNextDay", "RatingNextHour", "BotsLastDay"}) {
        // The rows run in this order and the whole list is compared, so a row that asked for
        // nothing, for two things or for its neighbour's change would show.
        Find(options, row).action();
    }
    EXPECT_EQ(quest.calls, (std::vector<std::string>{"points 40", "star", "moves 3", "finish", "bots", "pushes", "day",
                                                     "hour", "last day"}));
}

TEST(DailyGoalsServiceMenu, SendsThePickedGoalAndCount) {
    LevelSignals signals;
    std::vector<std::pair<GoalType, int>> updates;
    const Connection listener =
        signals.debugUpdateDailyGoalProgress.Connect([&](DebugUpdateDailyGoalProgressSignal signal) {
            updates.emplace_back(signal.goalType, signal.targetRetriesCount);
        });
    DailyGoalsServiceMenu menu(signals);
    const auto options = menu.GetOptions();
    const auto& type = std::get<DebugChoice>(Find(options, "Daily Goal Type").value);
    EXPECT_EQ(type.names.at(type.get()), "None");
    // A choice is set by its position among the names, so the position is looked up rather than
    // written as a number.
    type.set(static_cast<int>(std::ranges::find(type.names, "UseUndoBooster") - type.names.begin()));
    ValueOf<int>(options, "Retries Count").set(2);
    Find(options, "Update Progress").action();
    // One update for the whole sequence: picking the goal and the count sends nothing before the
    // action runs.
    EXPECT_EQ(updates, (std::vector<std::pair<GoalType, int>>{{GoalType::UseUndoBooster, 2}}));
}

}  // namespace
}  // namespace PL

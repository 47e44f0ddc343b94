#pragma once

#include <memory>
#include <string>
#include <vector>

#include "api/puzzle/boosters.h"
#include "api/rating_quest/rating_quest_model.h"
#include "daily/goals/daily_goals_analytics.h"
#include "daily/goals/daily_goals_gift_source.h"
#include "daily/goals/goals_tracker.h"
#include "economy/view/currency_widgets.h"
#include "support/boards.h"
#include "support/fake_levels_controller.h"
#include "support/service_fixture.h"
#include "support/test_analytics.h"

namespace PL {

/// A main level of the player's choice.
class GoalsLevels final : public FakeLevelsController {
public:
    bool IsTutorial() const override { return isTutorial; }
    GameType Type() const override { return type; }
    std::shared_ptr<ILevelModel> CurrentLevel() const override { return level; }

    void Load(std::string_view sketch, GameType gameType = GameType::Default, int capacity = 4) {
        // Type and level are both set before the event is raised, because listeners read them
        // while it runs.
        type = gameType;
        level = std::make_shared<LevelModel>(LevelState{.initialData = SketchLevel(sketch, capacity)}, false, capacity);
        levelLoaded.Raise();
    }

    // Null until the first Load, and CurrentLevel then returns null too.
    std::shared_ptr<LevelModel> level;
    GameType type = GameType::Default;
    bool isTutorial = false;
};

// Offers no undo at all; tests raise its inherited undoStateChanged event by hand to report that
// one was used.
struct NoUndo final : IUndoService {
    bool IsUndoAvailable() const override { return false; }
    int UndoLeft() override { return 0; }
    int UndoCountForAd() const override { return 0; }
    void Undo() override {}
    void AddAvailableCount(int) override {}
    void MakeUndoOnLevelStart() override {}
};

struct NoExtraColumn final : IExtraColumnService {
    int ExtraItemsLeft() const override { return 0; }
    int ExtraItemsCount() const override { return 0; }
    int ExtraMaxItemsCount() const override { return 0; }
    bool IsExtraItemsAvailable() const override { return false; }
    void AddItem() override {}
    void AddAvailableCount(int) override {}
};

struct StarsBar final : ILeaderboardProgressBarModel {
    // Empty until a test fills it in, which stands for a level without star progress.
    std::optional<ProgressBarValues> Values() const override { return values; }

    std::optional<ProgressBarValues> values;
};

inline GoalsPackRoot Pack(std::string id, std::string quest1, int amount1, std::string quest2, int amount2,
                          std::string quest3, int amount3, int coins) {
    // The arguments alternate quest and amount so that a pack reads naturally, while the struct
    // takes the three quests first and then the three amounts.
    return {std::move(id), std::move(quest1), std::move(quest2), std::move(quest3), amount1, amount2, amount3, coins};
}

/// Three first packs and three bonus packs, with the goals as the game wires them, over an empty store.
struct GoalsServices {
    /// `host` is a `TestServices` or a view test's stage.
    template <class Host>
    explicit GoalsServices(Host& host) : GoalsServices(host, host.persistence) {}

    /// Over another persistence than the host's, such as one that watches the writes.
    template <class Host>
    GoalsServices(Host& host, IPrefsPersistence& persistence)
        : persistence(persistence),
          timeSource(host.timeSource),
          analyticsHost(host),
          source(ReadGoalsSource(
              {.defaultPacks = {Pack("d0", "complete_levels", 2, "collect_balls_yellow", 10, "use_undo", 1, 50),
                                Pack("d1", "win_streak", 2, "complete_columns", 5, "collect_balls_yellow", 4, 60),
                                Pack("d2", "complete_specials", 1, "collect_balls_red", 3, "collect_balls_red", 6, 70)},
               .hardPacks = {Pack("h0", "complete_levels", 3, "collect_balls_red", 8, "win_streak", 3, 150),
                             Pack("h1", "complete_levels", 4, "use_undo", 2, "use_extra", 2, 160),
                             Pack("h2", "complete_columns", 9, "win_streak", 4, "use_undo", 3, 170)}})) {}

    IPrefsPersistence& persistence;
    const ITimeSource& timeSource;
    TestAnalytics analyticsHost;
    GoalsSource source;
    // From here on the members are built from those above them, so the declaration order is the
    // construction order: state and provider before analytics, all three before the service, and
    // the service before its debug menu and gift source.
    DailyGoalsPersistentState state{persistence};
    GoalsProvider provider{source, persistence};
    DailyGoalsAnalytics analytics{analyticsHost.tracker, state};
    DailyGoalsService service{provider, state, analytics, timeSource};
    DailyGoalsDebug debug{service};
    CurrencyViewPrefabsProvider prefabs;
    CurrencyWidgetsFactory widgets{prefabs};
    GiftAwardInfoFactory awards{widgets};
    DailyGoalSettings settings;
    DailyGoalsGiftSource gift{awards, state, settings, service, timeSource};
};

class GoalsTest : public ServiceFixture {
protected:
    GoalsTest() { Start(); }

    /// As a new run would, over the same store.
    void Start() {
        // The old services go first; assigning straight away would build the new set while the old
        // one still lived on the same store.
        goals.reset();
        goals = std::make_unique<GoalsServices>(*this);
    }

    // Fetch this anew after Start, since a reference kept from before points into the destroyed
    // set.
    DailyGoalsService& Service() { return goals->service; }

    std::vector<int> Progress() {
        std::vector<int> done;
        // Reading the goals is not passive: after midnight it is this call that brings in the new
        // day's pack.
        for (const auto& goal : Service().CurrentGoals()) {
            done.push_back(goal->DoneRetries());
        }
        return done;
    }

    // Adds count to the open goals of this type; it does not set their progress to count.
    void Reach(GoalType type, int count) { Service().Apply(GoalChange{type, count, false}); }

    void ReachAll() {
        for (const auto& goal : Service().CurrentGoals()) {
            // Sends each goal its full target, which reaches it whatever progress it had before.
            Reach(goal->Definition().goalType, goal->Definition().targetRetries);
        }
    }

    // Moves just the clock by 24 hours; the services notice when they are next read or activated.
    void NextDay() { clock.Advance(TimeSpan::FromDays(1)); }

    std::unique_ptr<GoalsServices> goals;
};

}  // namespace PL

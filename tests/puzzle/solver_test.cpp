/*
 * Holds the solver, the generator and the verifier against the game's own model. `TryMove` plays a
 * move as taps, and `FewestMoves` searches slowly but plainly, which gives an independent answer
 * to compare with. Random boards check that rules and results agree, and small sketches fix the
 * cases with a known outcome. Solutions are replayed on a `LevelModel` with the same extra slots
 * open, because a move list is valid just for the state it was found from. Fixed seeds keep the
 * boards the same in each run.
 */
#include "puzzle/rules/solver.h"

#include <algorithm>
#include <deque>
#include <set>

#include <gtest/gtest.h>

#include "levels/design/generator.h"
#include "levels/verifier.h"
#include "support/boards.h"

namespace PL {
namespace {

/// A small board with a random mix of every rule.
LevelData RandomLevel(Random& random, int colors) {
    LevelData level = Deal({.colors = colors,
                            .capacity = random.Range(3, 5),
                            .hidden = random.Chance(0.5),
                            .loose = random.Chance(0.5),
                            .clothColumns = random.Range(0, 2),
                            .iceColumns = random.Range(0, 2)},
                           random);
    random.Pick(level.columns).isLockedByNeighbors = random.Chance(0.4);
    // A column without a list hides all but its top ring, which brings that rule into the mix.
    random.Pick(level.columns).hiddenItemIndexes.reset();
    if (random.Chance(0.3)) {
        level.columnSolveMethod = ColumnSolveMethod::FullColumn;
        for (Column& column : level.columns) {
            // Colour 1 becomes colour 0, so one colour has rings for more than one column. That is
            // where solving by full column differs from gathering a whole colour in one place.
            std::ranges::replace(column.items, Item{1}, Item{0});
        }
    }
    return level;
}

/// False if the game refuses the move.
bool TryMove(LevelModel& level, Move move) {
    bool moved = false;
    const Connection watch = level.itemsMoved.Connect([&] { moved = true; });
    TouchColumns(level, {move.from});
    // An empty, solved or locked source is not selected, and touching the target would then select
    // that one instead.
    if (level.SelectedColumn()) {
        TouchColumns(level, {move.to});
    }
    // A blocked target leaves the source selected, which would spoil the next attempt.
    level.Deselect();
    return moved;
}

/// Breadth first through the game's own models, with none of the solver's short cuts.
std::optional<int> FewestMoves(const LevelData& data) {
    std::set<std::string> seen;
    std::deque<std::pair<LevelState, int>> queue{{{data}, 0}};
    for (const int columns = static_cast<int>(data.columns.size()); !queue.empty(); queue.pop_front()) {
        // These refer to the front of the queue. Adding at the back of a deque leaves them valid,
        // and the front is removed after the body is done.
        const auto& [state, depth] = queue.front();
        std::optional<LevelModel> level(std::in_place, state, false, 0);
        if (level->IsAllColumnsSolved()) {
            return depth;
        }
        // One number stands for both columns: with 4 columns, 6 means from 1 to 2.
        for (int pair = 0; pair < columns * columns; ++pair) {
            if (TryMove(*level, {pair / columns, pair % columns})) {
                // States are queued by depth, so the first visit to a board is also the shortest
                // way to it, and later ones can be dropped.
                if (seen.insert(Sketch(*level)).second) {
                    queue.emplace_back(level->State(), depth + 1);
                }
                // A move has changed the model, so it is built anew from the state. After a
                // refused move it can be used as it is.
                level.emplace(state, false, 0);
            }
        }
    }
    return std::nullopt;
}

TEST(Solver, AllowsExactlyTheMovesThatTheGameDoes) {
    Random random(5);
    for (int game = 0; game < 100; ++game) {
        const LevelData data = RandomLevel(random, 3);
        LevelModel level({data}, true, data.LargestCapacity());
        // A random number of extra slots is opened before the rules are read from the state, so
        // partly opened columns are compared as well.
        for (int slots = random.Range(0, 5); slots > 0; --slots) {
            level.AddItem();
        }
        const BoardRules rules(level.State(), data.LargestCapacity());
        BoardState state = rules.Start();
        std::vector<Move> moves;
        for (int attempt = 0; attempt < 300; ++attempt) {
            // Braced values are evaluated from left to right, so a seed gives the same source and
            // target with any compiler.
            const Move move{random.Range(0, rules.ColumnCount()), random.Range(0, rules.ColumnCount())};
            rules.ListMoves(state, moves);
            const bool isListed = std::ranges::count(moves, move) > 0;
            // Both directions count: a listed move must be accepted, and one that isn't listed
            // must be refused.
            ASSERT_EQ(TryMove(level, move), isListed) << Sketch(level) << ": " << move.from << ">" << move.to;
            if (isListed) {
                // The solver's board takes just the moves that the game accepted, which keeps the
                // two in step for the next attempt.
                rules.Apply(state, move);
                ASSERT_EQ(rules.IsWon(state), level.IsAllColumnsSolved()) << Sketch(level);
            }
        }
    }
}

TEST(Solver, FindsTheShortestSolutionOrProvesThereIsNone) {
    Random random(7);
    std::set<bool> outcomes;
    for (int game = 0; game < 40; ++game) {
        const LevelData data = RandomLevel(random, game % 8 == 0 ? 3 : 2);
        const std::optional<int> fewest = FewestMoves(data);
        const Solution solution = FindShortestSolution({data});
        EXPECT_EQ(solution.outcome, fewest ? SolveOutcome::Shortest : SolveOutcome::Unsolvable) << game;
        // An unsolvable board must come with no moves, which is what the 0 stands for.
        EXPECT_EQ(std::ssize(solution.moves), fewest.value_or(0)) << game;
        EXPECT_EQ(FindSolution({data}).Found(), fewest.has_value()) << game;
        outcomes.insert(fewest.has_value());
    }
    // Both outcomes have to occur among the boards, or one half of the claim would go untested.
    EXPECT_EQ(outcomes.size(), 2U);
}

TEST(Solver, UsesTheExtraSlotsThatAreOpen) {
    LevelModel level({SketchLevel("AAAB BBBA")}, true, 4);
    // Both columns are full and the extra column has no slot yet, so no move exists. With one slot
    // B goes to column 2, then A from 1 to 0 and B from 2 to 1 win.
    EXPECT_EQ(FindSolution(level.State()).outcome, SolveOutcome::Unsolvable);
    level.AddItem();
    TouchColumns(level, {0, 2});
    for (const Move move : FindSolution(level.State()).moves) {
        EXPECT_TRUE(TryMove(level, move));
    }
    EXPECT_TRUE(level.IsCompleted());
}

TEST(Solver, ClaimsNoMoreThanItsBudgetCanShow) {
    Random random(2);
    const LevelData data = Deal({.colors = 9, .spareColumns = 3, .tangle = 1}, random);
    EXPECT_EQ(FindShortestSolution({data}, {.budget = 5}).outcome, SolveOutcome::OutOfBudget);
    const Solution shortest = FindShortestSolution({data});
    ASSERT_EQ(shortest.outcome, SolveOutcome::Shortest);
    // With a budget between too little and enough, the solver may find a way without knowing that
    // it is the shortest. It must then say `Solved`; if it says `Shortest`, the length has to
    // match.
    for (int budget = 100; budget < 5000; budget += 100) {
        if (const Solution found = FindShortestSolution({data}, {.budget = budget}); found.Found()) {
            EXPECT_TRUE(found.outcome == SolveOutcome::Solved || found.moves.size() == shortest.moves.size());
        }
    }
}

TEST(Solver, ProvesANewLevelWinnableWithItsExtraColumnsOpenAndWithinALimit) {
    const struct {
        const char* sketch;
        int capacity;
        std::optional<int> moveLimit;
        SolveOutcome outcome;
    } cases[] = {
        {"AB BA", 2, {}, SolveOutcome::Solved},
        {"AB BA", 2, 3, SolveOutcome::Solved},
        {"AB BA", 2, 2, SolveOutcome::Unsolvable},
        {"AAAB BBBA - AB#C", 4, {}, SolveOutcome::Unsolvable},
        {"AAB* BBA* ABB*", 4, {}, SolveOutcome::Unsolvable},
        {"AB% BA%", 2, {}, SolveOutcome::Unsolvable},
        {"AAB BBA A", 4, {}, SolveOutcome::Unsolvable},
    };
    for (const auto& [sketch, capacity, moveLimit, outcome] : cases) {
        SCOPED_TRACE(sketch);
        const LevelData level = SketchLevel(sketch, capacity);
        const Solution proof = ProveWinnable(level, {}, moveLimit);
        // `Solved` in the table stands for any solution, whether or not it is known to be the
        // shortest.
        EXPECT_EQ(proof.Found(), outcome == SolveOutcome::Solved);
        EXPECT_EQ(proof.outcome == SolveOutcome::Unsolvable, outcome == SolveOutcome::Unsolvable);

        LevelModel model({level}, true, capacity);
        // The proof counts on the extra column being fully open, so it is opened slot by slot
        // before the moves are replayed. Without a proof there are no moves, and the board must
        // stay unfinished.
        for (int slot = 0; slot < capacity; ++slot) {
            model.AddItem();
        }
        for (const Move move : proof.moves) {
            EXPECT_TRUE(TryMove(model, move));
        }
        EXPECT_EQ(model.IsCompleted(), proof.Found());
    }
}

TEST(Solver, GivesUpOnAHostileLevelWithinItsBudget) {
    Random random(5);
    LevelData tangle;
    for (int column = 0; column < 20; ++column) {
        Column& added = tangle.columns.emplace_back(Column{.maxItemsCount = maxColumnCapacity});
        // Each column is one ring short of full, so there is room for moves in many places and far
        // too many states to search.
        for (int ring = 1; ring < maxColumnCapacity; ++ring) {
            added.items.push_back({random.Range(0, paletteSize - 1)});
        }
    }
    EXPECT_EQ(ProveWinnable(tangle, {.budget = 1000}).outcome, SolveOutcome::OutOfBudget);
    // Each colour lies in three columns and needs at least two moves to come together, so four in
    // all. A limit of 2 can be ruled out even on a small budget.
    EXPECT_EQ(ProveWinnable(SketchLevel("AAB BBA A B"), {.budget = 1000}, 2).outcome, SolveOutcome::Unsolvable);
}

TEST(Generator, GivesTheSameLevelsOnAnyNumberOfThreadsAndNoneTwice) {
    // So few boards of this shape exist that some of the deals must collide.
    const LevelList list{"tiny", 12, [](int) { return Recipe{.colors = 3, .capacity = 3, .candidates = 2}; }};
    const GeneratedList alone = Generator(9, {}, {.threads = 1}).Generate(list);
    const GeneratedList together = Generator(9, {}, {.threads = 3}).Generate(list);
    Verifier verifier;
    for (int index = 0; index < list.count; ++index) {
        // The levels are compared place by place, so the order must not depend on which thread
        // finishes first. The verifier sees the whole list and reports a board that occurs twice.
        EXPECT_EQ(alone.levels[index].level, together.levels[index].level);
        EXPECT_EQ(verifier.Check("", alone.levels[index]), std::vector<std::string>());
    }
}

TEST(Verifier, FindsEachKindOfFault) {
    // The order of the rows matters, because the verifier remembers what it has seen. The third
    // board is the first one with A and B renamed to B and C and the empty column moved, and it
    // still counts as the same. The fourth repeats the first exactly and is caught by its hash.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"AAAB BBBA -", "0>2 1>0", "doesn't win"},     {"- CDDD DCCC", "1>2", "move 1 (1>2) is refused"},
        {"- BBBC CCCB", "1>9", "same board as first"}, {"AAAB BBBA -", "0>2", "hash of first"},
        {"AAAA B BBB", "1>2", "starts solved"},        {"AB* A", "1>0", "two colours"},
        {"ab A", "1>0", "top ring is hidden"},         {"aA AA", "0>1", "one colour hides"},
        {"A AA A", "0>1 2>1", "move limit"},
    };
    Verifier verifier;
    for (const auto& [sketch, moves, problem] : cases) {
        const std::string found = Join(verifier.Check("first", {SketchLevel(sketch), ParseMoves(moves)}), "; ");
        // The text is searched for the expected problem, so a row may report other problems beside
        // it.
        EXPECT_NE(found.find(problem), std::string::npos) << sketch << ": " << found;
    }
}

}  // namespace
}  // namespace PL

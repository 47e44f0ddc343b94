/*
 * Turns recipes into finished levels: it deals boards, ranks them by how well they fit, keeps one
 * that can be won, then solves, measures and labels it. Choosing runs in parallel with one random
 * source per level, while the check for repeated shapes runs afterwards in index order. The set of
 * shapes lives as long as the generator, so earlier lists restrict later ones. Levels made
 * elsewhere join at the solving step.
 */
#include "levels/design/generator.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <map>

#include <fmt/core.h>

#include "levels/design/difficulty.h"
#include "levels/files/level_writer.h"

namespace PL {
namespace {

constexpr int screeningGames = 24;
constexpr int finalGames = 200;
constexpr int finalistShare = 8;
constexpr int mostRounds = 50;
constexpr int difficultyCategories = 5;
/// A board whose solution takes longer than this to find is no fun for a person either.
constexpr SolveOptions screeningSearch{.budget = 20'000};

/// Boards by how far they miss their recipe. Ties keep their order, so every standard library picks the same board.
using Ranking = std::multimap<double, LevelData>;

// The size test comes first, so an empty column never reaches `front()`. A column of two equal
// items is let through.
bool HasHeadStart(const Column& column) {
    const auto size = std::ssize(column.items);
    return size > 2 && std::ranges::count(column.items, column.items.front()) == size;
}

/// Where hardly any board traps the player, length is all that tells an easy one from a hard one.
double Miss(const LevelData& level, const Recipe& recipe, int games, Random& random) {
    const BoardRules rules({level}, recipe.capacity);
    // Scales the lower bound so that boards of different sizes compare. With 3 colours, capacity 4
    // and tangle 0.5, a bound of 9 gives length 1 against a wanted 0.925, which adds 0.03 to the
    // miss.
    const double length = rules.LowerBound(rules.Start()) / static_cast<double>(recipe.colors * (recipe.capacity - 1));
    const double wantedLength = 0.75 + 0.35 * recipe.tangle;
    return std::abs(DeadEndRate(level, games, random) - recipe.deadEndRate) + 0.4 * std::abs(length - wantedLength);
}

Ranking Screen(const Recipe& recipe, Random& random) {
    Ranking candidates;
    while (std::ssize(candidates) < recipe.candidates) {
        // Dealing and trial games draw from the same source, so changing the number of games also
        // changes the boards dealt after them.
        if (const LevelData level = Deal(recipe, random); std::ranges::none_of(level.columns, HasHeadStart)) {
            candidates.emplace(Miss(level, recipe, screeningGames, random), level);
        }
    }
    return candidates;
}

/// A few games sort many boards roughly; many games then pick among the best that can be won.
LevelData ChooseLevel(const Recipe& recipe, Random& random) {
    Ranking finalists;
    // A further round runs only when the last one had no winnable board. The source has moved on,
    // so it deals afresh.
    for (int round = 0; round < mostRounds && finalists.empty(); ++round) {
        for (const auto& [roughMiss, level] : Screen(recipe, random)) {
            // The count is tested before the costly search. With 48 candidates, 6 finalists are
            // enough, because 6 * 8 is no longer below 48.
            if (std::ssize(finalists) * finalistShare < recipe.candidates &&
                FindSolution({level}, screeningSearch).Found()) {
                finalists.emplace(Miss(level, recipe, finalGames, random), level);
            }
        }
    }
    if (finalists.empty()) {
        throw std::runtime_error("A recipe gives no board that can be won");
    }
    LevelData level = finalists.begin()->second;
    Recolor(level, random);
    return level;
}

void Label(SolvedLevel& solved) {
    const Difficulty difficulty = MeasureDifficulty(solved.level, static_cast<int>(solved.moves.size()));
    solved.level.hash = HashOf(solved.level);
    solved.level.movesLimitCount = MoveLimit(solved.level, difficulty.moves);
    // A rate of 0.45 gives 2.25 and so category 2; a rate of 1 would give 5 and is held at 4.
    solved.level.difficultyCategory =
        std::min(static_cast<int>(difficulty.deadEndRate * difficultyCategories), difficultyCategories - 1);
}

}  // namespace

GeneratedList Generator::Generate(const LevelList& list) {
    std::vector<LevelData> levels(list.count);
    std::vector<Random> sources;
    for (int index = 0; index < list.count; ++index) {
        sources.push_back(SourceFor(list, index));
    }
    const auto choose = [&](int index) { levels[index] = ChooseLevel(list.recipeAt(index), sources[index]); };
    workers.Run(fmt::format("Dealing {}", list.name), list.count, choose);
    for (int index = 0; index < list.count; ++index) {
        // Must stay sequential: which of two equal boards is replaced depends on the order of
        // insertion. The new choice continues the level's own source and leaves the other levels
        // alone.
        while (!shapes.insert(ShapeOf(levels[index])).second) {
            choose(index);
        }
    }
    return Adopt(list.name, std::move(levels));
}

GeneratedList Generator::Adopt(std::string_view name, std::vector<LevelData> levels) {
    for (const LevelData& level : levels) {
        // For levels from `Generate` this changes nothing. For others it keeps later lists from
        // repeating them, but repeats among the adopted levels themselves stay.
        shapes.insert(ShapeOf(level));
    }
    GeneratedList list = SolveAll(name, std::move(levels), solveOptions, workers);
    workers.Run(fmt::format("Measuring {}", name), static_cast<int>(list.levels.size()),
                [&](int index) { Label(list.levels[index]); });
    return list;
}

// Depends only on seed, index and list name, so lengthening a list doesn't change the sources of
// its earlier levels.
Random Generator::SourceFor(const LevelList& list, int index) const {
    uint64_t mixed = Scramble(seed, index);
    for (const char c : list.name) {
        mixed = Scramble(mixed, c);
    }
    return Random(mixed);
}

GeneratedList SolveAll(std::string_view name, std::vector<LevelData> levels, const SolveOptions& options,
                       const Workers& workers) {
    std::vector<SolvedLevel> solved(levels.size());
    std::atomic<int> proven = 0;
    // Each task touches only its own slot in both vectors; the shared counter is atomic for that
    // reason.
    workers.Run(fmt::format("Solving {}", name), static_cast<int>(levels.size()), [&](int index) {
        Solution solution = FindShortestSolution({levels[index]}, options);
        if (!solution.Found()) {
            throw std::runtime_error(fmt::format("No solution found for {} {}", name, index));
        }
        proven += solution.outcome == SolveOutcome::Shortest ? 1 : 0;
        solved[index] = {std::move(levels[index]), std::move(solution.moves)};
    });
    return {std::move(solved), proven};
}

}  // namespace PL

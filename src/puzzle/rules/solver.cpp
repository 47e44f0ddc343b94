#include "puzzle/rules/solver.h"

#include <algorithm>
#include <deque>

namespace PL {
namespace {

/// A board's priority is `made * moves so far + left * lower bound`. Equal weights are plain A*.
struct Weights {
    int made;
    int left;
};

constexpr Weights exact{1, 1};
constexpr Weights hasty{1, 8};
constexpr Weights compromises[] = {{4, 5}, {2, 3}, {1, 2}, hasty};

/// The fewest moves with which each board has been reached. Boards are known by their 64-bit key alone: a collision
/// could only hide a route, never produce a wrong one, and is vanishingly rare at these sizes.
class DepthTable {
public:
    /// False if the board has been reached as quickly before.
    bool Improve(uint64_t key, int depth) {
        if (2 * used >= entries.size()) {
            Grow();
        }
        Entry& entry = Find(key);
        if (entry.depth >= 0 && entry.depth <= depth) {
            return false;
        }
        used += entry.depth < 0 ? 1 : 0;
        entry = {key, depth};
        return true;
    }

    int Depth(uint64_t key) { return Find(key).depth; }

private:
    struct Entry {
        uint64_t key = 0;
        int depth = -1;
    };

    Entry& Find(uint64_t key) {
        const size_t mask = entries.size() - 1;
        size_t at = key & mask;
        while (entries[at].depth >= 0 && entries[at].key != key) {
            at = (at + 1) & mask;
        }
        return entries[at];
    }

    void Grow() {
        std::vector<Entry> old(entries.size() * 2);
        old.swap(entries);
        for (const Entry& entry : old) {
            if (entry.depth >= 0) {
                Find(entry.key) = entry;
            }
        }
    }

    std::vector<Entry> entries = std::vector<Entry>(1024);
    size_t used = 0;
};

/// One weighted A* search. Priorities are small integers, so the frontier is a bucket for each; taking the newest
/// board of a bucket follows a promising line to its end before trying its equals.
class Search {
public:
    Search(const BoardRules& rules, Weights weights) : rules(rules), weights(weights) {}

    Solution Run(int budget) {
        Offer({.state = rules.Start()});
        while (const std::optional<int> index = TakeBest()) {
            const Step& step = steps[*index];
            if (rules.IsWon(step.state)) {
                return {weights.made == weights.left ? SolveOutcome::Shortest : SolveOutcome::Solved, Route(*index)};
            }
            if (std::ssize(steps) > budget) {
                return {SolveOutcome::OutOfBudget};
            }
            if (depths.Depth(rules.Key(step.state)) == step.depth) {
                Expand(*index);
            }
        }
        return {SolveOutcome::Unsolvable};
    }

private:
    struct Step {
        BoardState state;
        int previous = -1;
        int depth = 0;
        Move move{};
    };

    void Expand(int index) {
        const Step& step = steps[index];
        rules.ListMoves(step.state, moves);
        for (const Move move : moves) {
            Step next{step.state, index, step.depth + 1, move};
            rules.Apply(next.state, move);
            Offer(next);
        }
    }

    void Offer(const Step& step) {
        if (!depths.Improve(rules.Key(step.state), step.depth)) {
            return;
        }
        const size_t priority = weights.made * step.depth + weights.left * rules.LowerBound(step.state);
        frontier.resize(std::max(frontier.size(), priority + 1));
        frontier[priority].push_back(static_cast<int>(steps.size()));
        best = std::min(best, priority);
        steps.push_back(step);
    }

    std::optional<int> TakeBest() {
        while (best < frontier.size() && frontier[best].empty()) {
            ++best;
        }
        if (best == frontier.size()) {
            return std::nullopt;
        }
        const int index = frontier[best].back();
        frontier[best].pop_back();
        return index;
    }

    std::vector<Move> Route(int index) const {
        std::vector<Move> route;
        for (; steps[index].previous >= 0; index = steps[index].previous) {
            route.push_back(steps[index].move);
        }
        std::ranges::reverse(route);
        return route;
    }

    const BoardRules& rules;
    Weights weights;
    std::deque<Step> steps;
    std::vector<std::vector<int>> frontier;
    size_t best = 0;
    DepthTable depths;
    std::vector<Move> moves;
};

BoardRules RulesOf(const LevelState& state, const SolveOptions& options) {
    return {state, options.extraColumnCapacity.value_or(state.initialData.LargestCapacity())};
}

/// As far as the boosters can take a level: the extra columns appear one by one and open a slot at a time, so this
/// is the most room that play can ever have.
LevelState WithExtraColumnsOpen(const LevelData& level, int extraColumnCapacity) {
    std::vector<Column> columns = level.columns;
    columns.insert(columns.end(), level.maxExtraColumnsCount, Column{.maxItemsCount = extraColumnCapacity});
    return {level, std::move(columns)};
}

}  // namespace

Solution FindSolution(const LevelState& state, const SolveOptions& options) {
    const BoardRules rules = RulesOf(state, options);
    return Search(rules, hasty).Run(options.budget);
}

Solution ProveWinnable(const LevelData& level, const SolveOptions& options, std::optional<int> moveLimit) {
    const int capacity = options.extraColumnCapacity.value_or(level.LargestCapacity());
    const LevelState roomiest = WithExtraColumnsOpen(level, capacity);
    const auto isWithinLimit = [&](const Solution& solution) {
        return !moveLimit || std::ssize(solution.moves) <= *moveLimit;
    };
    Solution found = FindSolution(roomiest, options);
    if (!found.Found() || isWithinLimit(found)) {
        return found;
    }
    found = FindShortestSolution(roomiest, options);
    if (isWithinLimit(found)) {
        return found;
    }
    // Only a proven shortest solution shows that the limit can't be kept.
    return {found.outcome == SolveOutcome::Shortest ? SolveOutcome::Unsolvable : SolveOutcome::OutOfBudget};
}

Solution FindShortestSolution(const LevelState& state, const SolveOptions& options) {
    const BoardRules rules = RulesOf(state, options);
    Solution best = Search(rules, exact).Run(options.budget);
    if (best.outcome != SolveOutcome::OutOfBudget) {
        return best;
    }
    for (const Weights weights : compromises) {
        Solution found = Search(rules, weights).Run(options.budget);
        if (found.Found() && (!best.Found() || found.moves.size() < best.moves.size())) {
            best = std::move(found);
        }
    }
    return best;
}

}  // namespace PL

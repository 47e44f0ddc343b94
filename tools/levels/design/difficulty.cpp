/*
 * Estimates how hard a level is by letting a randomised player try it many times and counting the
 * games that get stuck. One player serves all games of a measurement: each game resets the board
 * and the visited positions, while the random source runs on, so the games differ. A turn weighs
 * the legal moves, draws one by weight and refuses any that leads back to a visited position. The
 * move limit is worked out separately, from the solution's length and the display type.
 */
#include "levels/design/difficulty.h"

#include <algorithm>
#include <numeric>

#include "puzzle/rules/board_rules.h"

namespace PL {
namespace {

constexpr int gamesPerMeasurement = 400;

/// Plays a board by feel. Each point of a move's appeal doubles its chance of being chosen.
class PlausiblePlayer {
public:
    PlausiblePlayer(const BoardRules& rules, Random& random) : rules(rules), random(random) {}

    bool Wins() {
        state = rules.Start();
        seen.assign(1, rules.Key(state));
        while (!rules.IsWon(state)) {
            if (!MakeMove()) {
                return false;
            }
        }
        return true;
    }

private:
    bool MakeMove() {
        WeighMoves();
        // A refused move loses its weight and the total shrinks with it, so each move is tried at
        // most once and the total stays the sum of the weights.
        for (int total = std::accumulate(weights.begin(), weights.end(), 0); total > 0;) {
            const size_t choice = Pick(total);
            BoardState next = state;
            rules.Apply(next, moves[choice]);
            // Every accepted move adds a new key, so a game can't circle for ever.
            if (const uint64_t key = rules.Key(next); std::ranges::find(seen, key) == seen.end()) {
                seen.push_back(key);
                state = next;
                return true;
            }
            total -= std::exchange(weights[choice], 0);
        }
        return false;
    }

    size_t Pick(int total) {
        size_t choice = 0;
        // The ticket must stay below the total, or the loop would run past the last weight. With
        // weights 1, 4 and 2, ticket 4 passes the first, becomes 3 and picks the second.
        for (int ticket = random.Range(0, total); ticket >= weights[choice]; ++choice) {
            ticket -= weights[choice];
        }
        return choice;
    }

    void WeighMoves() {
        topsOfColor.fill(0);
        for (int column = 0; column < rules.ColumnCount(); ++column) {
            if (state.stacks[column].Size() > 0) {
                ++topsOfColor[state.stacks[column].TopColor()];
            }
        }
        rules.ListMoves(state, moves);
        weights.clear();
        for (const Move move : moves) {
            weights.push_back(1 << Appeal(move));
        }
    }

    // The result is an exponent, so 0 still leaves a weight of 1. The highest is 9 + 3 + 4 = 16,
    // since emptying the source and uncovering a match exclude each other.
    int Appeal(Move move) const {
        const RingStack source = state.stacks[move.from];
        const RingStack target = state.stacks[move.to];
        const int run = source.TopRun();
        const int left = source.Size() - run;
        // Splitting a run or carrying a whole column to an empty one gains nothing.
        if (run > rules.Room(state, move.to) || (left == 0 && target.Size() == 0)) {
            return 0;
        }
        const bool opensMatch = left > 0 && !source.IsHidden(left - 1) && topsOfColor[source.ColorAt(left - 1)] > 0;
        const int followUp = opensMatch ? 2 : 0;
        if (target.Size() == 0) {
            return 2 * std::min(topsOfColor[source.TopColor()], 4) + followUp;
        }
        const bool buildsHome = target.TopRun() == target.Size();
        return 9 + followUp + (buildsHome ? 3 : 0) + (left == 0 ? 4 : 0);
    }

    const BoardRules& rules;
    Random& random;
    BoardState state;
    std::array<int, paletteSize> topsOfColor{};
    std::vector<uint64_t> seen;
    std::vector<Move> moves;
    std::vector<int> weights;
};

}  // namespace

double DeadEndRate(const LevelData& level, int games, Random& random) {
    const BoardRules rules({level}, level.LargestCapacity());
    PlausiblePlayer player(rules, random);
    int lost = 0;
    for (int game = 0; game < games; ++game) {
        lost += player.Wins() ? 0 : 1;
    }
    return static_cast<double>(lost) / games;
}

Difficulty MeasureDifficulty(const LevelData& level, int solutionLength) {
    Random random(1);
    return {solutionLength, DeadEndRate(level, gamesPerMeasurement, random)};
}

int MoveLimit(const LevelData& level, int solutionLength) {
    const int roomPercent = level.levelDisplayType == LevelDisplayType::Question ? 60 : 30;
    // Rounds the percentage up: 12 moves at 30 percent give 459 / 100 = 4 extra, so the limit is
    // 16.
    return solutionLength + std::max(3, (solutionLength * roomPercent + 99) / 100);
}

}  // namespace PL

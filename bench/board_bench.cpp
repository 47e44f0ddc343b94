/*
 * Times two costs of a board on the heaviest shipped level: a frame while a move plays, and a
 * whole change of level. The frame benchmark regularly starts a move or takes the last one back,
 * then steps the stage and builds its draw list. Both benchmarks choose their level the same way,
 * and each works on a stage of its own.
 */
#include <algorithm>
#include <chrono>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/render/draw_list.h"
#include "support/board_stage.h"

namespace PL {
namespace {

// Pairs compare by their first value, so the column count decides and locked columns only break
// ties: 14 columns with 2 locked beat 13 with 9.
LevelData LargestLevel(const BoardStage& stage) {
    const auto weight = [](const LevelData& data) {
        const auto isLocked = [](const Column& c) {
            return c.receiveOnly || c.isLockedByNeighbors || c.lockByColor >= 0;
        };
        return std::pair(data.columns.size(), std::ranges::count_if(data.columns, isLocked));
    };
    return std::ranges::max(stage.ShippedLevels("levels/standard.txt"), {}, weight);
}

// Undoing whenever there is something to undo makes calls alternate between a move and its
// reversal, so a long run doesn't play the level to its end.
void StartAMove(BoardStage& stage) {
    ILevelModel& level = *stage.levels.level;
    if (level.History().CanUndo()) {
        return stage.Undo();
    }
    for (const auto& from : level.Columns()) {
        for (const auto& to : level.Columns()) {
            if (from != to && from->CanMoveItems(*to)) {
                // The first selection picks the source and the second the destination. Returning
                // at once keeps it to one move and ends the walk over the columns.
                level.Select(*from);
                return level.Select(*to);
            }
        }
    }
}

/// The update and the draw list of one frame, with a ring always in flight.
void BoardFrameInMidMove(benchmark::State& state) {
    using Timer = std::chrono::steady_clock;
    BoardStage stage;
    stage.Load(LargestLevel(stage));
    std::vector<double> microseconds;
    size_t drawCalls = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const auto start = Timer::now();
        // The sample count doubles as the frame number, so frames 0, 20, 40 and so on also carry
        // the cost of starting the move.
        if (microseconds.size() % 20 == 0) {
            StartAMove(stage);
        }
        stage.Step();
        drawCalls = std::max(drawCalls, stage.BuildDrawList().Batches().size());
        microseconds.push_back(std::chrono::duration<double, std::micro>(Timer::now() - start).count());
    }
    std::ranges::sort(microseconds);
    // With 200 sorted samples this reads index 198. The division rounds down, so the index stays
    // below the size even for a single sample.
    state.counters["p99_us"] = microseconds[microseconds.size() * 99 / 100];
    state.counters["draw_calls"] = static_cast<double>(drawCalls);
}
BENCHMARK(BoardFrameInMidMove)->Unit(benchmark::kMicrosecond);

/// From the load to the new board's first draw list, the old board's destruction included.
void BoardLevelChange(benchmark::State& state) {
    BoardStage stage;
    const LevelData level = LargestLevel(stage);
    for ([[maybe_unused]] auto iteration : state) {
        stage.Load(level);
        benchmark::DoNotOptimize(&stage.BuildDrawList());
    }
}
BENCHMARK(BoardLevelChange)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace PL

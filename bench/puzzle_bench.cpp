/*
 * Times the puzzle's rules on shipped levels that use the full palette: solving them, building a
 * model from a level line, and saving a level in play. One helper gathers the lines from three
 * level lists, and each benchmark decodes them into the form it needs. The solver benchmark takes
 * the solver as a parameter, so both solvers run over the same boards in the same order.
 */
#include <algorithm>
#include <chrono>

#include <benchmark/benchmark.h>

#include "base/json.h"
#include "engine/services/files.h"
#include "levels/report.h"
#include "puzzle/rules/level_file.h"
#include "puzzle/rules/level_model.h"
#include "puzzle/rules/solver.h"

namespace PL {
namespace {

std::vector<std::string> TwelveColorLines() {
    std::vector<std::string> lines;
    for (const char* list : {"levels/standard.txt", "levels/extra_hard.txt", "levels/kitty_question.txt"}) {
        for (const std::string& line : SplitLevelLines(PackagedFiles().Read(list))) {
            // Levels with fewer colors than the palette holds are left out, as they would blur the
            // figures.
            if (ColorCount(DecodeLevelLine(line)) == paletteSize) {
                lines.push_back(line);
            }
        }
    }
    return lines;
}

/// Boards differ a hundredfold, so the mean that the library reports comes with the median and the worst.
void SolveTwelveColors(benchmark::State& state, Solution (*solve)(const LevelState&, const SolveOptions&)) {
    std::vector<LevelState> levels;
    for (const std::string& line : TwelveColorLines()) {
        // Decoded before the timed loop, so the samples hold solving alone.
        levels.push_back({DecodeLevelLine(line)});
    }
    std::vector<double> times;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        // The number of samples so far picks the level, wrapping round: with 10 levels, sample 23
        // solves level 3.
        benchmark::DoNotOptimize(solve(levels[times.size() % levels.size()], {}));
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::ranges::sort(times);
    // The upper of the two middle samples when their count is even: index 2 of 4.
    state.counters["median_ms"] = times[times.size() / 2];
    state.counters["worst_ms"] = times.back();
}
BENCHMARK_CAPTURE(SolveTwelveColors, any, FindSolution)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SolveTwelveColors, shortest, FindShortestSolution)->Unit(benchmark::kMillisecond);

void DecodeLevelAndBuildModel(benchmark::State& state) {
    const std::vector<std::string> lines = TwelveColorLines();
    size_t next = 0;
    for (auto _ : state) {
        // Decoding stays inside the loop because it is part of what is timed.
        LevelModel level({DecodeLevelLine(lines[next++ % lines.size()])}, true, 4);
        benchmark::DoNotOptimize(level);
    }
}
BENCHMARK(DecodeLevelAndBuildModel)->Unit(benchmark::kMicrosecond);

/// What the board writes after each move: the level, its columns now and the moves to undo.
void SaveALevelInPlay(benchmark::State& state) {
    LevelState level{DecodeLevelLine(TwelveColorLines().front())};
    level.columns = level.initialData.columns;
    // The same move twelve times over gives the history a length to save. The moves are not
    // played, so the columns stay as at the start.
    level.undoHistory.assign(12, {.fromIndex = 1, .toIndex = 4, .count = 2, .colorId = 7});
    for (auto _ : state) {
        benchmark::DoNotOptimize(ToSavedJson(level));
    }
}
BENCHMARK(SaveALevelInPlay)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace PL

#pragma once

#include <cstdint>
#include <set>
#include <vector>

#include "levels/design/curve.h"
#include "levels/files/level_store.h"
#include "levels/workers.h"
#include "puzzle/rules/solver.h"

namespace PL {

struct GeneratedList {
    std::vector<SolvedLevel> levels;
    /// How many of the solutions are known to be the shortest.
    int proven = 0;
};

/// Makes level lists in which no board occurs twice. The result depends on the seed and on the order in which the
/// lists are asked for, but not on the number of threads.
class Generator {
public:
    Generator(uint64_t seed, SolveOptions solveOptions, Workers workers)
        : seed(seed), solveOptions(solveOptions), workers(workers) {}

    GeneratedList Generate(const LevelList& list);
    /// Solves and names levels that were made elsewhere.
    GeneratedList Adopt(std::string_view name, std::vector<LevelData> levels);

private:
    Random SourceFor(const LevelList& list, int index) const;

    uint64_t seed;
    SolveOptions solveOptions;
    Workers workers;
    std::set<uint64_t> shapes;
};

/// Finds the best solution of each level. Throws if one has none.
GeneratedList SolveAll(std::string_view name, std::vector<LevelData> levels, const SolveOptions& options,
                       const Workers& workers);

}  // namespace PL

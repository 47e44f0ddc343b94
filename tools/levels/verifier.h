#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "levels/files/level_store.h"

namespace PL {

/// Holds levels to what the game and the player expect of them. It plays each solution by taps on the game's own
/// models, so it doesn't take the solver's word for anything.
class Verifier {
public:
    /// What is wrong with the level, also in view of those checked before; nothing for a good one.
    std::vector<std::string> Check(const std::string& name, const SolvedLevel& solved);

private:
    std::map<std::string, std::string> namesByHash;
    std::map<uint64_t, std::string> namesByShape;
};

}  // namespace PL

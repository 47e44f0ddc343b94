#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "puzzle/rules/level_data.h"

namespace PL {

/// The record that `ReadLevelRecord` reads. The hash must be ASCII.
std::vector<uint8_t> WriteLevelRecord(const LevelData& level);

std::string EncodeBase64(std::span<const uint8_t> bytes);

inline std::string EncodeLevelLine(const LevelData& level) {
    return EncodeBase64(WriteLevelRecord(level));
}

/// An id that follows from the board alone, so that a saved game never outlives a change to its level.
std::string HashOf(const LevelData& level);

}  // namespace PL

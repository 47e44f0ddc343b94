#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace PL {

/// The mode a level is played in. The numbers appear in remote values and the names in stored ones.
enum class GameType { None = 0, Default = 1, Special = 2, LimitMoves = 3, ExtraHard = 4, KittyQuestion = 5 };

/// The field layouts of special levels. Ordinary levels use layout id 0, which has no name here.
enum class LevelLayoutType { Custom = 3, Horizontal = 4 };

/// Names a level: its hash, and its 1-based place in its game type.
struct LevelIndex {
    std::string id;
    int position = 0;

    bool operator==(const LevelIndex&) const = default;
};

constexpr std::string_view AnalyticsString(GameType gameType) {
    switch (gameType) {
    case GameType::None:
        return "none";
    case GameType::Default:
        return "main";
    case GameType::Special:
        return "special";
    case GameType::LimitMoves:
    case GameType::ExtraHard:
    case GameType::KittyQuestion:
        return "daily_event";
    }
    throw std::out_of_range("gameType");
}

}  // namespace PL

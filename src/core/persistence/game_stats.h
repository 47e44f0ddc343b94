#pragma once

#include <optional>

#include "api/puzzle/game_type.h"
#include "core/persistence/preferences.h"

namespace PL {

/// How many levels the player has completed in each game type.
class IGameStats {
public:
    virtual ~IGameStats() = default;

    virtual int TotalLevelsCompleted() const = 0;
    virtual void ChangeCompletedLevels(GameType gameType, int count) = 0;
    virtual void SetCompletedLevels(GameType gameType, int count) = 0;
    virtual int GetTotalLevelsCompletedCount(GameType gameType) const = 0;
};

/// Reads the stored counts once, so it has to be made after the migrations have run.
class GameStats final : public IGameStats {
public:
    explicit GameStats(IPreferences& preferences);

    int TotalLevelsCompleted() const override;
    void ChangeCompletedLevels(GameType gameType, int count) override;
    void SetCompletedLevels(GameType gameType, int count) override;
    int GetTotalLevelsCompletedCount(GameType gameType) const override;

private:
    IPreferences& preferences;
    CompletedLevelCounts totalCompleted;
};

/// The level that was completed last in this run. It is never stored.
struct GameContext {
    std::optional<LevelIndex> completedLevelIndex;
    std::optional<GameType> completedGameType;
};

using IGameContext = GameContext;

}  // namespace PL

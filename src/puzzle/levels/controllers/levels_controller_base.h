#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "api/puzzle/levels_controller.h"
#include "core/persistence/game_stats.h"
#include "puzzle/levels/level_persistence.h"
#include "puzzle/levels/remote_levels.h"

namespace PL {

class IRemoteConfigService;

/// What every levels controller works with.
struct LevelsControllerServices {
    const LevelModelFactory& modelFactory;
    const IRemoteConfigService& remote;
    IPrefsPersistence& persistence;
    IPreferences& preferences;
    IGameContext& gameContext;
    IGameStats& gameStats;
    ErrorSink& errors;
};

/// The life of a level, which is the same in every game type: it is chosen, resumed if a saved game belongs to it,
/// played, completed and finished. A subclass says where its place is stored and which level stands there.
class LevelsControllerBase : public virtual ILevelsController {
public:
    bool IsTutorial() const override { return false; }
    GameType Type() const final { return type; }
    std::shared_ptr<ILevelModel> CurrentLevel() const final { return currentLevel; }
    LevelIndex CurrentLevelIndex() const override;
    int LevelCompleteReward() const override;

    void ReloadLevel() final;
    void CompleteLevel() override;
    void FinishLevel() override;
    void ResetLevelState() override { savedLevel.ResetState(); }
    void SaveLevelState() override;
    void ChangeBoard(const std::function<void()>& change) override;
    void SkipTutorial() override {}
    void MoveLevelsBy(int count) override;
    void LoadLevelWithIndex(int index) override;

protected:
    struct PlayOptions {
        bool extraColumns = true;
        bool reportsMoves = true;
        bool remoteStars = true;
    };

    LevelsControllerBase(GameType type, const LevelsControllerServices& services, const std::string& savePrefix);

    virtual void SetTotalLevelIndex(int index) = 0;
    /// The moves that a player has for the level at a 1-based position, where they are limited.
    virtual std::optional<int> MoveLimitAt(int /*position*/) const { return std::nullopt; }
    /// Never below 0.
    void ShiftTotalLevelIndex(int count);

    const RemoteLevelsData& RemoteLevels() const;
    std::optional<LevelData> FindRemoteLevel(int position) const;
    /// Makes the level current and raises nothing.
    void Begin(LevelData level, PlayOptions options);
    void SaveCompletedLevel();
    void RecordCompletion();
    /// Forgets the saved game of a level that is left for good, which nothing then saves again until the next loads.
    void DropSavedLevel();

    const LevelsControllerServices services;
    DefaultLevelPersistence savedLevel;

private:
    GameType type;
    std::shared_ptr<ILevelModel> currentLevel;
    bool isLevelLeft = false;
    /// Rings moved since the board was last saved.
    bool isMoveToReport = false;
    /// Without a proof of it a remote level could keep the player at its place for good, since the same one comes back
    /// at every start.
    bool IsWinnable(const LevelData& level, int position) const;

    /// Read when first needed, and again after the remote values have changed.
    mutable std::optional<RemoteLevelsData> remoteLevelsData;
    mutable std::map<int, bool> winnableRemoteLevels;
    Connections levelEvents;
    Connection remoteChanged;
};

}  // namespace PL

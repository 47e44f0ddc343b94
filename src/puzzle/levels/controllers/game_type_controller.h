#pragma once

#include <initializer_list>
#include <map>

#include "api/puzzle/levels_controller.h"

namespace PL {

class IPreferences;
class WallClock;

/// Holds the levels controller of every game type and says which one is in charge. The choice is never stored.
class GameTypeController final : public IGameTypeController {
public:
    /// Each controller serves its own `Type`, and one of them must serve `type`.
    GameTypeController(GameType type, std::initializer_list<ILevelsController*> all);

    GameType CurrentType() const override { return gameType; }
    ILevelsController& LevelsController() const override { return *current; }
    void SetGameType(GameType type) override;

private:
    std::map<GameType, ILevelsController*> controllers;
    GameType gameType;
    ILevelsController* current = nullptr;
};

/// The one levels controller that the rest of the game holds. It forwards to that of the current game type and raises
/// that one's events as its own, so a listener stays subscribed across a switch.
class LevelsControllerFacade final : public ILevelsController {
public:
    explicit LevelsControllerFacade(const IGameTypeController& gameTypeController);

    bool IsTutorial() const override { return followed->IsTutorial(); }
    GameType Type() const override { return followed->Type(); }
    std::shared_ptr<ILevelModel> CurrentLevel() const override { return followed->CurrentLevel(); }
    LevelIndex CurrentLevelIndex() const override { return followed->CurrentLevelIndex(); }
    int TotalLevelIndex() const override { return followed->TotalLevelIndex(); }
    int LevelCompleteReward() const override { return followed->LevelCompleteReward(); }

    void LoadLevel() override { followed->LoadLevel(); }
    void ReloadLevel() override { followed->ReloadLevel(); }
    void CompleteLevel() override { followed->CompleteLevel(); }
    void FinishLevel() override { followed->FinishLevel(); }
    void ResetLevelState() override { followed->ResetLevelState(); }
    void SaveLevelState() override { followed->SaveLevelState(); }
    void ChangeBoard(const std::function<void()>& change) override { followed->ChangeBoard(change); }
    void SkipTutorial() override { followed->SkipTutorial(); }
    void MoveLevelsBy(int count) override { followed->MoveLevelsBy(count); }
    void LoadLevelWithIndex(int index) override { followed->LoadLevelWithIndex(index); }

private:
    void Follow(ILevelsController& controller);

    ILevelsController* followed = nullptr;
    Connections followedEvents;
    Connection typeChanged;
};

/// Notes when each game type was last entered, by the device's own clock.
class GameTypeActivityService {
public:
    GameTypeActivityService(IPreferences& preferences, const IGameTypeController& gameTypeController,
                            const WallClock& clock);

    /// Whole days; 0 for a game type that was never entered.
    int GetInactiveDays(GameType gameType) const;

private:
    void RecordEntry(GameType gameType);

    IPreferences& preferences;
    const WallClock& clock;
    Connection typeChanged;
};

}  // namespace PL

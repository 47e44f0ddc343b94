#pragma once

#include <memory>
#include <span>

#include "api/puzzle/game_type.h"
#include "base/ease.h"
#include "base/event.h"
#include "puzzle/rules/column_model.h"

namespace PL {

class GameFieldLayoutFactory;
class ILevelsController;
class IOnDemandRendering;
struct GameFieldLayout;
struct GameSettings;

/// The playing field, as its presenter and the screens see it.
class IGameView {
public:
    virtual ~IGameView() = default;

    Event<> hudRefreshInvoked;

    virtual void Clear(float destroyDelay) = 0;
    virtual void SetLayout(const ILevelModel& level, GameFieldLayout layout) = 0;
    virtual void CreateColumns(LevelDisplayType displayType,
                               std::span<const std::shared_ptr<ColumnModelBase>> models) = 0;
    /// Takes the next slot of the layout.
    virtual void CreateColumn(LevelDisplayType displayType, const std::shared_ptr<ColumnModelBase>& model,
                              bool notifySoundOnShowAnimation) = 0;
    void RefreshGameHud() { hudRefreshInvoked.Raise(); }
};

/// How the field moves from one level to the next in each game type. Only the steps of a limited-moves run pan.
class GameLevelTransitionConfig {
public:
    struct Transition {
        float duration = 0;
        Ease ease = Ease::Linear;
    };

    explicit GameLevelTransitionConfig(const GameSettings& gameSettings) : gameSettings(gameSettings) {}

    Transition GetSettings(GameType gameType) const;

private:
    const GameSettings& gameSettings;
};

/// Starts the first level, and has the field built anew for each level that loads.
class GamePresenter {
public:
    GamePresenter(IGameView& view, ILevelsController& levelsController, IOnDemandRendering& onDemandRendering,
                  const GameLevelTransitionConfig& transitionConfig, GameFieldLayoutFactory& layoutFactory)
        : view(view),
          levelsController(levelsController),
          onDemandRendering(onDemandRendering),
          transitionConfig(transitionConfig),
          layoutFactory(layoutFactory) {}

    void Start();
    void Enable();
    void Disable() { levelLoaded.Disconnect(); }

private:
    void OnLevelLoaded();

    IGameView& view;
    ILevelsController& levelsController;
    IOnDemandRendering& onDemandRendering;
    const GameLevelTransitionConfig& transitionConfig;
    GameFieldLayoutFactory& layoutFactory;
    GameType cachedGameType = GameType::None;
    Connection levelLoaded;
    Connection extraColumnAdded;
};

}  // namespace PL

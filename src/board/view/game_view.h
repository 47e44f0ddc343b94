#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "board/layout/field_layout.h"
#include "board/presenters/game_presenter.h"
#include "board/view/column_view.h"

namespace PL {

class ExtraColumnTarget;

/// Builds the view that suits a column.
class ColumnViewFactory {
public:
    ColumnViewFactory(const BoardServices& services, ExtraColumnTarget& extraColumnTarget)
        : services(services), extraColumnTarget(extraColumnTarget) {}

    /// Throws for a kind or display type that has no view.
    ColumnViewBase& Create(Node& parent, LevelDisplayType displayType, const std::shared_ptr<ColumnModelBase>& model,
                           const IGameView& gameView);
    DefaultColumnView& CreateDefault(Node& parent, std::shared_ptr<ColumnModelBase> model);

    const BoardServices& services;

private:
    ExtraColumnTarget& extraColumnTarget;
};

/// The playing field. It loads the first level when it starts, by when the screens are listening too.
class GameView final : public Node, public IGameView {
public:
    struct Parts {
        ColumnViewFactory& columnFactory;
        GameFieldLayoutFactory& layoutFactory;
        const GameFieldOffset& gameFieldOffset;
        const GameLevelTransitionConfig& transitionConfig;
        ILevelsController& levelsController;
    };

    GameView(Node& parent, const Parts& parts);

    void Clear(float destroyDelay) override;
    void SetLayout(const ILevelModel& level, GameFieldLayout layout) override;
    void CreateColumns(LevelDisplayType displayType, std::span<const std::shared_ptr<ColumnModelBase>> models) override;
    void CreateColumn(LevelDisplayType displayType, const std::shared_ptr<ColumnModelBase>& model,
                      bool notifySoundOnShowAnimation) override;

    const GameFieldLayout& Layout() const { return fieldLayout; }
    /// In the order of the level's columns.
    const std::vector<ColumnViewBase*>& Columns() const { return columns; }
    /// Where a tap finds a column, in pixels from the bottom left, at the height of one of its ring places. Nothing if
    /// there is no such column.
    std::optional<Vec2> ColumnScreenPoint(int index, int place = 1) const;

private:
    void OnEnable() override;
    void OnStart() override { presenter.Start(); }
    void OnDisable() override { presenter.Disable(); }

    ColumnViewFactory& columnFactory;
    const GameFieldOffset& gameFieldOffset;
    GamePresenter presenter;
    GameFieldLayout fieldLayout;
    std::vector<ColumnViewBase*> columns;
};

}  // namespace PL

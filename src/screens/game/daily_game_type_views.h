#pragma once

#include <vector>

#include "screens/game/game_type_views.h"

namespace PL {

class IGameAnalytics;
class ILevelsController;
class IUndoService;
class IWinStreakLevelsController;
class Label;
class StepsLevelsDailyRule;
class UIDailyCurrencyCounter;

/// A daily mode: the way back takes the menu's place, and the shop and the boosters that the mode has no use for step
/// aside.
class UIDailyGameTypeViewBase : public UIGameTypeViewBase {
public:
    struct Parts {
        std::vector<Widget*> hideObjects;
        UIView& menuButton;
        UIView& backButton;
    };

    void Show() override;
    void Hide() override;

protected:
    UIDailyGameTypeViewBase(Node& parent, GameType gameType, const GameSettings& gameSettings, Parts parts);

    const Parts parts;
};

/// The limited-moves run: the moves left beside the level, and one level-finish report for each step.
class UILimitMovesGameTypeView final : public UIDailyGameTypeViewBase {
public:
    UILimitMovesGameTypeView(Node& parent, const GameSettings& gameSettings, Parts parts, UIView& limitMovesBadge,
                             IWinStreakLevelsController& levels, IGameAnalytics& analytics);

    void Show() override;
    void Hide() override;

private:
    void OnEnter() override;
    void OnExit() override { stepCompleted.Disconnect(); }

    UIView& limitMovesBadge;
    IWinStreakLevelsController& levels;
    IGameAnalytics& analytics;
    Connection stepCompleted;
};

/// A run of levels with the finish screen between them: which level of the run this is, and how many rings are home.
class UIStepsGameTypeView final : public UIDailyGameTypeViewBase {
public:
    struct Services {
        const StepsLevelsDailyRule& rule;
        const ILevelsController& levels;
        const IUndoService& undo;
    };

    /// The extra-hard view says "Level 2/3" in the player's language; the kitty view's label is its own.
    UIStepsGameTypeView(Node& parent, GameType gameType, const GameSettings& gameSettings, Parts parts,
                        const Services& services);

    void Show() override;
    void Hide() override;
    Label& LevelText() const { return levelText; }
    /// How many rings are home.
    Widget& Counter() const;

private:
    void OnEnter() override;
    void OnExit() override { modeListeners.Clear(); }
    void OnLevelLoaded();
    void UpdateText();
    void UpdateCounter(bool animated);

    const Services services;
    Label& levelText;
    UIDailyCurrencyCounter& currencyCounter;
    Connections modeListeners;
    Connection columnSolved;
};

}  // namespace PL

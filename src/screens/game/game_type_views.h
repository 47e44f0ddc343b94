#pragma once

#include <vector>

#include "api/puzzle/game_type.h"
#include "ui/view.h"

namespace PL {

struct GameSettings;

/// Adapts the game screen to one game type. It is hidden until the screen enters it.
class UIGameTypeViewBase : public UIView {
public:
    UIGameTypeViewBase(Node& parent, GameType gameType, const GameSettings& gameSettings);

    void Enter();
    void Exit();
    /// The time that a won board is given before the celebration begins.
    virtual Task<> LevelCompleted();

    const GameType gameType;

protected:
    virtual void OnEnter() {}
    virtual void OnExit() {}

private:
    const GameSettings& gameSettings;
};

/// The main progression, which takes the screen as it is.
class UIDefaultGameTypeView final : public UIGameTypeViewBase {
public:
    UIDefaultGameTypeView(Node& parent, const GameSettings& gameSettings)
        : UIGameTypeViewBase(parent, GameType::Default, gameSettings) {}
};

/// A special level, where the way out takes the place of the menu.
class UISpecialGameTypeView final : public UIGameTypeViewBase {
public:
    struct Parts {
        std::vector<Widget*> hideObjects;
        UIView& menuButton;
        UIView& specialModeBackButton;
    };

    UISpecialGameTypeView(Node& parent, const GameSettings& gameSettings, Parts parts);

private:
    void OnEnter() override { ShowSpecialControls(true); }
    void OnExit() override { ShowSpecialControls(false); }
    void ShowSpecialControls(bool isSpecial) const;

    const Parts parts;
};

}  // namespace PL

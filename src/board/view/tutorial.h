#pragma once

#include <memory>
#include <vector>

#include "engine/canvas/image.h"

namespace PL {

class Camera;
class ColumnModelBase;
class GameView;
class ILevelModel;
class ILevelsController;
class IUndoService;

struct TutorialServices {
    ILevelsController& levelsController;
    IUndoService& undoService;
    const GameView& gameView;
    const Camera& camera;
};

/// What is drawn over the board of one tutorial level. It takes no taps, and it is enabled while that level is played.
class TutorialLevel : public Widget {
public:
    virtual void OnSelectColumn(const ColumnModelBase& selected) = 0;
    virtual void OnDeselectColumn() = 0;
    virtual void OnItemsMoved() {}

protected:
    TutorialLevel(Node& parent, const TutorialServices& services, const char* messageKey);

    /// Puts `widget` over a point of a column, which it must do in every frame to survive a resize.
    void PlaceOver(Widget& widget, int column, Vec3 offset) const;

    const TutorialServices services;
    Widget& message;
};

/// Points a finger at the column to tap next.
class TutorialFirstLevel final : public TutorialLevel {
public:
    TutorialFirstLevel(Node& parent, const TutorialServices& services);

    void OnSelectColumn(const ColumnModelBase& selected) override;
    void OnDeselectColumn() override { message.SetActive(false); }

private:
    void OnEnable() override;
    void OnLateUpdate() override;

    Widget& fingerLeft;
    Widget& fingerRight;
};

/// A tick or a cross that drops in over a column.
class UITutorialIconHint final : public Widget {
public:
    explicit UITutorialIconHint(Node& parent);

    void Show(bool isPossibleMove);
    void Hide(bool animate);

private:
    void AnimateTo(float alpha, Vec2 at);

    Image& image;
};

/// While a ring is lifted, says of every other column whether the ring may go there.
class TutorialSecondLevel final : public TutorialLevel {
public:
    TutorialSecondLevel(Node& parent, const TutorialServices& services);

    void OnSelectColumn(const ColumnModelBase& selected) override;
    void OnDeselectColumn() override { HideHints(true); }
    void OnItemsMoved() override { HideHints(true); }

private:
    void OnEnable() override;
    void OnLateUpdate() override;
    void HideHints(bool animate);

    std::shared_ptr<ILevelModel> level;
    std::vector<UITutorialIconHint*> hints;
};

/// Shows the tutorial of the level that has loaded, if it has one, and tells it what the player does.
class UITutorialController final : public Widget {
public:
    UITutorialController(Node& parent, const TutorialServices& services);

private:
    void TryEnableTutorial();
    void TryDisableTutorial();

    ILevelsController& levelsController;
    /// By total level index.
    std::vector<TutorialLevel*> tutorials;
    TutorialLevel* currentTutorial = nullptr;
};

}  // namespace PL

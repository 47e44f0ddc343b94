#pragma once

#include <string>
#include <vector>

#include "api/puzzle/game_type.h"
#include "engine/canvas/panel.h"
#include "ui/view.h"

namespace PL {

class IGameTypeController;
class ILimitMovesService;

/// The level's number in the words of the current game type.
class UILevelText final : public Label {
public:
    struct Settings {
        GameType gameType = GameType::None;
        /// Its text takes the number as `{0}`.
        std::string localizationKey;
    };

    UILevelText(Node& parent, const Widget::Props& place, const IGameTypeController& gameTypeController);

    void SetLevelId(int id);

    /// A game type without a record has an empty label.
    std::vector<Settings> settings;

private:
    const IGameTypeController& gameTypeController;
};

/// The moves that are left in a limited-moves run. The number turns red and throbs when few are.
class UILimitMovesBadge final : public UIView {
public:
    UILimitMovesBadge(Node& parent, const Props& place, const ILimitMovesService& limitMoves);

    int dangerMovesCount = 5;
    Color normalColor = Theme::white;
    Color dangerColor = Color::Hex(0xff727e);
    Vec3 textScale{1.18f};
    Ease textScaleEase = Ease::InOutSine;
    float textScaleDuration = 0.4f;
    Panel& plate;
    Label& text;

protected:
    void OnEnable() override;

private:
    void Redraw();

    const ILimitMovesService& limitMoves;
    Tween pulse;
};

}  // namespace PL

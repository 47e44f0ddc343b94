/*
 * Two read-outs for a level: a title built from the level's number and the current game type, and
 * a plate that counts down the moves left. The title changes only when SetLevelId is called, so a
 * new game type needs another call. The moves badge follows leftMovesChanged while it is enabled.
 */
#include "ui/controls/hud_labels.h"

#include <algorithm>

#include "api/puzzle/boosters.h"
#include "api/puzzle/levels_controller.h"
#include "engine/scene/scene.h"
#include "engine/services/strings.h"

namespace PL {

UILevelText::UILevelText(Node& parent, const Widget::Props& place, const IGameTypeController& gameTypeController)
    : Label(parent, {.name = place.name,
                     .at = place.at,
                     .size = place.size,
                     .anchor = place.anchor,
                     .pivot = place.pivot,
                     .style = TextStyle::Title,
                     .wrap = false}),
      settings{{GameType::Default, "gameplay.level_label.default"},
               {GameType::Special, "gameplay.level_label.special"},
               {GameType::LimitMoves, "gameplay.level_label.daily"},
               {GameType::ExtraHard, "gameplay.level_label.daily"},
               {GameType::KittyQuestion, "gameplay.level_label.daily"}},
      gameTypeController(gameTypeController) {}

void UILevelText::SetLevelId(int id) {
    // The type is read at the moment of the call and matched against the records in order, so the
    // first of two records for one type wins.
    const auto record = std::ranges::find(settings, gameTypeController.CurrentType(), &Settings::gameType);
    SetText(record == settings.end() ? "" : GetScene().strings.Format(record->localizationKey, id));
}

UILimitMovesBadge::UILimitMovesBadge(Node& parent, const Props& place, const ILimitMovesService& limitMoves)
    : UIView(parent, place),
      plate(Add<Panel>({.size = {220, 150}, .style = PanelStyle::Pill, .radius = 44})),
      text(plate.Add<Label>({.at = {0, -22}, .width = 170, .style = TextStyle::Title, .wrap = false})),
      limitMoves(limitMoves) {
    // The view takes its plate's size, 220 by 150, whatever size the given place asks for.
    size = plate.size;
    plate.Add<Label>({.text = Localize("gameplay.moves_left"),
                      .at = {0, 44},
                      .width = 184,
                      .style = TextStyle::Caption,
                      .color = Theme::lavender,
                      .wrap = false});
}

void UILimitMovesBadge::OnEnable() {
    WhileEnabled().Listen(limitMoves.leftMovesChanged, [this] { Redraw(); });
    // The number may have changed while nothing was listening, so it is drawn once on enabling.
    Redraw();
}

void UILimitMovesBadge::Redraw() {
    const int left = limitMoves.LeftMoves();
    // The limit itself counts as danger: with the default of 5, a 6 is still calm and a 5 is not.
    const bool inDanger = left <= dangerMovesCount;
    text.SetText(std::to_string(left));
    text.look.color = inDanger ? dangerColor : normalColor;
    if (!inDanger) {
        pulse.Kill();
    } else if (!pulse.IsActive()) {
        // Started only when no pulse runs, so going from 5 to 4 moves doesn't restart the throb
        // halfway. One swell lasts 0.4 seconds, and up and back 0.8.
        pulse = text.ScaleTo(textScale, textScaleDuration).SetEase(textScaleEase).SetLoops(endless, LoopType::Yoyo);
    }
}

}  // namespace PL

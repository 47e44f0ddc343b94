/*
 * Moves and fades the parts of a level's header. One node sets the caption's position when it is
 * built and again for each level loaded while it is enabled. The other plays two independent
 * entrances on request, each with its own tween.
 */
#include "rating_quest/view/level_caption.h"

#include "api/puzzle/levels_controller.h"
#include "api/rating_quest/rating_quest_model.h"
#include "core/utils/composite_bool.h"

namespace PL {

LeaderboardLevelCaptionPosition::LeaderboardLevelCaptionPosition(Node& parent, const Places& places,
                                                                 const ILevelsController& levels,
                                                                 const IRatingQuestModel& model)
    : Node(parent), places(places), levels(levels), model(model) {
    UpdatePosition();
}

void LeaderboardLevelCaptionPosition::OnEnable() {
    // A level loaded while the node is disabled is not followed, and enabling alone does not move
    // the caption.
    WhileEnabled().Listen(levels.levelLoaded, [this] { UpdatePosition(); });
}

void LeaderboardLevelCaptionPosition::UpdatePosition() {
    places.hardLevelIndicator.SetAt(places.defaultPosition);
    places.levelCaption.SetAt(model.IsActive().Value() ? places.ratingPosition : places.defaultPosition);
}

ProgressBarStartAnimationsController::ProgressBarStartAnimationsController(Node& parent, Widget& labelTransform,
                                                                           Widget& barCanvasGroup)
    : Node(parent), labelTransform(labelTransform), barCanvasGroup(barCanvasGroup) {}

void ProgressBarStartAnimationsController::PlayProgressBarAnimation() {
    // An unfinished earlier move would pull the label away from the start position set next.
    move.Kill();
    labelTransform.SetAt({0, static_cast<float>(leaderboardDefaultYPosition)});
    move = labelTransform.TweenTo(labelTransform.position.y, static_cast<float>(leaderboardYPosition), moveDuration)
               .SetDelay(delayToMove);
}

void ProgressBarStartAnimationsController::PlayHardLevelAnimation(bool isHardLevel) {
    // Killed before the early return too, or an old fade would still change the full opacity set
    // there.
    fade.Kill();
    if (!isHardLevel) {
        barCanvasGroup.opacity = 1;
        return;
    }
    barCanvasGroup.opacity = 0;
    fade = barCanvasGroup.FadeTo(1, fadeDuration).SetDelay(fadeDelay);
}

}  // namespace PL

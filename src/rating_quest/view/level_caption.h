#pragma once

#include "engine/canvas/widget.h"

namespace PL {

class ILevelsController;
class IRatingQuestModel;

/// Keeps the level's caption clear of the stars bar: while a quest runs the caption stands at `ratingPosition`, and
/// otherwise at `defaultPosition`, where a hard level's caption always stands. It follows every level that loads.
class LeaderboardLevelCaptionPosition final : public Node {
public:
    struct Places {
        /// Both must live as long as this node.
        Widget& hardLevelIndicator;
        Widget& levelCaption;
        Vec2 ratingPosition;
        Vec2 defaultPosition;
    };

    LeaderboardLevelCaptionPosition(Node& parent, const Places& places, const ILevelsController& levels,
                                    const IRatingQuestModel& model);

    void UpdatePosition();

protected:
    void OnEnable() override;

private:
    const Places places;
    const ILevelsController& levels;
    const IRatingQuestModel& model;
};

/// The entrances of the header's bars, run where the screen sees fit: the caption's step up, which makes room for
/// the stars bar as it first shows, and the fade-in of a hard level's bar as the level begins.
class ProgressBarStartAnimationsController final : public Node {
public:
    /// Both must live as long as this node.
    ProgressBarStartAnimationsController(Node& parent, Widget& labelTransform, Widget& barCanvasGroup);

    void PlayProgressBarAnimation();
    /// Any other level shows the bar at once.
    void PlayHardLevelAnimation(bool isHardLevel);

    float fadeDuration = 0.4f;
    float fadeDelay = 0.15f;
    int leaderboardYPosition = 0;
    int leaderboardDefaultYPosition = 583;
    float moveDuration = 0.35f;
    float delayToMove = 0.25f;

private:
    Widget& labelTransform;
    Widget& barCanvasGroup;
    Tween move;
    Tween fade;
};

}  // namespace PL

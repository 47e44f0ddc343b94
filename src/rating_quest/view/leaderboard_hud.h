#pragma once

#include <functional>
#include <vector>

#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/effects/line.h"
#include "engine/effects/particle_system.h"
#include "ui/controls/timer.h"

namespace PL {

class IFeedbackService;
class ILevelsController;
class ISoundService;
class UILevelText;
struct RatingQuestViewServices;

/// Shows the quest's controls on the game screen while a quest is active, and the level's caption above them.
class LeaderboardObjectVisibility final : public Node {
public:
    LeaderboardObjectVisibility(Node& parent, const RatingQuestViewServices& services,
                                std::function<void(bool)> setShown);

    void UpdateVisibility();

private:
    const RatingQuestViewServices& services;
    const std::function<void(bool)> setShown;
};

/// Pulses the leaderboard button once for every star that flies into it at the end of a level of the quest.
class LeaderboardButtonAnimator final : public Widget {
public:
    LeaderboardButtonAnimator(Node& parent, const Props& props, const RatingQuestViewServices& services);

    /// The part that pulses, and that the flying stars join.
    Widget& ButtonContainer() { return *this; }
    void AddLoop() { ++loopAmount; }
    void ResetAnimation() { loopAmount = 0; }

    Vec3 buttonContainerScale{1.2f, 1.2f, 1};
    float buttonContainerScaleIntervalFirst = 0.1f;
    float buttonContainerScaleIntervalSecond = 0.15f;
    /// Shorter than the stars' flight, so that it counts them while they are on their way.
    float animationDelay = 1.2f;

protected:
    void OnEnable() override;

private:
    void StartFinishAnimation();
    void PlayFinishAnimation();

    const RatingQuestViewServices& services;
    Image& sparkle;
    /// Sparks thrown out around the button for as long as stars arrive in it.
    ParticleSystem& starsParticleSystem;
    int loopAmount = 0;
    Tween pulse;
};

/// The game screen's way into the standings while a quest runs: the player's place, the time left, and a badge when
/// the end is near or a result waits.
class LeaderboardButtonView final : public Widget {
public:
    struct PrizePositionSettings {
        Color color;
        ButtonColor background;
        bool showCrown = false;
    };

    LeaderboardButtonView(Node& parent, const Props& props, const RatingQuestViewServices& services,
                          const ILevelsController& levels);

    void OpenLeaderboard();
    /// Only the look goes, so that the button keeps following the quest while it is hidden.
    void SetShown(bool shown) { buttonAnimator.SetActive(shown); }
    void UpdateButtonView();
    void RefreshBadge();
    LeaderboardButtonAnimator& Animator() { return buttonAnimator; }

protected:
    void OnEnable() override;

private:
    bool IsRunning() const;

    const RatingQuestViewServices& services;
    const ILevelsController& levels;
    const std::vector<PrizePositionSettings> leaderboardPositionSettings;
    LeaderboardButtonAnimator& buttonAnimator;
    Button& button;
    Image& crownImage;
    Label& leaderboardPositionText;
    UITimer& timer;
    Image& badge;
};

/// One star of the bar: lit while the level still earns it, and at the end of a won level a flight into the button.
class ProgressBarStar final : public Widget {
public:
    ProgressBarStar(Node& parent, const Props& props, int starState);

    void ActivateStar(bool isActive);
    void Shake();
    void PlayFinishAnimation(float delay, LeaderboardButtonAnimator& target, IFeedbackService& feedback);
    int StarState() const { return starState; }
    bool IsActiveState() const { return isActiveState; }

    float duration = 0.3f;
    float scale = 1.2f;
    float flyDuration = 1;
    float jumpPower = 100;
    float starScaleDuration = 0.2f;
    float shineFadeDuration = 0.2f;
    float jumpHapticTimeOffset = -0.1f;

private:
    const int starState;
    Image& container;
    Image& activeStar;
    Image& shineStar;
    /// Marks the star's arc to the button; it only draws while the star flies.
    Trail& starTrail;
    bool isActiveState = false;
    Tween pulse;
    Tween shake;
    Tween shine;
    Tween flight;
};

/// Above the board while a quest runs: three segments that drain as moves are made, a star at the end of each that
/// stays lit while it is earned, and the moves left before the last star goes. The counter warns once on entering
/// the last moves of a star.
class LeaderboardProgressBarView final : public Widget {
public:
    LeaderboardProgressBarView(Node& parent, const Props& props, const RatingQuestViewServices& services,
                               const ILevelsController& levels, LeaderboardButtonAnimator& button,
                               UILevelText& levelText);

    /// Only the look goes, so that the bar keeps up with the stars while it is hidden.
    void SetShown(bool shown) { opacity = shown ? 1 : 0; }

    float starAnimationDelayStep = 0.3f;
    float valueChangeDuration = 0.3f;
    float colorChangeDuration = 0.3f;
    float shineDuration = 0.2f;
    float fadeDuration = 0.2f;

protected:
    void OnEnable() override;

private:
    void Refresh();
    void PlayFinish();
    void UpdateStepsText(int value, bool isAlmostFinished);

    const RatingQuestViewServices& services;
    const ILevelsController& levels;
    LeaderboardButtonAnimator& button;
    UILevelText& levelText;
    std::vector<Image*> fills;
    std::vector<Image*> shines;
    std::vector<ProgressBarStar*> stars;
    Label& stepsAmount;
    Color currentColor = Theme::white;
    Color almostFinishedColor = Theme::red;
    bool isWarning = false;
    std::vector<Tween> fillTweens;
    Tween counterTween;
    Tween colorTween;
};

}  // namespace PL

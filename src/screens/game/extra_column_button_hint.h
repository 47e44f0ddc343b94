#pragma once

#include <vector>

#include "ui/view.h"

namespace PL {

class IDailyGameHintService;
class IExtraColumnService;
class ILevelsController;
class IPreferences;

/// Points a player who is stuck in one of the first extra-hard levels at the extra column, once for each of them.
class UIExtraColumnButtonHint final : public Widget {
public:
    struct Services {
        IPreferences& preferences;
        const ILevelsController& levels;
        const IExtraColumnService& extraColumn;
        const IDailyGameHintService& dailyHints;
    };

    /// The shake of the button, in degrees and seconds.
    struct AnimationSettings {
        float idleAngle = 6;
        float idleInDuration = 0.08f;
        float idleOutDuration = 0.08f;
        float idleLoopDuration = 0.12f;
        int idleLoopsCount = 3;
        Ease idleEase = Ease::InOutSine;
        float idleDelay = 0.7f;
        float idleStepDelay = 0.48f;
        int fullLoopsCount = 3;
    };

    /// It stands above `buttonAnimateTarget`, which is a sibling.
    UIExtraColumnButtonHint(Node& parent, Widget& buttonAnimateTarget, const Services& services);

    /// Total level indexes.
    std::vector<int> levelsToShowHint{1, 2};
    float timeToWaitPlayerActions = 10;
    float timeToHideHint = 10;
    AnimationSettings settings;

protected:
    void OnEnable() override;

private:
    bool IsTimeToShowHint();
    void WaitIfDue();
    void ShowHint();
    void HideHint();
    void Shake();
    void StopShaking();

    const Services services;
    Widget& buttonAnimateTarget;
    UIAnimationView& hintView;
    std::vector<int> levelsWithHintShow;
    bool isShowed = false;
    Tween waitTimer;
    Tween hideTimer;
    Tween shake;
};

}  // namespace PL

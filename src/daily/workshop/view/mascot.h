#pragma once

#include <vector>

#include "daily/workshop/workshop_installer.h"
#include "engine/canvas/image.h"
#include "ui/animations/view_animations.h"

namespace PL {

class IReskinService;

/// Raises what it is given on a tall screen, and says how much larger the mascot may be there.
class UIMascotScaler final : public Node {
public:
    UIMascotScaler(Node& parent, std::vector<Widget*> transformsToShift, float screenHeight);

    float MascotScaleFactor() const { return mascotScaleFactor; }

    static constexpr float defaultScreenHeight = 1920;
    static constexpr float maxYPosition = 200;
    static constexpr float maxMascotScale = 1.2f;

private:
    float mascotScaleFactor = 1;
};

/// The mascot of the daily final view, who springs up and then hops and waves for joy while the player looks on.
class UIMascotAnimator final : public Widget {
public:
    UIMascotAnimator(Node& parent, const Props& place, const IReskinService& reskinService);

    void PlayAnimation(float scaleFactor);

    float amplitude = 0.1f;
    float period = 0.5f;
    float duration = 1;

private:
    /// The cheer that loops once the mascot is up.
    void PlayWinAnimation();
    /// Back to standing, arms down.
    void Rest();
    /// Both arms to an angle together, the right one mirrored.
    Tween RaiseArms(float angle, float seconds);

    Image& backImage;
    Image& backOrnament;
    Widget& mascot;
    /// Body and arms, squashed and stretched from the feet.
    Widget& rig;
    Image& body;
    Image& leftArm;
    Image& rightArm;
    UIIdleMotion& idle;
    bool isUp = false;
    Tween sequence;
    Tween cheering;
};

/// Swaps the day's title for the one that welcomes the next car.
class FinishTitleAnimator final : public Node {
public:
    FinishTitleAnimator(Node& parent, Widget& mainTitle, Widget& newCarTitle, const CarAnimatorSettings& settings)
        : Node(parent), mainTitle(mainTitle), newCarTitle(newCarTitle), settings(settings) {}

    void ChangeTitles();

private:
    Widget& mainTitle;
    Widget& newCarTitle;
    const CarAnimatorSettings settings;
    Tween sequence;
};

}  // namespace PL

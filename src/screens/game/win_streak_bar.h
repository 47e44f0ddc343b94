#pragma once

#include <vector>

#include "ui/view.h"

namespace PL {

class IGameTypeController;
class ISoundService;
class IWinStreakLevelsController;
class Image;
class Slider;

/// One level of a streak on the bar: a ring that takes its colour once it is reached and won.
class UIWinStreakProgressBarItem final : public Widget {
public:
    explicit UIWinStreakProgressBarItem(Node& parent);

    void SetState(Color borderColor, Color fillColor, bool animate, std::function<void()> onCompleted = {});
    void SetCheckmarkEnabled(bool value);
    /// Also ends a change of size under way, which would otherwise take the item away from it again.
    void SetNormalScale();
    void AnimateBounce();
    void AnimateScaleUp();

    Vec3 scaleEndValue{1.3f};
    float scaleAnimationDuration = 1;
    float colorAnimationDuration = 0.25f;

private:
    Image& borderImage;
    Image& filledImage;
    Image& checkmarkImage;
    Tween colorTween;
    Tween scaleTween;
};

/// The markers of a streak of levels with a slider between them, shown while the game type plays as a streak.
class UIWinStreakProgressBar final : public Widget {
public:
    UIWinStreakProgressBar(Node& parent, const Props& place, IGameTypeController& gameTypeController,
                           ISoundService& sound);

    float sliderAnimateTime = 0.5f;
    float sliderHighlightInitialValue = 0.2f;
    float sliderHighlightTargetValue = 0.2f;
    float sliderHighlightDuration = 0.5f;
    float firstStepAnimationDelay = 0.25f;
    Color lockedColor = Color::Hex(0x4a3f8f);
    std::vector<Color> unlockedColors;

protected:
    void OnEnable() override;

private:
    void Check();
    void Build();
    void Colour(bool animate);
    void Flash(std::function<void()> then);
    void OnStepCompleted();
    void OnStreakCompleted();
    void MoveSlider(std::function<void()> then);

    IGameTypeController& gameTypeController;
    ISoundService& sound;
    UIView& view;
    Slider& slider;
    Widget& itemsContent;
    std::vector<UIWinStreakProgressBarItem*> items;
    UIWinStreakProgressBarItem* currentItem = nullptr;
    IWinStreakLevelsController* levels = nullptr;
    Connections levelListeners;
    Tween sliderTween;
    Tween flash;
};

}  // namespace PL

#pragma once

#include "daily/workshop/workshop_installer.h"
#include "ui/view.h"

namespace PL {

class Button;
class IFeedbackService;
class ISoundService;
class Image;
class ParticleSystem;
class UIAnimatedFingerHint;

/// The button that repairs the car while it is held. Its fill drains while it is pressed and stays where it was when
/// it is let go, so holding again goes on from there. A finger points at it while nobody presses it.
class UIHoldButton final : public UIView {
public:
    UIHoldButton(Node& parent, const Props& place, const HoldButtonSettings& settings, IFeedbackService& feedback,
                 ISoundService& sound);

    void Show() override;
    void Hide() override;

    float FillLevel() const { return fillLevel; }

    /// Raised every frame of a hold with the fill, from 1 down to 0.
    Event<float> onButtonHold;

protected:
    void OnUpdate() override;
    void OnDisable() override;

private:
    void OnPointerDown();
    void OnPointerUp();

    const HoldButtonSettings settings;
    IFeedbackService& feedback;
    ISoundService& sound;
    Button& button;
    Image& progressIndicator;
    ParticleSystem& particles;
    UIAnimatedFingerHint& fingerHint;
    bool isPressed = false;
    bool isSounding = false;
    float fillLevel = 1;
    float hapticCountdown = 0;
    float fingerTimer = 0;
};

}  // namespace PL

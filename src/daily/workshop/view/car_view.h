#pragma once

#include "api/daily/workshop_service.h"
#include "daily/workshop/workshop_installer.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "ui/view.h"

namespace PL {

class ParticleSystem;

/// Lets the repaired car show over the worn one up to an edge that moves from left to right as the repair goes on.
class UICarMask final : public Widget {
public:
    UICarMask(Node& parent, Vec2 carSize);

    void InitMask(const WorkshopGraphicsSettings& settings);
    /// 0 to 100; more is read as 100.
    void UpdateProgress(float percent, float duration);

    Widget& clip;
    /// What the mask uncovers.
    Image& repaired;
    /// The glow along the seam between the worn and the repaired car.
    Image& edge;

private:
    void SetEdge(float x);

    Vec2 carSize;
    Vec2 startPosition{-40, 0};
    Vec2 maxPosition{900, 0};
    float edgeX = -40;
    Tween running;
};

/// The car with its repair mask, or the closed box that stands for a car still to come.
class UICarView final : public UIView {
public:
    explicit UICarView(Node& parent);

    void InitView(const WorkshopGraphicsSettings& settings, int percent);
    void ResetView();
    void Show() override;
    void ShowOnlyContainer();
    void UpdateProgress(float percent, float duration) { carMask.UpdateProgress(percent, duration); }

    Widget& carContainer;
    Image& worn;
    UICarMask& carMask;
    Widget& boxContainer;
};

/// The car's moves: its accent when repaired, its bounce under the repair, its drive away and the next car's arrival.
class UICarAnimator final : public Node {
public:
    UICarAnimator(Node& parent, UICarView& carView, Widget& container, const CarAnimatorSettings& settings);

    void PlayAccentAnimation();
    /// `callbackToNewCarSound` runs as the next car's box comes in, `callback` once it is there.
    void PlayUnlockAnimation(Callback callback, Callback callbackToNewCarSound);
    /// Ends all three moves at once, with their callbacks.
    void Skip();
    void PlayBounce();
    void PlayCompleteEffects();

    Vec2 accentScale{1.2f};
    float duration = 1;
    float shineYPosition = -180;
    float shineScale = 1.2f;
    Vec2 carEndPosition{1085, -320};
    float driveDuration = 0.75f;
    float carBounceScale = 0.025f;
    float carBounceDuration = 0.4f;

private:
    void DriveAway();
    void BringNextBox(Callback callback, Callback callbackToNewCarSound);

    UICarView& carView;
    Widget& container;
    const CarAnimatorSettings settings;
    Image& shine;
    Image& tyreTread;
    Widget& sparkles;
    Widget& smoke;
    ParticleSystem& boxAppear;
    Tween accentSequence;
    Tween carSequence;
    Tween containerSequence;
    Tween bounceSequence;
};

/// "40%" on a pill.
class UIProgressLabel final : public Widget {
public:
    UIProgressLabel(Node& parent, const Props& place);

    void UpdateProgress(int percent);

private:
    Label& progressText;
};

/// The car's rarity, as a coloured plate with its name.
class UIRarityLabel final : public Widget {
public:
    UIRarityLabel(Node& parent, const Props& place);

    void Init(WorkshopItemRarity rarity);

private:
    Image& labelImage;
    Label& labelText;
};

}  // namespace PL

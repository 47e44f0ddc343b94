#pragma once

#include <functional>

#include "engine/canvas/image.h"
#include "engine/canvas/theme.h"
#include "ui/view.h"

namespace PL {

class IOnDemandRendering;

/// Pops a group in. It takes input only once it has arrived.
class UIButtonAppearAnimation final : public Node {
public:
    /// `group` must live as long as this node: it is usually its parent.
    UIButtonAppearAnimation(Node& parent, Widget& group) : Node(parent), group(group) {}

    void Show();
    void Hide();

    float duration = 0.25f;

private:
    Widget& group;
    Tween appearing;
};

/// Endless motion that goes on only while someone plays. Once nobody has touched the screen for a while it rests,
/// since it alone would keep the whole screen being drawn, and the next touch brings it back.
class UIIdleMotion final : public Node {
public:
    /// Told `true` to move and `false` to rest; it starts out moving and hears only of changes.
    using Switch = std::function<void(bool moves)>;

    UIIdleMotion(Node& parent, Switch turn) : Node(parent), turn(std::move(turn)) {}

    bool Moves() const { return moves; }

    static constexpr float restAfterSeconds = 20;

protected:
    void OnEnable() override { untouchedSeconds = 0; }
    void OnUpdate() override;

private:
    const Switch turn;
    float untouchedSeconds = 0;
    bool moves = true;
};

/// Rays that turn and breathe behind a reward, resting while nobody plays.
class UIHaloLightAnimation final : public UIView {
public:
    struct Props {
        std::string name;
        Vec2 at{0};
        Vec2 size{1300};
        Anchors anchor;
        Vec2 pivot{0.5f};
        Color color = Theme::gold;
        /// Shows and plays whenever it is enabled.
        bool autoPlay = false;
        /// Seconds for half a turn.
        float lightRotationTime = 50;
        float lightScaleChangeInterval = 1;
        float lightPulseScaleMin = 0.7f;
        float lightPulseScaleMax = 0.9f;
    };

    UIHaloLightAnimation(Node& parent, const Props& props);

    /// Goes on from where it was stopped.
    void Play();
    void Stop();

    Image& light;

protected:
    void OnEnable() override;
    void OnDisable() override { Stop(); }

private:
    void Turn(bool moves);

    const bool autoPlay;
    Tween scaleLoop;
    Tween rotationLoop;
    bool isPlaying = false;
    UIIdleMotion& idle;
};

/// Sweeps a band of light across an image, rests, and sweeps again; while nobody plays, it waits off the image.
class UIShineAnimation final : public Node {
public:
    /// `targetImage` must live as long as this node: it is usually its parent.
    UIShineAnimation(Node& parent, Image& targetImage);

    void SetIsEnabled(bool value);

    float speed = 1;
    /// Seconds between two sweeps.
    float delay = 3;

protected:
    void OnEnable() override { SetLocation(-Reach()); }
    void OnUpdate() override;

private:
    float Reach() const { return 1 + delay * speed / 2; }
    void SetLocation(float value);

    Image& targetImage;
    /// Where the band is on the image, from -1 to 1.
    float location = -1;
    bool isEnabled = true;
    UIIdleMotion& idle;
};

/// A streak of light that sweeps once across what it lies on, such as a prize on show. It rests off its clip, where
/// it goes back after each sweep.
class LightFlareEffect final : public Node {
public:
    /// `flare` must live as long as this node.
    LightFlareEffect(Node& parent, Widget& flare) : Node(parent), lightFlareTransform(flare) {}

    void Play(float delay);

    float lightFlareDestinationPosX = 600;
    float duration = 0.75f;

protected:
    void OnStart() override { defaultPosition = lightFlareTransform.position; }

private:
    Widget& lightFlareTransform;
    Vec3 defaultPosition{0};
    Tween sweep;
};

/// Springs the round background of a finish screen to a height and to its full size.
class UIBackCircleAnimator final : public Node {
public:
    struct Settings {
        Ease ease = Ease::OutElastic;
        float duration = 1;
        float anchoredYPosition = 0;
        float elastixAmplitude = 0.1f;
        float elastixPeriod = 0.5f;
    };

    /// `backgroundImage` must live as long as this node: it is usually its parent.
    UIBackCircleAnimator(Node& parent, Widget& backgroundImage, IOnDemandRendering& rendering)
        : Node(parent), backgroundImage(backgroundImage), rendering(rendering) {}

    /// Each cuts off the one before, whose `onComplete` then never runs.
    void PlayAnimation(float anchoredYPosition, Callback onComplete = {});
    void PlayAnimation(const Settings& settings, Callback onComplete = {});

    float duration = 1;
    float elastixAmplitude = 0.1f;
    float elastixPeriod = 0.5f;

private:
    Widget& backgroundImage;
    IOnDemandRendering& rendering;
    Tween sequence;
};

/// The confetti at the end of a level, shot across its parent from both sides.
class UIFinishLevelParticles final : public Widget {
public:
    explicit UIFinishLevelParticles(Node& parent);

    void Play();
    void Stop();
};

}  // namespace PL

#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "base/ease.h"
#include "engine/scene/node.h"
#include "stage/position_attractor.h"

namespace PL {

class IOnDemandRendering;
class ISoundService;
class JsonFields;

enum class FlyMoveType { Linear, CrossMath };
enum class DelayMode { Random, Sequential };

/// The tuning of a burst of flying icons; the coins' is the member "fly_animation" of the settings. Times are seconds,
/// and a `Vec2` is a range to draw from.
struct UIFlyAnimationSettingsSO {
    struct Attractor {
        void MapJson(JsonFields& f);

        float arcStraightness = 300;
        SphericalCurvedPositionAttractor::LookMode lookMode = SphericalCurvedPositionAttractor::LookMode::LeftSide;
        Ease ease = Ease::InOutQuad;
    };

    void MapJson(JsonFields& f);

    std::string icon = "ui/coin";
    float iconSize = 96;
    int spawnCount = 45;
    int defaultCapacity = 45;
    int maxPoolSize = 45;
    float spawnRadius = 450;
    float sequentialSpawnDelay = 0.08f;
    FlyMoveType movementType = FlyMoveType::Linear;

    float moveRandomPositionTime = 0.2f;
    Ease moveRandomPositionEasing = Ease::OutCubic;
    float moveRandomScaleMin = 1.1f;
    float moveRandomScaleMax = 1.1f;
    Curve moveRandomScaleEasing = {{0, 0, 0, 3}, {0.65f, 1.12f}, {1, 1}};
    float moveRandomScaleTime = 0.1f;
    float delayToMoveFromRandomPosition = 0.1f;

    DelayMode delayModeEndMove = DelayMode::Random;
    Vec2 additionRandomDelay{0, 0.1f};
    float sequentialDelayEndMove = 0.08f;
    Vec2 additionRandomMoveDuration{0, 0.2f};
    float moveToEndPositionTime = 0.5f;
    Ease moveToEndPositionEasing = Ease::InOutCubic;
    Ease moveToEndScaleEasing = Ease::InExpo;
    Vec3 moveToEndScale{0};
    Attractor sphericalMovementAttractor;
};

/// Lets icons spring out around a point and fly into a counter. Bursts may overlap; they share a pool of icons, and
/// stand still while the game has lost the focus.
class UIFlyAnimationPlayer final : public Node {
public:
    UIFlyAnimationPlayer(Node& parent, IOnDemandRendering& rendering, ISoundService& sound,
                         const Event<bool>& focusChanged);

    void SetSettings(UIFlyAnimationSettingsSO value);
    int SpawnCount() const { return std::max(settings.spawnCount, 1); }

    /// The icons fly as children of `content`. `onFinished` follows the last `onItemDestroy`; the other two callbacks
    /// run once for each icon. Any of them may be empty.
    void Play(const Node& spawnPosition, const Node& destination, Node& content, Callback onItemDestroy = {},
              Callback onFinished = {}, Callback onFlyStarted = {});

protected:
    void OnDestroy() override;

private:
    struct Burst;

    struct Flight {
        Handle<Node> icon;
        Tween sequence;
    };

    void Launch(Node& icon, int index, const std::shared_ptr<Burst>& burst);
    Tween FlyTo(Node& icon, Vec3 from, Vec3 to, float seconds) const;
    void Land(const Handle<Node>& icon, Burst& burst);
    Node& TakeIcon();
    void GiveBack(Node& icon);

    IOnDemandRendering& rendering;
    ISoundService& sound;
    UIFlyAnimationSettingsSO settings;
    std::vector<Node*> pool;
    std::vector<Flight> flights;
};

}  // namespace PL

#pragma once

#include <string>
#include <vector>

#include "base/ease.h"
#include "engine/assets/assets.h"
#include "engine/scene/node.h"

namespace PL {

/// One value, or two to draw a value between.
struct FloatRange {
    FloatRange(float value = 0) : min(value), max(value) {}
    FloatRange(float min, float max) : min(min), max(max) {}

    float min;
    float max;
};

/// Throws out small pictures that fly, turn and fade. Lengths are in the node's own units, so it
/// serves in the world and on a canvas alike. Systems below it in the tree play and stop with it.
class ParticleSystem : public Node {
public:
    struct Props {
        std::string name;
        /// Each particle takes one of them. With none, particles are plain oblongs, as for confetti.
        std::vector<PictureRef> images;
        Vec3 at{0};
        int order = 0;

        bool playOnEnable = false;
        bool loop = false;
        /// Seconds before the first particle.
        float delay = 0;
        /// Seconds of emission, or of one round of a loop.
        float duration = 1;
        /// Particles at the start of each round.
        int burst = 0;
        /// Particles a second.
        float rate = 0;
        /// Particles for each unit that the node moves.
        float ratePerDistance = 0;

        /// Particles appear within a box of this size, and then this far out along their heading.
        Vec2 area{0};
        FloatRange radius;
        /// Degrees anticlockwise from the right, and the whole width of the fan around that.
        float direction = 90;
        float spread = 360;
        FloatRange lifetime = 1;
        FloatRange speed;
        /// Downward acceleration.
        float gravity = 0;
        /// The speed falls by this factor of itself each second.
        float drag = 0;

        /// A particle's width.
        FloatRange size = 1;
        /// Degrees, and degrees a second.
        FloatRange angle;
        FloatRange spin;
        /// Degrees a second about the particle's long axis, like falling paper.
        FloatRange tumble;
        /// Points each picture's top along its flight.
        bool alignToVelocity = false;

        Color color;
        /// If there is one, each particle takes one of these, multiplied by `color`.
        std::vector<Color> palette;
        /// Factors over a particle's life, from 0 to 1.
        Curve sizeOverLife = {{0, 1}};
        Curve alphaOverLife = {{0.6f, 1}, {1, 0}};
        bool additive = false;
        /// Particles stay behind when the node moves.
        bool worldSpace = false;
    };

    ParticleSystem(Node& parent, Props props);

    /// Starts the emission over; particles already in the air fly on. Does nothing while disabled.
    void Play();
    /// Ends the emission; particles already in the air fly on.
    void Stop();
    /// Ends the emission and removes the particles.
    void Clear();
    /// Throws out particles at once, whether it is emitting or not.
    void Emit(int count);

    /// From `Play` until the last particle has gone, its own and those of the systems below it.
    bool IsPlaying() const { return playing; }
    size_t ParticleCount() const { return particles.size(); }

    /// Changes apply to the particles made from then on; those to `images` and the node's own do not.
    Props settings;
    /// `IsPlaying` has become false, also by the node being disabled.
    Event<> stopped;

protected:
    void OnEnable() override;
    void OnLateUpdate() override;
    void OnDisable() override;
    void Draw(Painter& painter) override;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float age;
        float lifetime;
        float size;
        float angle;
        float spin;
        float tumble;
        Color color;
        size_t image;
    };

    void Begin();
    void Move(float seconds);
    void EmitDue(float seconds);
    /// `behind` is how far back along the node's last movement to put it, from 0 to 1.
    void Spawn(float behind);
    void DrawParticle(Painter& painter, const Particle& particle) const;

    std::vector<Picture> images;
    std::vector<Particle> particles;
    Vec3 lastWorldPosition{0};
    /// Negative during the delay.
    float time = 0;
    float owed = 0;
    bool playDue = false;
    bool burstDue = false;
    bool emitting = false;
    bool playing = false;
};

}  // namespace PL

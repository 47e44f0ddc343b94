#pragma once

#include <vector>

#include "core/performance/on_demand_rendering.h"
#include "engine/effects/particle_system.h"

namespace PL {

/// Plays a particle effect on request. Further systems added under the first play along.
class VfxPlayer : public Node {
public:
    VfxPlayer(Node& parent, ParticleSystem::Props effect);

    virtual void PlayEffect() { effectParticleSystem.Play(); }
    virtual void StopEffect() { effectParticleSystem.Stop(); }

    ParticleSystem& effectParticleSystem;
};

/// Along with its particles, pops an object up and down again.
class VfxExplosionPlayer final : public VfxPlayer {
public:
    struct Pop {
        Vec3 endScale{1};
        float delay = 0;
        /// Of the way up, and again of the way down.
        float duration = 0.2f;
        float showTime = 0.15f;
    };

    VfxExplosionPlayer(Node& parent, ParticleSystem::Props effect, const Pop& pop);

    void PlayEffect() override;
    void StopEffect() override;

    /// What is to pop goes under it.
    Node& target;

private:
    Pop pop;
    Tween sequence;
};

/// A particle effect that can be tinted, and that keeps every frame drawn until it has died away.
class VfxPlayerWithCallback final : public Node {
public:
    VfxPlayerWithCallback(Node& parent, IOnDemandRendering& onDemandRendering, ParticleSystem::Props effect);

    void SetColor(Color color);
    void Play();
    void Stop() { effectSystem.Stop(); }

    ParticleSystem& effectSystem;
    /// Those that take the colour; at first, the effect's own system.
    std::vector<ParticleSystem*> coloredParticleSystems;

private:
    IOnDemandRendering& onDemandRendering;
    AnimationToken playing;
};

}  // namespace PL

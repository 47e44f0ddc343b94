/*
 * Plays particle effects, with two additions kept in separate classes. One runs a scale sequence
 * on an object beside the particles; the other holds on-demand rendering from the start of play
 * until the particle system reports that it has stopped.
 */
#include "stage/vfx_player.h"

#include "core/performance/on_demand_rendering.h"

namespace PL {

VfxPlayer::VfxPlayer(Node& parent, ParticleSystem::Props effect)
    : Node(parent), effectParticleSystem(Add<ParticleSystem>(std::move(effect))) {}

VfxExplosionPlayer::VfxExplosionPlayer(Node& parent, ParticleSystem::Props effect, const Pop& pop)
    : VfxPlayer(parent, std::move(effect)), target(Add({.scale = Vec3(0)})), pop(pop) {}

void VfxExplosionPlayer::PlayEffect() {
    VfxPlayer::PlayEffect();
    // Playing again in mid-pop must end the old sequence first, or two of them would drive the
    // same scale.
    sequence.Kill();
    target.scale = Vec3(0);
    // After the delay, the default pop lasts 0.2 + 0.15 + 0.2 = 0.55 seconds.
    sequence = NewSequence()
                   .Append(target.ScaleTo(pop.endScale, pop.duration))
                   .AppendInterval(pop.showTime)
                   .Append(target.ScaleTo(0, pop.duration))
                   .SetDelay(pop.delay);
}

void VfxExplosionPlayer::StopEffect() {
    VfxPlayer::StopEffect();
    sequence.Kill();
}

VfxPlayerWithCallback::VfxPlayerWithCallback(Node& parent, IOnDemandRendering& onDemandRendering,
                                             ParticleSystem::Props effect)
    : Node(parent),
      effectSystem(Add<ParticleSystem>(std::move(effect))),
      coloredParticleSystems{&effectSystem},
      onDemandRendering(onDemandRendering) {
    // Waits for the system's own report rather than for Stop, so particles still in the air go on
    // being drawn.
    Listen(effectSystem.stopped, [this] { playing.Release(); });
}

void VfxPlayerWithCallback::SetColor(Color color) {
    for (ParticleSystem* system : coloredParticleSystems) {
        system->settings.color = color;
    }
}

void VfxPlayerWithCallback::Play() {
    // A disabled effect does not play, and so would never report that it has stopped.
    if (effectSystem.IsEnabled()) {
        // Held before playing starts, so that there is a token to release when the stop is
        // reported.
        playing = onDemandRendering.Hold();
        effectSystem.Play();
    }
}

}  // namespace PL

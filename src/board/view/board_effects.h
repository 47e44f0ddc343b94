#pragma once

#include "engine/effects/particle_system.h"

// The board's particle effects. All of them end by themselves, so that a waiting board stands still.
namespace PL {

/// Shot up from the top of a solved column, at the speed that suits four rings.
ParticleSystem::Props ColumnConfetti();
ParticleSystem::Props ColumnStars();
ParticleSystem::Props RevealBurst(Color color);
/// Around a stick that is `height` tall.
ParticleSystem::Props SpawnSparkles(float height);
ParticleSystem::Props TagBurst();
ParticleSystem::Props FallingLeaves(int count, float speed);
ParticleSystem::Props IceShards();

/// The confetti's speed for a column of `count` rings: a taller one earns a higher fountain.
FloatRange ColumnCompleteParticleSpeed(int count);

}  // namespace PL

/*
 * Simulates and draws short-lived quads for a node and the systems nested below it. `Play`, `Stop`
 * and `Clear` reach that whole subtree, but each system runs its own step in `OnLateUpdate`: it
 * moves its particles, emits what is due and notes its place for the next step. `emitting` means
 * that new particles are still to come, `playing` that the step still runs. The second outlasts
 * the first until the subtree is empty.
 */
#include "engine/effects/particle_system.h"

#include <glm/geometric.hpp>

#include "engine/render/painter.h"
#include "engine/scene/scene.h"

namespace PL {
namespace {

constexpr size_t maxParticles = 1000;
constexpr float oblongAspect = 0.5f;

Vec2 Heading(float degrees) {
    return {std::cos(Radians(degrees)), std::sin(Radians(degrees))};
}

}  // namespace

ParticleSystem::ParticleSystem(Node& parent, Props props)
    : Node(parent, {.name = props.name, .at = props.at, .order = props.order}), settings(std::move(props)) {
    for (const PictureRef& image : settings.images) {
        images.push_back(image.Resolve(GetScene().assets));
    }
}

void ParticleSystem::Play() {
    ForEach<ParticleSystem>([](ParticleSystem& system) { system.Begin(); });
}

void ParticleSystem::Stop() {
    // Dropping `playDue` as well cancels a start that is still waiting for the next update. Living
    // particles play out.
    ForEach<ParticleSystem>([](ParticleSystem& system) { system.emitting = system.playDue = false; });
}

void ParticleSystem::Clear() {
    Stop();
    ForEach<ParticleSystem>([](ParticleSystem& system) { system.particles.clear(); });
}

void ParticleSystem::Emit(int count) {
    // Sets the step going even without `Play`, or the new particles would never move or age. A
    // disabled system emits nothing.
    playing = IsEnabled();
    for (int i = 0; playing && i < count; ++i) {
        Spawn(0);
    }
}

void ParticleSystem::OnEnable() {
    playDue = settings.playOnEnable;
}

void ParticleSystem::OnLateUpdate() {
    // Not in OnEnable itself: the systems below are not enabled by then, nor is this one in its place.
    if (playDue) {
        Play();
    }
    if (!playing) {
        return;
    }
    // Moving comes before emitting, so new particles are first drawn at age 0, where they were
    // spawned.
    Move(scheduler.DeltaTime());
    if (emitting) {
        EmitDue(scheduler.DeltaTime());
    }
    lastWorldPosition = WorldPosition();

    bool alive = false;
    // A system whose own particles are gone keeps playing while one below it is still busy.
    ForEach<ParticleSystem>(
        [&](const ParticleSystem& system) { alive = alive || system.emitting || !system.particles.empty(); });
    if (!alive) {
        // Cleared before the event, so that a handler can start the system again.
        playing = false;
        stopped.Raise();
    }
}

void ParticleSystem::OnDisable() {
    Clear();
    // A system that had already come to rest does not raise `stopped` a second time.
    if (std::exchange(playing, false)) {
        stopped.Raise();
    }
}

void ParticleSystem::Draw(Painter& painter) {
    if (particles.empty()) {
        return;
    }
    const Transform own = painter.state.transform;
    if (settings.worldSpace) {
        // These particles hold world positions already, so the node's turn, scale and x and y must
        // not apply again; only its depth is kept.
        painter.state.transform = Transform::From({0, 0, own.origin.z}, Vec3(0), Vec3(1));
    }
    for (const Particle& particle : particles) {
        DrawParticle(painter, particle);
    }
    painter.state.transform = own;
}

void ParticleSystem::Begin() {
    if (!IsEnabled()) {
        return;
    }
    playing = emitting = burstDue = true;
    // A delay of 0.5 starts the clock at -0.5, and `EmitDue` holds back until it reaches zero.
    time = -settings.delay;
    owed = 0;
    playDue = false;
    lastWorldPosition = WorldPosition();
}

void ParticleSystem::Move(float seconds) {
    // World-space particles were scaled at birth and no longer follow the node, so gravity has to
    // be scaled to match them.
    const float gravity = settings.gravity * (settings.worldSpace ? WorldTransform().Scale().y : 1);
    // The exponential makes drag independent of the frame rate: two steps of 0.01 seconds damp as
    // much as one of 0.02.
    const float damping = std::exp(-settings.drag * seconds);
    for (Particle& particle : particles) {
        particle.age += seconds;
        particle.velocity = (particle.velocity - Vec2(0, gravity * seconds)) * damping;
        particle.position += particle.velocity * seconds;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::EmitDue(float seconds) {
    time += seconds;
    if (time < 0) {
        return;
    }
    if (std::exchange(burstDue, false)) {
        Emit(settings.burst);
    }
    // Dividing by the scale gives the distance in the node's own units; the floor guards against a
    // scale of zero.
    const float moved = glm::distance(WorldPosition(), lastWorldPosition) / std::max(WorldTransform().Scale().y, 1e-6f);
    // Fractions carry over: a rate of 50 over 0.03 seconds owes 1.5, so one particle comes now and
    // 0.5 waits. The cap keeps a long frame or a jump from piling up more than the system can
    // hold.
    owed = std::min(owed + settings.rate * seconds + settings.ratePerDistance * moved, float{maxParticles});
    // Spreads the particles along the way since the last step: with 3.5 owed, they are placed
    // 0.71, 0.43 and 0.14 of the way back.
    for (const float due = owed; owed >= 1; owed -= 1) {
        Spawn((owed - 1) / due);
    }
    // Checked after emitting, so even a duration of 0 lets the burst out. A loop starts again from
    // 0, without the delay.
    if (time >= settings.duration) {
        time = 0;
        emitting = burstDue = settings.loop;
    }
}

void ParticleSystem::Spawn(float behind) {
    if (particles.size() >= maxParticles) {
        return;
    }
    Random& random = GetScene().random;
    const auto draw = [&](FloatRange range) { return random.Range(range.min, range.max); };
    // `spread` is the full angle: a direction of 90 with a spread of 30 gives headings from 75 to
    // 105 degrees.
    const Vec2 heading = Heading(settings.direction + settings.spread * draw({-0.5f, 0.5f}));
    Particle particle = {
        .position = settings.area * Vec2{draw({-0.5f, 0.5f}), draw({-0.5f, 0.5f})} + heading * draw(settings.radius),
        .velocity = heading * draw(settings.speed),
        .age = 0,
        .lifetime = draw(settings.lifetime),
        .size = draw(settings.size),
        .angle = draw(settings.angle),
        .spin = draw(settings.spin),
        .tumble = draw(settings.tumble),
        .color = settings.palette.empty() ? settings.color : settings.color * random.Pick(settings.palette),
        .image = static_cast<size_t>(random.Range(0, static_cast<int>(images.size())))};
    // World-space particles take the node's transform once, here, and then stay behind when it
    // moves. The others follow the node, so `behind` has no bearing on them.
    if (settings.worldSpace) {
        const Transform toWorld = WorldTransform();
        particle.position = toWorld.Point({particle.position, 0}) + (lastWorldPosition - toWorld.origin) * behind;
        particle.velocity = toWorld.Direction({particle.velocity, 0});
        particle.size *= toWorld.Scale().y;
    }
    particles.push_back(particle);
}

void ParticleSystem::DrawParticle(Painter& painter, const Particle& particle) const {
    const Picture* image = images.empty() ? nullptr : &images[particle.image];
    const float life = InverseLerp(0, particle.lifetime, particle.age);
    const float halfWidth = particle.size * settings.sizeOverLife.Evaluate(life) / 2;
    const float aspect = image != nullptr && *image ? image->size.y / image->size.x : oblongAspect;

    const float speed = glm::length(particle.velocity);
    // A particle at rest has no heading to align to and falls back on its angle, where 0 means
    // upright.
    const Vec2 up = settings.alignToVelocity && speed > 0 ? particle.velocity / speed
                                                          : Heading(90 + particle.angle + particle.spin * particle.age);
    const Vec2 x = Vec2(up.y, -up.x) * halfWidth;
    // The cosine looks like a turn about the particle's width: at a tumble of 180 degrees a second
    // it is edge-on after half a second and upside down after one.
    const Vec2 y = up * halfWidth * aspect * std::cos(Radians(particle.tumble * particle.age));
    const Rect uv = image != nullptr ? image->uv : Rect{};
    const auto corner = [&](Vec2 offset, float u, float v) {
        return Painter::Corner{{particle.position + offset, 0}, {u, v}};
    };
    // The lower corners take the larger v, so v runs downwards in the picture while y runs up.
    painter.DrawQuad(image != nullptr ? image->texture.get() : nullptr,
                     {corner(-x - y, uv.min.x, uv.max.y), corner(x - y, uv.max.x, uv.max.y),
                      corner(x + y, uv.max.x, uv.min.y), corner(y - x, uv.min.x, uv.min.y)},
                     {.color = particle.color.WithAlpha(particle.color.a * settings.alphaOverLife.Evaluate(life)),
                      .additive = settings.additive});
}

}  // namespace PL

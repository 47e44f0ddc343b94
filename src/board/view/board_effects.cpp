/*
 * Describes the board's particle effects as plain values. Each one starts from Burst, directly or
 * through another effect, and overrides what sets it apart. Nothing is kept between calls, so a
 * caller may change the props it receives.
 */
#include "board/view/board_effects.h"

#include <algorithm>

#include "board/view/board_art.h"

namespace PL {
namespace {

constexpr int authoredConfettiCount = 4;
constexpr int tallestConfettiCount = 6;

ParticleSystem::Props Burst(const char* image, int count) {
    return {.images = {image}, .order = BoardArt::effects, .duration = 0, .burst = count};
}

// Pairs of lifetime share and size factor: a particle grows from nothing to full size at 0.3 of
// its life, then shrinks away.
Curve Twinkle() {
    return {{0, 0}, {0.3f, 1}, {1, 0}};
}

}  // namespace

ParticleSystem::Props ColumnConfetti() {
    ParticleSystem::Props props = Burst("board/confetti", 34);
    props.spread = 70;
    props.lifetime = {0.9f, 1.4f};
    props.speed = {1.8f, 4.6f};
    props.gravity = 5;
    props.drag = 2.8f;
    props.size = {0.08f, 0.13f};
    props.angle = {0, 360};
    props.spin = {-320, 320};
    props.tumble = {250, 700};
    return props;
}

ParticleSystem::Props ColumnStars() {
    ParticleSystem::Props props = Burst("board/star", 4);
    // Emission goes on after the burst: a rate of 7 over 1.2 comes to about 8 stars on top of the
    // first 4.
    props.duration = 1.2f;
    props.rate = 7;
    props.area = {0.5f, 0.7f};
    props.radius = {0.15f, 0.25f};
    props.lifetime = {0.5f, 0.8f};
    props.speed = {0.05f, 0.2f};
    props.size = {0.16f, 0.32f};
    props.spin = {-50, 50};
    props.sizeOverLife = Twinkle();
    return props;
}

ParticleSystem::Props RevealBurst(Color color) {
    ParticleSystem::Props props = Burst("board/dot", 16);
    props.images.emplace_back("board/star");
    props.area = {0.4f, 0.08f};
    props.radius = 0.08f;
    props.lifetime = {0.35f, 0.55f};
    props.speed = {0.9f, 2};
    props.drag = 5;
    props.size = {0.07f, 0.15f};
    props.color = color;
    props.sizeOverLife = {{0.3f, 1}, {1, 0.2f}};
    return props;
}

ParticleSystem::Props SpawnSparkles(float height) {
    ParticleSystem::Props props = Burst("board/star", 18);
    // The centre is raised with the height: for a stick of 2 it lies at 1. Change it together with
    // the area below.
    props.at = {0, height / 2, 0};
    props.area = {0.3f, height};
    props.lifetime = {0.4f, 0.8f};
    props.speed = {0.4f, 1.3f};
    props.drag = 4;
    props.size = {0.14f, 0.3f};
    props.color = Color::Hex(0xfff3c0);
    props.sizeOverLife = Twinkle();
    return props;
}

ParticleSystem::Props TagBurst() {
    // Keeps the reveal's images, lifetime, speed and drag, so a change to those shows here too.
    ParticleSystem::Props props = RevealBurst(Color::Hex(0xffe27a));
    props.area = {0.35f, 0.3f};
    props.burst = 22;
    props.size = {0.08f, 0.2f};
    return props;
}

ParticleSystem::Props FallingLeaves(int count, float speed) {
    ParticleSystem::Props props = Burst("board/leaf", count);
    props.area = {0.55f, 0.25f};
    props.spread = 220;
    props.lifetime = {0.7f, 1.2f};
    // The slowest leaf has 0.4 of the given speed: 2 gives a range of 0.8 to 2.
    props.speed = {speed * 0.4f, speed};
    props.gravity = 3;
    props.drag = 3;
    props.size = {0.12f, 0.19f};
    props.angle = {0, 360};
    props.spin = {-240, 240};
    props.tumble = {100, 360};
    return props;
}

ParticleSystem::Props IceShards() {
    ParticleSystem::Props props = Burst("board/shard", 9);
    props.area = {0.66f, 0.2f};
    props.spread = 200;
    props.lifetime = {0.45f, 0.75f};
    props.speed = {0.8f, 2.2f};
    props.gravity = 8;
    props.size = {0.1f, 0.22f};
    props.angle = {0, 360};
    props.spin = {-420, 420};
    return props;
}

FloatRange ColumnCompleteParticleSpeed(int count) {
    const FloatRange authored = ColumnConfetti().speed;
    // Four rings or fewer keep the authored speed, five get 5 / 4 = 1.25 times it, 2.25 to 5.75,
    // and six or more get 1.5 times. Without the cast, the integer division would turn 5 / 4 into
    // 1.
    const float factor =
        static_cast<float>(std::clamp(count, authoredConfettiCount, tallestConfettiCount)) / authoredConfettiCount;
    return {authored.min * factor, authored.max * factor};
}

}  // namespace PL

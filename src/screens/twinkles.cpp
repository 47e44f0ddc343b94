/*
 * Places one sparkle image per table row in a picture and gives each an endless pulse between
 * nothing and full size. The tweens are then handed to a motion component on the same picture,
 * which plays or pauses them together.
 */
#include "screens/twinkles.h"

#include <vector>

#include "engine/canvas/image.h"
#include "ui/animations/view_animations.h"

namespace PL {
namespace {

struct Twinkle {
    /// In fractions of the reach.
    Vec2 at;
    float size;
    float delay;
};

constexpr Twinkle twinkles[] = {
    {{-0.86f, 0.62f}, 64, 0.1f}, {{0.94f, -0.1f}, 44, 0.45f}, {{-0.98f, -0.2f}, 38, 0.8f}, {{0.74f, 0.84f}, 72, 1.15f}};

}  // namespace

void AddTwinkles(Widget& picture, Vec2 reach) {
    std::vector<Tween> loops;
    for (const Twinkle& twinkle : twinkles) {
        // With a reach of (100, 50) the first row lands at (-86, 31).
        auto& sparkle = picture.Add<Image>({.image = "ui/sparkle",
                                            .at = twinkle.at * reach,
                                            .size = Vec2(twinkle.size),
                                            .color = Color::Hex(0xfff6c4)});
        // Starts at nothing, so that a sparkle stays unseen until its delay is over.
        sparkle.scale = Vec3(0);
        loops.push_back(sparkle.ScaleTo(1, 0.7f)
                            .SetEase(Ease::InOutSine)
                            .SetDelay(twinkle.delay)
                            .SetLoops(endless, LoopType::Yoyo));
    }
    picture.Add<UIIdleMotion>([loops = std::move(loops)](bool moves) {
        for (const Tween& loop : loops) {
            moves ? loop.Play() : loop.Pause();
        }
    });
}

}  // namespace PL

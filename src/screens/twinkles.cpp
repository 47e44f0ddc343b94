#include "screens/twinkles.h"

#include "engine/canvas/image.h"

namespace PL {
namespace {

struct Twinkle {
    /// In fractions of the reach.
    Vec2 at;
    float size;
    float delay;
};

constexpr Twinkle twinkles[] = {
    {{-0.86F, 0.62F}, 64, 0.1F}, {{0.94F, -0.1F}, 44, 0.45F}, {{-0.98F, -0.2F}, 38, 0.8F}, {{0.74F, 0.84F}, 72, 1.15F}};

}  // namespace

void AddTwinkles(Widget& picture, Vec2 reach) {
    for (const Twinkle& twinkle : twinkles) {
        auto& sparkle = picture.Add<Image>({.image = "ui/sparkle",
                                            .at = twinkle.at * reach,
                                            .size = Vec2(twinkle.size),
                                            .color = Color::Hex(0xfff6c4)});
        sparkle.scale = Vec3(0);
        sparkle.ScaleTo(1, 0.7F).SetEase(Ease::InOutSine).SetDelay(twinkle.delay).SetLoops(endless, LoopType::Yoyo);
    }
}

}  // namespace PL

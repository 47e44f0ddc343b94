#pragma once

#include <vector>

#include "engine/canvas/image.h"
#include "engine/effects/particle_system.h"

namespace PL {

/// The loading screen's sign of life: an icon that hops on the spot, and becomes the next one with
/// a splash at every landing. Its origin is the ground.
class UIPreloaderBouncingBallAnimation final : public Widget {
public:
    struct Props {
        std::vector<PictureRef> icons;
        Vec2 at{0};
        Anchors anchor;
    };

    UIPreloaderBouncingBallAnimation(Node& parent, const Props& props);

    void OnAnimationFinished();
    const Picture& ShownIcon() const { return targetImage.image; }

private:
    Image& shadow;
    ParticleSystem& blobParticle;
    Image& targetImage;
    std::vector<Picture> icons;
    size_t index = 0;
};

}  // namespace PL

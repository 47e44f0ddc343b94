#pragma once

#include "engine/canvas/widget.h"

namespace PL {

class IMediation;

/// An empty strip along the bottom of a screen, as high as the banner will be. The screen keeps its controls above it.
/// It is measured once, when it is made.
class AdsBannerPanel final : public Widget {
public:
    /// Its parent must be on the canvas.
    AdsBannerPanel(Node& parent, const IMediation& mediation, float additionalHeight = 0);

    /// The whole canvas units that a banner of `points` covers.
    static float ReservedHeight(float points, float dpi, float canvasScaleFactor);
};

}  // namespace PL

#include "ad_networks/view/ads_banner_panel.h"

#include <cmath>

#include "engine/canvas/canvas.h"
#include "sdk/ads/mediation.h"

namespace PL {
namespace {

/// The density at which a point is a pixel. A window has no inches, so it counts as having this one.
constexpr float baselineDpi = 160;

}  // namespace

AdsBannerPanel::AdsBannerPanel(Node& parent, const IMediation& mediation, float additionalHeight)
    : Widget(parent, {.anchor = Anchor::alongBottom, .pivot = {0.5f, 0}}) {
    const float scaleFactor = parent.FindInParents<Canvas>()->ScaleFactor();
    size.y = ReservedHeight(mediation.AdaptiveBannerHeight(), baselineDpi, scaleFactor) + additionalHeight;
}

float AdsBannerPanel::ReservedHeight(float points, float dpi, float canvasScaleFactor) {
    return std::ceil(points * std::nearbyint(dpi / baselineDpi) / canvasScaleFactor);
}

}  // namespace PL

/*
 * Draws soft-edged strokes as strips of quads. `Line` strokes the points it is given, while
 * `Trail` records marks of its own movement in `OnLateUpdate` and strokes those. Both hand
 * `DrawStroke` a callback that describes the cross-section at an index, so width, softness and
 * colour can change along the way.
 */
#include "engine/effects/line.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/render/painter.h"

namespace PL {
namespace {

/// A cross-section of a stroke: solid out to `core` on either side, then fading until `edge`.
struct Section {
    Vec3 center;
    float core;
    float edge;
    Color color;
};

// `sectionAt` is asked more than once for the same index and must give the same answer each time.
// With fewer than two points it is never called and nothing is drawn.
void DrawStroke(Painter& painter, size_t count, bool additive, auto sectionAt) {
    const auto cornersAt = [&](size_t i) {
        const Section section = sectionAt(i);
        // The direction runs from the point before to the point after, so both quads that meet at
        // a point share its corners and leave no gap. At the ends the indices are clamped: of 5
        // points, the first uses 0 and 1, the last 3 and 4.
        const Vec2 along = sectionAt(std::min(i + 1, count - 1)).center - sectionAt(std::max<size_t>(i, 1) - 1).center;
        // The floor avoids a division by zero where neighbours coincide; the section then shrinks
        // to a point.
        const Vec3 across = Vec3(-along.y, along.x, 0) / std::max(glm::length(along), 1e-6f);
        const auto corner = [&](float offset, float alpha) {
            return Painter::Corner{.position = section.center + across * offset,
                                   .color = section.color.WithAlpha(section.color.a * alpha)};
        };
        return std::array{corner(-section.edge, 0), corner(-section.core, 1), corner(section.core, 1),
                          corner(section.edge, 0)};
    };
    for (size_t i = 1; i < count; ++i) {
        const auto from = cornersAt(i - 1);
        const auto to = cornersAt(i);
        // Three bands side by side: a fading rim, the solid core, and the other rim.
        for (size_t band = 0; band < 3; ++band) {
            painter.DrawQuad(nullptr, {from[band], from[band + 1], to[band + 1], to[band]}, {.additive = additive});
        }
    }
}

}  // namespace

Line::Line(Node& parent, Props props)
    : Node(parent, {.name = std::move(props.name), .order = props.order, .active = props.active}),
      points(std::move(props.points)),
      width(props.width),
      startColor(props.color),
      endColor(props.color) {}

void Line::Draw(Painter& painter) {
    // The rim straddles the true border: a width of 0.03 with pixels of 0.01 gives a core of 0.01
    // and an edge of 0.02 around the half width of 0.015. A stroke thinner than a pixel has no
    // core left.
    const float blur = painter.antiAliasing ? std::min(painter.PixelSize(), width) / 2 : 0;
    DrawStroke(painter, points.size(), false, [&](size_t i) {
        const float progress = static_cast<float>(i) / static_cast<float>(points.size() - 1);
        return Section{points[i], width / 2 - blur, width / 2 + blur, Lerp(startColor, endColor, progress)};
    });
}

Trail::Trail(Node& parent, Props props)
    : Node(parent, {.name = std::move(props.name), .order = props.order}),
      width(props.width),
      lifetime(props.lifetime),
      color(props.color),
      additive(props.additive),
      emitting(props.emitting) {}

void Trail::OnLateUpdate() {
    const double now = scheduler.Now();
    // The newest mark stays however old, as the place from which the next movement sets out.
    while (marks.size() > 1 && now - marks.front().time > lifetime) {
        marks.erase(marks.begin());
    }
    if (!emitting) {
        if (marks.size() == 1) {
            // Older marks have expired one by one above. Dropping the last keeps a later restart
            // from joining up with the old place.
            Clear();
        }
        return;
    }
    const Vec3 here = WorldPosition();
    // Measured from the last mark, so slow movement adds up until it counts: at a width of 0.3,
    // after 0.015 units.
    if (marks.empty() || glm::distance(here, marks.back().worldPosition) > width * 0.05f) {
        marks.push_back({here, now});
    } else if (marks.size() == 1) {
        // A resting node keeps its only mark fresh, so that the next movement does not start from
        // an expired one.
        marks.back().time = now;
    }
}

void Trail::Draw(Painter& painter) {
    // Moved to the node, but neither turned nor scaled with it: the trail sorts at the node's depth.
    const Transform own = painter.state.transform;
    painter.state.transform = {.origin = own.origin};
    DrawStroke(painter, marks.size(), additive, [&](size_t i) {
        // With a lifetime of 0.2, a mark 0.05 seconds old has 0.75 of its life left, and so that
        // share of its width and opacity.
        const float life = Clamp01(1 - static_cast<float>(scheduler.Now() - marks[i].time) / lifetime);
        const float half = width / 2 * life;
        return Section{marks[i].worldPosition - own.origin, half * 0.3f, half,
                       color.WithAlpha(i == 0 ? 0 : color.a * life)};
    });
    painter.state.transform = own;
}

}  // namespace PL

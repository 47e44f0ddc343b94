/*
 * Turns a value into a fill width and a handle place, and a pointer's place back into a value.
 * Both directions leave out the same inset, so the handle lands under the finger. Changes pass
 * through SetValue, which clamps, arranges and then tells listeners.
 */
#include "engine/canvas/slider.h"

#include <algorithm>
#include <utility>

namespace PL {
namespace {

constexpr float fillInset = 6;

}  // namespace

Slider::Slider(Node& parent, const Props& props)
    : Widget(parent, PlaceOf(props)),
      background(Add<Panel>({.anchor = Anchor::fill, .style = PanelStyle::Pill})),
      fill(Add<Panel>({.at = {fillInset, 0},
                       .anchor = Anchor::left,
                       .pivot = {0, 0.5f},
                       .style = PanelStyle::Pill,
                       .color = Theme::green})),
      handle(Add<Image>({.image = "ui/knob", .anchor = Anchor::left})),
      minValue(props.minValue),
      maxValue(props.maxValue) {
    handle.SetActive(props.hasHandle);
    SetValue(props.value);
}

void Slider::SetValue(float wanted) {
    const float before = std::exchange(value, std::max(minValue, std::min(wanted, maxValue)));
    Slider::Arrange();
    if (value != before) {
        valueChanged.Raise(value);
    }
}

void Slider::SetRange(float min, float max) {
    minValue = min;
    maxValue = max;
    // Clamps again: a value of 8 becomes 5 when the range shrinks to 0 to 5, and valueChanged is
    // raised.
    SetValue(value);
}

void Slider::Arrange() {
    // At 600 by 44 the inside is 588 by 32, so a share of 0.5 gives a fill of 294 and a handle at
    // 300.
    const Vec2 inner = Size() - 2 * fillInset;
    const float share = InverseLerp(minValue, maxValue, value);
    fill.size = {inner.x * share, inner.y};
    handle.SetAt({fillInset + inner.x * share, 0});
}

bool Slider::IsHit(Vec2 point) const {
    // The union below keeps a bar that is taller than a tap size pressable over its whole height.
    const Rect reach = Rect::Around(Bounds().Center(), {Size().x + Theme::minTapSize, Theme::minTapSize});
    return TakesPresses() && reach.Union(Bounds()).Contains(point);
}

void Slider::OnDrag(Vec2 point, bool /*inside*/) {
    const Rect bounds = Bounds();
    if (AcceptsInput()) {
        SetValue(Lerp(minValue, maxValue, InverseLerp(bounds.min.x + fillInset, bounds.max.x - fillInset, point.x)));
    }
}

}  // namespace PL

/*
 * Measures the children, then places them one after another around the layout's centre. Size falls
 * back on the measured content, so Measure has to run before Arrange reads it.
 */
#include "engine/canvas/stack_layout.h"

#include <algorithm>

namespace PL {

StackLayout::StackLayout(Node& parent, const Props& props)
    : Widget(parent, PlaceOf(props)),
      axis(props.axis),
      spacing(props.spacing),
      padding(props.padding),
      align(props.align) {}

Vec2 StackLayout::Size() const {
    const Vec2 given = Widget::Size();
    const Vec2 needed = contentSize + 2.0f * padding;
    return {given.x > 0 ? given.x : needed.x, given.y > 0 ? given.y : needed.y};
}

void StackLayout::ForEachItem(const auto& visit) {
    for (const auto& child : Children()) {
        auto* item = dynamic_cast<Widget*>(child.get());
        // An item whose two anchors differ stretches with its parent and takes no slot.
        if (item != nullptr && item->IsActive() && !item->IsDying() && item->anchor.min == item->anchor.max) {
            visit(*item);
        }
    }
}

void StackLayout::Arrange() {
    Measure();
    const Vec2 room = Size() - 2.0f * padding;
    // With 300 of room, 200 of content and an align of 0.5, the content runs from -100 to 100.
    const Vec2 start = (room - contentSize) * align - room / 2.0f;
    float cursor = axis == StackAxis::Row ? start.x : start.y + contentSize.y;
    ForEachItem([&](Widget& item) {
        const Vec2 extent = item.Size();
        Vec2 corner = (room - extent) * align - room / 2.0f;
        if (axis == StackAxis::Row) {
            corner.x = cursor;
            cursor += extent.x + spacing;
        } else {
            corner.y = cursor - extent.y;
            cursor -= extent.y + spacing;
        }
        // Corners are counted from the middle, so the item's own anchor is replaced.
        item.anchor = Anchor::center;
        item.SetAt(corner + extent * item.pivot);
    });
}

void StackLayout::Measure() {
    const int along = axis == StackAxis::Row ? 0 : 1;
    const int across = 1 - along;
    Vec2 total{0};
    bool first = true;
    ForEachItem([&](Widget& item) {
        // A nested stack has to follow its children first, or its old size would be counted.
        if (auto* nested = dynamic_cast<StackLayout*>(&item)) {
            nested->Arrange();
        }
        // Spacing goes between items: three of 100 with a spacing of 24 take 348.
        total[along] += item.Size()[along] + (first ? 0 : spacing);
        total[across] = std::max(total[across], item.Size()[across]);
        first = false;
    });
    contentSize = total;
}

}  // namespace PL

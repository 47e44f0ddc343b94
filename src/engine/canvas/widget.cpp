/*
 * Works out where a widget lies and whether it may react, on demand from its chain of parents.
 * Nothing is stored here: a size may ask for the parent's bounds, which ask for the parent's size
 * in turn, so a change to an ancestor shows at the next query.
 */
#include "engine/canvas/widget.h"

#include <utility>

#include "engine/canvas/canvas.h"
#include "engine/render/painter.h"
#include "engine/scene/scene.h"
#include "engine/services/strings.h"

namespace PL {

Widget::Widget(Node& parent, Props props)
    : Node(parent, {.name = std::move(props.name), .at = {props.at, 0}}),
      size(props.size),
      anchor(props.anchor),
      pivot(props.pivot) {}

Vec2 Widget::Size() const {
    // With anchors (0, 0) to (1, 1), a parent of 400 x 300 and a `size` of (-40, -20), this gives
    // 360 x 280. With equal anchors `size` alone counts and the parent is not asked.
    const Vec2 own = anchor.min == anchor.max ? size : size + ParentBounds().Size() * (anchor.max - anchor.min);
    return bleeds ? own + WindowMargins() : own;
}

Vec2 Widget::WindowMargins() const {
    const auto* canvas = FindInParents<Canvas>();
    const Display& display = GetScene().display;
    // The difference is in pixels, hence the division: a window 200 pixels wider than the frame,
    // at a scale factor of 2, has 100 units of margin.
    return canvas != nullptr ? (display.Window().Size() - display.Size()) / canvas->ScaleFactor() : Vec2(0);
}

Rect Widget::Bounds() const {
    const Vec2 extent = Size();
    return {-pivot * extent, (1.0f - pivot) * extent};
}

Rect Widget::ScreenBounds() const {
    return BoxAround(Bounds(), WorldTransform());
}

Transform Widget::LocalTransform() const {
    const Rect outer = ParentBounds();
    // When the anchors differ, the pivot picks the point between them: under `alongTop`, a pivot x
    // of 0.5 hangs on the middle of the parent's top edge, and 0 on its left corner.
    const Vec2 anchorPoint = outer.min + outer.Size() * (anchor.min + (anchor.max - anchor.min) * pivot);
    return Transform::From(position + Vec3(anchorPoint, 0), rotation, scale);
}

void Widget::SetInteractable(bool value) {
    // The hook runs on a real change only, and for this widget alone; descendants that stop
    // accepting input with it are not told here.
    if (std::exchange(interactable, value) != value) {
        OnInteractableChanged();
    }
}

bool Widget::AcceptsInput() const {
    for (const Node* node = this; node != nullptr; node = node->Parent()) {
        const Widget* widget = node->AsWidget();
        if (node->IsDying() || (widget != nullptr && !widget->interactable)) {
            return false;
        }
    }
    return IsEnabled();
}

std::string Widget::Localize(std::string_view key) const {
    return GetScene().strings[key];
}

Picture Widget::Load(const PictureRef& picture) const {
    return picture.Resolve(GetScene().assets);
}

void Widget::Draw(Painter& painter) {
    if (clipsChildren) {
        painter.ClipTo(Bounds());
        if (clipFade > 0) {
            painter.FadeTowards(Bounds(), clipFade);
        }
    }
}

void Widget::AnnounceThemed() {
    if (auto* canvas = FindInParents<Canvas>()) {
        canvas->themedWidgetStarted.Raise(*this);
    }
}

std::vector<TapTarget> Widget::TapTargets() const {
    const Rect bounds = Bounds();
    std::vector<TapTarget> targets;
    // The middle may lie under a badge or beyond a clip while the rest is in reach.
    for (const Vec2 share : {Vec2(0.5f), Vec2(0.5f, 0.8f), Vec2(0.5f, 0.2f), Vec2(0.2f, 0.5f), Vec2(0.8f, 0.5f)}) {
        targets.push_back({name, bounds.min + bounds.Size() * share});
    }
    return targets;
}

Rect Widget::ParentBounds() const {
    const Widget* outer = Parent() != nullptr ? Parent()->AsWidget() : nullptr;
    return outer != nullptr ? outer->Bounds() : Rect{};
}

Rect BoxAround(const Rect& rect, const Transform& transform) {
    // Absolute values make this hold for turned and mirrored rectangles alike. A 2 x 2 square
    // turned by 45 degrees has half axes of (0.71, 0.71) and (-0.71, 0.71), so its box is 2.83
    // wide and high.
    const Vec2 half = rect.Size() / 2.0f;
    const Vec3 x = transform.x * half.x;
    const Vec3 y = transform.y * half.y;
    return Rect::Around(transform.Point({rect.Center(), 0}),
                        2.0f * Vec2(std::abs(x.x) + std::abs(y.x), std::abs(x.y) + std::abs(y.y)));
}

}  // namespace PL

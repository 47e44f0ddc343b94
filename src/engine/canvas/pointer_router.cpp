#include "engine/canvas/pointer_router.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/canvas/widget.h"

namespace PL {
namespace {

/// In design units: less than this is a finger's wobble.
constexpr float dragThreshold = 24;

Vec2 LocalPoint(const Widget& widget, Vec2 point) {
    return widget.ToLocal({point, 0});
}

/// Where a point of the screen's plane lies in the space that `transform` maps to it. Nearly every transform of the
/// canvas keeps to that plane, and its inverse is then that of two axes, which the probe finds at every widget it
/// passes.
Vec2 LocalPoint(const Transform& transform, Vec2 point) {
    const bool isFlat = transform.x.z == 0 && transform.y.z == 0 && transform.z.x == 0 && transform.z.y == 0;
    const float determinant = transform.x.x * transform.y.y - transform.y.x * transform.x.y;
    if (!isFlat || determinant == 0) {
        return transform.Inverse().Point({point, 0});
    }
    const Vec2 offset = point - Vec2(transform.origin);
    return Vec2{transform.y.y * offset.x - transform.y.x * offset.y,
                transform.x.x * offset.y - transform.x.y * offset.x} /
           determinant;
}

Widget* ParentWidget(const Widget& widget) {
    return widget.Parent() != nullptr ? widget.Parent()->FindInParents<Widget>() : nullptr;
}

}  // namespace

Widget* PointerRouter::ReceiverOf(Widget* hit) {
    Widget* widget = hit;
    while (widget != nullptr && !widget->TakesPresses()) {
        widget = ParentWidget(*widget);
    }
    return widget != nullptr && widget->AcceptsInput() ? widget : nullptr;
}

/// Finds what lies at one point, by walking the tree in the order it is drawn.
struct PointerRouter::Probe {
    Probe(Widget& root, Vec2 point) : point(point) { Visit(root, root.Parent()->WorldTransform(), 0, true); }

    void Visit(Node& node, const Transform& outer, int order, bool blocks) {
        if (!node.IsEnabled() || node.scale.x == 0 || node.scale.y == 0) {
            return;
        }
        const Transform transform = outer * node.LocalTransform();
        order += node.sortingOrder;
        if (Widget* widget = node.AsWidget()) {
            blocks = blocks && widget->blocksRaycasts;
            const bool mayHit = blocks && order >= hitOrder;
            // Most widgets neither clip nor can take the point, and need not find where it lies in them.
            if (widget->clipsChildren || mayHit) {
                const Vec2 local = LocalPoint(transform, point);
                if (widget->clipsChildren && !widget->Bounds().Contains(local)) {
                    return;
                }
                if (mayHit && widget->IsHit(local)) {
                    hit = widget;
                    hitOrder = order;
                }
            }
        }
        for (const auto& child : node.Children()) {
            Visit(*child, transform, order, blocks);
        }
    }

    Vec2 point;
    Widget* hit = nullptr;
    int hitOrder = std::numeric_limits<int>::min();
};

PointerRouter::PointerRouter(Widget& root, Input& input) : root(root), input(input) {
    connections += input.pointerChanged.Connect([this](const PointerEvent& event) { Route(event); });
    connections += input.wheelTurned.Connect([this](Vec2 turns) { TurnWheel(turns); });
}

Widget* PointerRouter::ReceiverAt(Vec2 point) const {
    return ReceiverOf(HitAt(point));
}

bool PointerRouter::IsOverUI(Vec2 point) const {
    if (caughtInFrame == root.scheduler.FrameCount() && std::ranges::count(caughtPresses, point) > 0) {
        return true;
    }
    return HitAt(point) != nullptr;
}

Widget* PointerRouter::HitAt(Vec2 point) const {
    return Probe(root, point).hit;
}

void PointerRouter::Route(const PointerEvent& event) {
    if (event.phase == PointerPhase::Down) {
        Begin(event);
    } else if (!press) {
        Hover(event.phase == PointerPhase::Move ? ReceiverAt(event.position) : nullptr);
    } else if (press->pointerId == event.id) {
        if (event.phase == PointerPhase::Move) {
            Drag(event.position);
        } else {
            End(event.position, event.phase == PointerPhase::Up);
        }
    }
}

void PointerRouter::Begin(const PointerEvent& event) {
    if (std::exchange(caughtInFrame, root.scheduler.FrameCount()) != root.scheduler.FrameCount()) {
        caughtPresses.clear();
    }
    // The canvas is probed once for a press, which is most of what a tap costs its frame, unless ending a press or a
    // hover may have changed what lies under the point.
    Widget* hit = HitAt(event.position);
    if (hit != nullptr || std::ranges::count(caughtPresses, event.position) > 0) {
        caughtPresses.push_back(event.position);
    }
    if (press && press->pointerId == event.id) {
        End(event.position, false);
        hit = HitAt(event.position);
    }
    if (press) {
        return;
    }
    if (hovered.Get() != nullptr) {
        Hover(nullptr);
        hit = HitAt(event.position);
    }
    Widget* receiver = ReceiverOf(hit);
    pressBegan.Raise(receiver);
    if (hit != nullptr) {
        press = Press{event.id, event.position, receiver,
                      receiver != nullptr ? LocalPoint(*receiver, event.position) : Vec2(0)};
    }
    if (receiver != nullptr) {
        receiver->OnPress(LocalPoint(*receiver, event.position));
    }
}

void PointerRouter::Drag(Vec2 point) {
    const Vec2 offset = LocalPoint(root, point) - LocalPoint(root, press->start);
    if (!press->dragging && std::hypot(offset.x, offset.y) > dragThreshold) {
        OfferDrag(offset);
    }
    if (Widget* receiver = press->receiver.Get()) {
        // One that took the drag follows the finger anywhere, and probing the canvas at each move would cost a long
        // list a fifth of its frame.
        receiver->OnDrag(LocalPoint(*receiver, point), press->dragging || IsOnReceiver(*press, point));
    }
}

void PointerRouter::OfferDrag(Vec2 offset) {
    Widget* thief = HitAt(press->start);
    while (thief != nullptr && !(thief->StealsDrag(offset) && thief->AcceptsInput())) {
        thief = ParentWidget(*thief);
    }
    press->dragging = thief != nullptr;
    if (thief == nullptr || thief == press->receiver.Get()) {
        return;
    }
    if (Widget* robbed = std::exchange(press->receiver, thief).Get()) {
        robbed->OnRelease(LocalPoint(*robbed, press->start), false);
    }
    thief->OnPress(LocalPoint(*thief, press->start));
}

void PointerRouter::End(Vec2 point, bool lifted) {
    const Press ended = *std::exchange(press, std::nullopt);
    if (Widget* receiver = ended.receiver.Get()) {
        receiver->OnRelease(LocalPoint(*receiver, point), lifted && IsOnReceiver(ended, point));
    }
}

bool PointerRouter::IsOnReceiver(const Press& held, Vec2 point) const {
    const Widget* receiver = held.receiver.Get();
    if (ReceiverAt(point) == receiver) {
        return true;
    }
    // A control that springs up or slides in moves under a finger that holds still, and the tap is still its own.
    const Vec2 offset = LocalPoint(root, point) - LocalPoint(root, held.start);
    return !held.dragging && std::hypot(offset.x, offset.y) <= dragThreshold &&
           ReceiverAt(receiver->ToWorld({held.spot, 0})) == receiver;
}

void PointerRouter::Hover(Widget* widget) {
    Widget* before = std::exchange(hovered, widget).Get();
    if (before != widget && before != nullptr) {
        before->OnHover(false);
    }
    if (before != widget && widget != nullptr) {
        widget->OnHover(true);
    }
}

void PointerRouter::TurnWheel(Vec2 turns) const {
    Widget* widget = press ? nullptr : HitAt(input.PointerPosition());
    while (widget != nullptr && !(widget->AcceptsInput() && widget->OnWheel(turns))) {
        widget = ParentWidget(*widget);
    }
}

}  // namespace PL

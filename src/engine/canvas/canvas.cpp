#include "engine/canvas/canvas.h"

#include <algorithm>

#include "engine/canvas/label.h"
#include "engine/canvas/theme.h"
#include "engine/scene/camera.h"

namespace PL {
namespace {

/// Leaves the widgets of one layer room to order themselves without rising above the next.
constexpr int ordersPerLayer = 1000;

/// Visits the widgets of which something may show within `clip`.
void ForEachVisible(Node& node, Rect clip, const auto& visit) {
    if (!node.IsEnabled() || node.opacity <= 0 || node.scale.x == 0 || node.scale.y == 0) {
        return;
    }
    if (Widget* widget = node.AsWidget()) {
        const Rect box = widget->ScreenBounds();
        if (box.Overlaps(clip)) {
            visit(*widget);
        }
        if (widget->clipsChildren) {
            clip = clip.Intersection(box);
        }
    }
    for (const auto& child : node.Children()) {
        ForEachVisible(*child, clip, visit);
    }
}

std::vector<std::string> TextsOf(Canvas& canvas, const auto& wanted) {
    std::vector<std::string> texts;
    ForEachVisible(canvas, canvas.ScreenBounds(), [&](const Widget& widget) {
        const auto* label = dynamic_cast<const Label*>(&widget);
        if (label != nullptr && !label->Text().empty() && label->look.color.a > 0 && wanted(*label)) {
            texts.push_back(label->PlainText());
        }
    });
    return texts;
}

}  // namespace

Canvas::Canvas(Node& parent)
    : Widget(parent, {.name = "canvas"}), router(*this, GetScene().input), referenceResolution(Theme::designSize) {
    for (int order = 0; Widget * &root : roots) {
        root = &Add<Widget>({.anchor = Anchor::fill});
        root->sortingOrder = ordersPerLayer * order++;
    }
    Listen(GetScene().display.resized, [this] { Fit(); });
    Fit();
}

void Canvas::SetReferenceResolution(Vec2 value) {
    referenceResolution = value;
    Fit();
}

Vec2 Canvas::ScreenPointOf(const Node& node, Vec3 local) const {
    const Camera* camera = worldCamera ? worldCamera.Get() : GetScene().MainCamera();
    const Vec3 point = node.ToWorld(local);
    return camera != nullptr && node.IsWithin(GetScene().World()) ? camera->WorldToScreen(point) : point;
}

std::vector<TapTarget> Canvas::ReachableControls(std::optional<std::string_view> only) {
    std::vector<TapTarget> controls;
    const Rect screen = ScreenBounds();
    ForEachVisible(*this, screen, [&](Widget& widget) {
        if (!widget.TakesPresses()) {
            return;
        }
        for (const TapTarget& target : widget.TapTargets()) {
            const Vec2 point = widget.ToWorld({target.point, 0});
            const bool isNew = !target.name.empty() && std::ranges::count(controls, target.name, &TapTarget::name) == 0;
            if (isNew && (!only || target.name == *only) && screen.Contains(point) &&
                router.ReceiverAt(point) == &widget) {
                controls.push_back({target.name, point});
            }
        }
    });
    return controls;
}

std::optional<Vec2> Canvas::ReachablePoint(std::string_view control) {
    // Each hit test walks the whole canvas, and a covered control takes several.
    const auto controls = ReachableControls(control);
    return controls.empty() ? std::nullopt : std::optional(controls.front().point);
}

Widget* Canvas::Find(std::string_view widgetName) {
    Widget* found = nullptr;
    ForEach<Widget>([&](Widget& widget) {
        if (found == nullptr && widget.name == widgetName) {
            found = &widget;
        }
    });
    return found;
}

std::vector<std::string> Canvas::VisibleTexts() {
    return TextsOf(*this, [](const Label&) { return true; });
}

std::vector<std::string> Canvas::OverflowingTexts() {
    return TextsOf(*this, [screen = ScreenBounds()](const Label& label) {
        return label.Overflows() || screen.Union(BoxAround(label.TextBounds(), label.WorldTransform())) != screen;
    });
}

float Canvas::GrowthFor(Vec2 box) const {
    // Room above and below for the coin counter that shows over a dialog, and for a ribbon that stands out of its top.
    constexpr Vec2 margins{80, 360};
    const float across = size.x / referenceResolution.x;
    const Vec2 room = (size - margins) / box;
    return std::max(1.0f, std::min({across, room.x, room.y}));
}

float Canvas::Stretch() const {
    const float taller = size.y / Theme::designSize.y;
    const float narrower = Theme::designSize.x / size.x;
    return std::max(1.0f, taller * std::min(narrower, 1.0f));
}

void Canvas::Fit() {
    // The frame is never wider than 3:4, and the interface follows its width, its short side, as the reference sets
    // it. Only where that would leave a layout fewer units than it was designed in does the frame's height rule.
    const Vec2 screen = GetScene().display.Size();
    const float factor =
        std::min({screen.x / referenceResolution.x, screen.x / Theme::designSize.x, screen.y / Theme::designSize.y});
    SetAt(screen / 2.0f);
    scale = {factor, factor, 1};
    size = screen / factor;
}

}  // namespace PL

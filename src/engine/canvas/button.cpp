/*
 * Lays out, paints and animates a face that sinks over an edge and a shadow. Pointer events and
 * enabling set `held` and `hovered`, RefreshState folds these into one ButtonState, and
 * DoStateTransition repaints if need be and moves `sink` towards that state's value. SetSink turns
 * `sink` into the face's position and tint, or its scale. Arrange records the size and text width
 * it worked from, and OnLateUpdate calls it again once either differs.
 */
#include "engine/canvas/button.h"

#include <algorithm>
#include <utility>

namespace PL {
namespace {

// In heights of the face.
constexpr float fontHeight = 0.47f;
constexpr float tallestFontHeight = 0.57f;
constexpr float loneIconHeight = 0.8f;
constexpr float rowIconHeight = 0.64f;
constexpr float gapWidth = 0.1f;
constexpr float marginWidth = 0.22f;
constexpr float cornerRadius = 52.0f / 150;

constexpr float readableFontSize = 52;
/// How far the blur of the shadow's picture reaches beyond its shape.
constexpr float shadowMargin = 32;

// Selected and Disabled rest at 0, as Normal does; the negative value lifts a highlighted face.
float SinkOf(ButtonState state) {
    return state == ButtonState::Pressed ? 1 : (state == ButtonState::Highlighted ? -0.3f : 0);
}

}  // namespace

// The content hangs under the face, and the icons and label under the content, so moving or
// scaling the face carries them all along.
Button::Button(Node& parent, const Props& props)
    : Widget(parent, PlaceOf(props)),
      shadow(Add<Image>({.image = "ui/soft/shadow", .anchor = Anchor::fill, .color = Theme::white.WithAlpha(0.3f)})),
      edge(Add<Image>({.image = "ui/rounded", .anchor = Anchor::fill})),
      face(Add<Image>({.anchor = Anchor::fill})),
      content(face.Add<Widget>({.anchor = Anchor::fill})),
      icon(content.Add<Image>({.image = props.icon, .preserveAspect = true})),
      label(content.Add<Label>({.text = props.text, .style = TextStyle::Title, .wrap = false})),
      trailingIcon(content.Add<Image>({.image = props.trailingIcon, .preserveAspect = true})),
      color(props.color) {
    // A zero size asks for a default only when the anchor is a single point; a stretched button
    // takes its size from its parent and may well have zero here.
    if (size == Vec2(0) && anchor.min == anchor.max) {
        size = icon.image && props.text.empty() ? Theme::iconButtonSize : Theme::textButtonSize;
    }
    raycastTarget = true;
    label.minFontScale = 0.5f;
    if (props.onClick) {
        Listen(clicked, props.onClick);
    }
    Paint();
    Button::Arrange();
}

void Button::SetText(std::string text) {
    label.SetText(std::move(text));
    Arrange();
}

void Button::SetIcon(const PictureRef& picture) {
    icon.SetImage(picture);
    Arrange();
}

void Button::SetColor(ButtonColor value) {
    color = value;
    Paint();
}

void Button::Arrange() {
    arrangedFor = Size();
    // At a height of 70 the scale is 0.5 and the shadow grows by 32 units, 16 for each side; from
    // 140 up the scale stays 1.
    shadow.borderScale = std::min(arrangedFor.y / 140, 1.0f);
    shadow.size = Vec2(2 * shadowMargin * shadow.borderScale);
    shadow.SetAt({0, -1.6f * Depth()});
    // Makes the top border cornerRadius of the height, 52 units at 150. The division needs an edge
    // picture with a top border.
    edge.borderScale = cornerRadius * arrangedFor.y / edge.image.borders.top;
    edge.SetAt({0, -Depth()});
    ArrangeContent(arrangedFor);
}

void Button::DoStateTransition(ButtonState next, bool instant) {
    const bool wasDisabled = std::exchange(state, next) == ButtonState::Disabled;
    // Paint depends on the state only through Disabled, so it runs just when that is entered or
    // left.
    if (wasDisabled != (next == ButtonState::Disabled)) {
        Paint();
    }
    // The old tween must end first, or it would go on writing `sink` against the new value.
    motion.Kill();
    if (instant) {
        SetSink(SinkOf(next));
        return;
    }
    // Going down is quick; coming back is slower and overshoots. Both start from the present
    // `sink`, so an interrupted motion does not jump.
    const bool sinking = next == ButtonState::Pressed;
    motion = TweenValue(sink, SinkOf(next), sinking ? 0.05f : 0.2f, [this](float value) { SetSink(value); })
                 .SetEase(sinking ? Ease::OutQuad : Ease::OutBack, 3)
                 .SetUnscaled();
}

// A press or hover from before the button was disabled no longer counts, and the look is set
// without a tween.
void Button::OnEnable() {
    held = false;
    hovered = false;
    RefreshState(true);
}

void Button::OnStart() {
    AnnounceThemed();
}

void Button::OnLateUpdate() {
    // A text in a group also changes its width when another text of the group changes.
    if (Size() != arrangedFor || label.Layout().size.x != arrangedTextWidth) {
        Arrange();
    }
}

bool Button::IsHit(Vec2 point) const {
    // These are the button's bounds, not the face's, so the area stays put while the face sinks.
    // It reaches down over the edge, 11 units at a height of 100, and then grows to the smallest
    // tap size.
    Rect area = Bounds();
    area.min.y -= color == ButtonColor::None ? 0 : Depth();
    return raycastTarget && area.Union(Rect::Around(area.Center(), Vec2(Theme::minTapSize))).Contains(point);
}

void Button::OnPress(Vec2 /*point*/) {
    held = true;
    RefreshState(false);
    pointerDown.Raise();
}

// Sliding off lifts the face and sliding back sinks it again, without raising `pointerDown` a
// second time.
void Button::OnDrag(Vec2 /*point*/, bool inside) {
    if (std::exchange(held, inside) != inside) {
        RefreshState(false);
    }
}

void Button::OnRelease(Vec2 /*point*/, bool isClick) {
    if (std::exchange(held, false) && isClick) {
        // A tap can be over within one frame, and should still be seen.
        SetSink(1);
    }
    // `held` is already cleared, so listeners of both events below find the button out of its
    // pressed state.
    RefreshState(false);
    pointerUp.Raise();
    if (isClick) {
        clicked.Raise();
    }
}

void Button::OnHover(bool inside) {
    hovered = inside;
    RefreshState(false);
}

// Only the button's own flag greys it, or every popup would flash grey as it closes.
void Button::RefreshState(bool instant) {
    // Not being interactable outranks a press, and a press outranks hovering. Neither flag changes
    // here, so a button enabled while still held shows as pressed.
    const ButtonState idle = hovered ? ButtonState::Highlighted : ButtonState::Normal;
    DoStateTransition(!IsInteractable() ? ButtonState::Disabled : (held ? ButtonState::Pressed : idle), instant);
}

void Button::Paint() {
    // Without a colour there is no shadow or edge, and Disabled does not swap in the grey preset.
    const bool drawn = color != ButtonColor::None;
    const ButtonPreset preset = PresetOf(drawn && state == ButtonState::Disabled ? ButtonColor::Grey : color);
    shadow.SetActive(drawn);
    edge.SetActive(drawn);
    edge.color = preset.edge;
    label.look.outlineColor = preset.textOutline;
    face.SetImage(preset.face);
}

// Mirrors the sums of ArrangeContent, so change both together. At height 100, one icon and a text
// of 200 need 200 + 44 + 74 = 318. NaturalWidth uses the font size of the last arrangement.
float Button::WidthForText() const {
    const float height = Size().y;
    const float icons = (icon.image ? 1.0f : 0) + (trailingIcon.image ? 1.0f : 0);
    const float side = height * rowIconHeight;
    return label.NaturalWidth() + 2 * height * marginWidth + icons * (side + height * gapWidth);
}

void Button::ArrangeContent(Vec2 room) {
    const bool hasText = !label.Text().empty();
    const float side = std::min(room.x, room.y * (hasText ? rowIconHeight : loneIconHeight));
    const float gap = hasText ? room.y * gapWidth : 0;
    const float before = icon.image ? side + gap : 0;
    const float after = trailingIcon.image ? side + gap : 0;

    // At height 100 this gives 52, within 47 to 57; at 150 it gives 70.5, and at 80 it gives 45.6.
    label.fontSize =
        std::min(std::clamp(readableFontSize, room.y * fontHeight, room.y * tallestFontHeight), largestFontSize);
    // The width stays above 0, because a label without a width follows its text instead of
    // shrinking it.
    label.size.x = std::max(room.x - 2 * room.y * marginWidth - before - after, 1.0f);
    label.SetAt({(before - after) / 2, 0});
    // Read only after the font size and width are set, since the layout depends on both.
    arrangedTextWidth = label.Layout().size.x;
    // Centres the row by its real text width. With height 100, a leading icon and a text of 200,
    // `half` is 137: the icon spans -137 to -73 and the text -63 to 137.
    const float half = (before + arrangedTextWidth + after) / 2;
    icon.size = trailingIcon.size = Vec2(side);
    icon.SetAt({side / 2 - half, 0});
    trailingIcon.SetAt({half - side / 2, 0});
}

void Button::SetSink(float value) {
    sink = value;
    if (color == ButtonColor::None) {
        // Pressed gives 0.95, highlighted 1.015.
        face.scale = Vec3(1 - 0.05f * sink);
    } else {
        // A full press covers 0.8 of the depth, so some edge still shows. The clamp keeps a lifted
        // or overshooting face from being tinted beyond the two colours.
        face.position.y = -0.8f * Depth() * sink;
        face.color = Lerp(Theme::white, Color::Hex(0xe6e6ee), Clamp01(sink));
    }
}

float Button::Depth() const {
    return std::min(Size().y * 0.11f, 13.0f);
}

}  // namespace PL

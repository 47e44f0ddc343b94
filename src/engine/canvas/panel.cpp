/*
 * Draws the theme's surfaces. Panel and Ribbon take their image from a preset; Panel adds a shadow
 * below its own picture, and Ribbon scales its banner and text box by one factor. Backdrop needs
 * no image and paints a quad with a tint at each corner.
 */
#include "engine/canvas/panel.h"

#include "engine/render/painter.h"

namespace PL {
namespace {

constexpr Vec2 ribbonSize{920, 210};

Label::Props RibbonText(const Ribbon::Props& props) {
    // A width of 460 gives 0.5, so the text box becomes 360 by 55. The font size isn't scaled
    // along.
    const float factor = props.width / ribbonSize.x;
    return {.text = props.text,
            .at = Vec2(0, 30) * factor,
            .size = Vec2(720, 110) * factor,
            .fontSize = props.fontSize,
            .wrap = false};
}

}  // namespace

Panel::Panel(Node& parent, const Props& props)
    : Image(parent, {props.name, PresetOf(props.style).image, props.at, props.size, props.anchor, props.pivot}),
      style(props.style) {
    const PanelPreset preset = PresetOf(style);
    color = props.color.value_or(preset.color);
    // A radius of half the drawn one gives a scale of 0.5.
    borderScale = props.radius.value_or(preset.radius) / preset.drawnRadius;
    if (style == PanelStyle::Dialog) {
        raycastTarget = true;
        shadow = Load("ui/soft/shadow");
    }
}

void Panel::Draw(Painter& painter) {
    const Rect bounds = Bounds();
    // Drawn before the picture to lie beneath it. It reaches 66 down but 22 up, so it falls
    // downwards, and its alpha follows the panel's.
    painter.DrawPicture(shadow, {bounds.min - Vec2(44, 66), bounds.max + Vec2(44, 22)},
                        {.color = Theme::white.WithAlpha(0.4f * color.a)}, 1.4f);
    Image::Draw(painter);
}

Backdrop::Backdrop(Node& parent, Color color, std::optional<Color> bottomColor)
    : Widget(parent, {.anchor = Anchor::fill}), color(color), bottomColor(bottomColor) {
    raycastTarget = true;
    bleeds = true;
}

void Backdrop::Draw(Painter& painter) {
    const Rect area = Bounds();
    const Color low = bottomColor.value_or(color);
    const auto corner = [](float x, float y, Color tint) { return Painter::Corner{{x, y, 0}, {0, 0}, tint, {0, 0}}; };
    // Skipped when both ends are clear; a fade from clear into a colour still needs the quad.
    if (color.a > 0 || low.a > 0) {
        painter.DrawQuad(nullptr, {corner(area.min.x, area.min.y, low), corner(area.max.x, area.min.y, low),
                                   corner(area.max.x, area.max.y, color), corner(area.min.x, area.max.y, color)});
    }
    Widget::Draw(painter);
}

Ribbon::Ribbon(Node& parent, const Props& props)
    : Image(parent, {props.name, PresetOf(props.color).image, props.at, ribbonSize * (props.width / ribbonSize.x),
                     props.anchor}),
      label(Add<Label>(RibbonText(props))) {
    label.look = OutlinedLook(PresetOf(props.color).textOutline);
}

}  // namespace PL

/*
 * Lays out marked-up text lazily, shrinks it to its box, and finds the links in it. SetText parses
 * the text and drops both caches, and Layout or FittingScale fills its own again when asked. In a
 * group, Layout asks TextSizeGroup for the shared size, which in turn asks each label for its
 * FittingScale. That path must not lead back to Layout, or it would never end.
 */
#include "engine/canvas/label.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/scene/scene.h"

namespace PL {

std::shared_ptr<TextSizeGroup> TextSizeGroup::Of(std::initializer_list<Label*> labels) {
    auto group = std::make_shared<TextSizeGroup>();
    for (Label* label : labels) {
        label->JoinGroup(group);
    }
    return group;
}

float TextSizeGroup::FontSize() const {
    // Stays at the maximum if no label counts; Layout then falls back to the label's own size.
    // With sizes 40 and 36 and scales 0.75 and 1, the result is 30.
    float size = std::numeric_limits<float>::max();
    for (const Handle<Label>& label : labels) {
        if (label && label->IsEnabled() && !label->Text().empty()) {
            size = std::min(size, label->fontSize * label->FittingScale());
        }
    }
    return size;
}

Label::Label(Node& parent, Props props)
    : Widget(parent, PlaceOf(props)),
      look(PresetOf(props.style).look),
      fontSize(props.fontSize.value_or(PresetOf(props.style).fontSize)),
      align(props.align),
      verticalAlign(props.verticalAlign),
      wrap(props.wrap),
      markup(props.markup) {
    // A positive `width` replaces the one in `size`.
    if (props.width > 0) {
        size.x = props.width;
    }
    look.color = props.color.value_or(look.color);
    SetText(std::move(props.text));
}

void Label::SetText(std::string value) {
    // Setting the same text again keeps the layout.
    if (value != text) {
        text = std::move(value);
        marked = markup ? ParseMarkup(text) : WithoutMarkup(text);
        laidOutIn.reset();
        fitting.reset();
    }
}

void Label::JoinGroup(const std::shared_ptr<TextSizeGroup>& value) {
    group = value;
    group->labels.emplace_back(this);
    // `fitting` can stay, since it describes the label alone, whatever its group.
    laidOutIn.reset();
}

float Label::FittingScale() const {
    // Widget::Size is the given box. Label::Size would ask Layout for a missing side, and so come
    // back here through the group.
    const TextBox box{Widget::Size(), fontSize, fontSize * minFontScale, align, wrap};
    if (!fitting || fitting->first != box) {
        // A font size of 0 counts as fitting, which avoids dividing by it.
        fitting.emplace(box, fontSize > 0 ? LayOutText(marked, box, GetScene().font).fontSize / fontSize : 1);
    }
    return fitting->second;
}

float Label::NaturalWidth() const {
    return LayOutText(marked, {.fontSize = fontSize, .minFontSize = fontSize, .wrap = false}, GetScene().font).size.x;
}

Vec2 Label::Size() const {
    const Vec2 given = Widget::Size();
    return {given.x > 0 ? given.x : Layout().size.x, given.y > 0 ? given.y : Layout().size.y};
}

const TextLayout& Label::Layout() const {
    // In a group the size is settled for all at once, and shrinks no further.
    const float shared = group ? std::min(fontSize, group->FontSize()) : fontSize;
    // The box holds all the settings that shape the layout, so a change to a public field such as
    // `fontSize` or `wrap` is noticed here without a setter.
    const TextBox box{Widget::Size(), shared, group ? shared : fontSize * minFontScale, align, wrap};
    if (laidOutIn != box) {
        layout = LayOutText(marked, box, GetScene().font);
        laidOutIn = box;
    }
    return layout;
}

Rect Label::TextBounds() const {
    // The y axis points up, so the text hangs below its top left corner.
    const Vec2 corner = TopLeft();
    return {corner - Vec2(0, Layout().size.y), corner + Vec2(Layout().size.x, 0)};
}

std::optional<std::string> Label::LinkAt(Vec2 point) const {
    // A line is lower than a fingertip, so links reach beyond theirs and the nearest one wins.
    float nearest = Theme::minTapSize / 2;
    std::optional<std::string> link;
    for (const TextLayout::Run& run : Layout().links) {
        const Vec2 offset = point - MiddleOf(run);
        // The extra reach is vertical only; sideways the point must lie within the run. At equal
        // distances the earlier run wins.
        if (std::abs(offset.x) <= (run.right - run.left) / 2 && std::abs(offset.y) < nearest) {
            nearest = std::abs(offset.y);
            link = marked.links[run.link];
        }
    }
    return link;
}

void Label::Draw(Painter& painter) {
    Widget::Draw(painter);
    DrawText(painter, GetScene().font, Layout(), TopLeft(), look);
}

bool Label::IsHit(Vec2 point) const {
    // Lets a link near the border be pressed from outside the label's box.
    return Widget::IsHit(point) || (TakesPresses() && LinkAt(point));
}

void Label::OnRelease(Vec2 point, bool isClick) {
    // A click counts if press and release meet the same link id, even on different runs of it. The
    // press is forgotten either way.
    if (const auto link = std::exchange(pressedLink, std::nullopt); isClick && link && link == LinkAt(point)) {
        linkClicked.Raise(*link);
    }
}

std::vector<TapTarget> Label::TapTargets() const {
    std::vector<TapTarget> targets;
    for (const TextLayout::Run& run : Layout().links) {
        // A link of several runs gives several targets of one name, of which
        // Canvas::ReachableControls keeps the first that a tap reaches.
        targets.push_back({(name.empty() ? "" : name + ".") + marked.links[run.link], MiddleOf(run)});
    }
    return targets;
}

Vec2 Label::TopLeft() const {
    const Rect bounds = Bounds();
    // Negative when the text is larger than its box, which moves the corner outwards by the
    // alignment's share.
    const Vec2 spare = bounds.Size() - Layout().size;
    return {bounds.min.x + spare.x * ShareBefore(align), bounds.max.y - spare.y * ShareBefore(verticalAlign)};
}

Vec2 Label::MiddleOf(const TextLayout::Run& run) const {
    // Half a capital's height above the baseline, at the size after shrinking and not at
    // `fontSize`.
    return TopLeft() + Vec2((run.left + run.right) / 2, run.baseline + Font::capHeight / 2 * Layout().fontSize);
}

}  // namespace PL

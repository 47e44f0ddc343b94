#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/canvas/theme.h"
#include "engine/canvas/widget.h"
#include "engine/text/text_layout.h"

namespace PL {

class Label;

/// Texts of one kind, such as the rows of a popup, its buttons, the links of a page or the day's goals, which show at
/// one size: the longest shrinks as far as it must to fit its box, and the others come down with it, as do those whose
/// own size is larger, such as the text of a taller button. The labels share the group, which holds them weakly, so
/// either may go first. Only labels that show and hold a text have a say.
class TextSizeGroup {
public:
    /// A new group of these labels.
    static std::shared_ptr<TextSizeGroup> Of(std::initializer_list<Label*> labels);

    /// The largest font size at which all of them fit, and none is larger than its own.
    float FontSize() const;

private:
    friend class Label;

    std::vector<Handle<Label>> labels;
};

/// A text, with the tags of `ParseMarkup`. A side without a size follows the text; within the sides that have one the
/// text wraps and then shrinks. It is laid out again only when the text or its box changes.
///
/// A link is a control: `<link=privacy>` in the label "terms" is "terms.privacy", and in a nameless one "privacy".
class Label : public Widget {
public:
    struct Props {
        std::string name;
        std::string text;
        Vec2 at{0};
        Vec2 size{0};
        /// Short for a size without a height.
        float width = 0;
        Anchors anchor;
        Vec2 pivot{0.5f};
        TextStyle style = TextStyle::Body;
        /// These two replace the style's.
        std::optional<float> fontSize;
        std::optional<Color> color;
        TextAlign align = TextAlign::Center;
        VerticalAlign verticalAlign = VerticalAlign::Middle;
        bool wrap = true;
        bool markup = true;
    };

    Label(Node& parent, Props props);

    const std::string& Text() const { return text; }
    void SetText(std::string value);
    std::string PlainText() const { return marked.Plain(); }
    /// Shows the text at the size of the group's other texts.
    void JoinGroup(const std::shared_ptr<TextSizeGroup>& group);
    /// The share of `fontSize` that the text would shrink to if it were alone.
    float FittingScale() const;
    /// How wide the text is on one line at `fontSize`, whatever its box.
    float NaturalWidth() const;

    Vec2 Size() const override;
    const TextLayout& Layout() const;
    /// What the text really takes of the label's own space.
    Rect TextBounds() const;
    bool Overflows() const { return Layout().overflows; }
    /// The id of the link at a point of the label's own space.
    std::optional<std::string> LinkAt(Vec2 point) const;

    TextLook look;
    float fontSize;
    /// The share of `fontSize` that the text may shrink to.
    float minFontScale = 0.6f;
    TextAlign align;
    VerticalAlign verticalAlign;
    bool wrap;
    Event<const std::string&> linkClicked;

protected:
    void Draw(Painter& painter) override;
    bool IsHit(Vec2 point) const override;
    bool TakesPresses() const override { return !marked.links.empty(); }
    void OnPress(Vec2 point) override { pressedLink = LinkAt(point); }
    void OnRelease(Vec2 point, bool isClick) override;
    std::vector<TapTarget> TapTargets() const override;

private:
    Vec2 TopLeft() const;
    Vec2 MiddleOf(const TextLayout::Run& run) const;

    const bool markup;
    std::string text;
    MarkedText marked;
    std::optional<std::string> pressedLink;
    mutable TextLayout layout;
    /// What `layout` was made for; empty after the text has changed.
    mutable std::optional<TextBox> laidOutIn;
    std::shared_ptr<TextSizeGroup> group;
    mutable std::optional<std::pair<TextBox, float>> fitting;
};

}  // namespace PL

#pragma once

#include <optional>
#include <string>

#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/canvas/theme.h"

namespace PL {

/// A rounded surface of the theme. A dialog casts a shadow and stops the pointer; the other styles do neither.
class Panel : public Image {
public:
    struct Props {
        std::string name;
        Vec2 at{0};
        Vec2 size{0};
        Anchors anchor;
        Vec2 pivot{0.5f};
        PanelStyle style = PanelStyle::Dialog;
        /// These two replace the style's.
        std::optional<Color> color;
        std::optional<float> radius;
    };

    Panel(Node& parent, const Props& props);

    const PanelStyle style;

protected:
    void OnStart() override { AnnounceThemed(); }
    void Draw(Painter& painter) override;

private:
    Picture shadow;
};

/// Covers its parent with one colour, or one that fades downwards into another, and stops the pointer. It bleeds, since
/// a screen's backdrop covers the whole window: one that covers less must say so.
class Backdrop : public Widget {
public:
    explicit Backdrop(Node& parent, Color color = Theme::backdrop, std::optional<Color> bottomColor = {});

    Color color;
    std::optional<Color> bottomColor;

protected:
    void Draw(Painter& painter) override;
};

/// A title on a banner of cloth.
class Ribbon : public Image {
public:
    struct Props {
        std::string name;
        std::string text;
        Vec2 at{0};
        /// From tip to tip; the height follows.
        float width = 920;
        Anchors anchor;
        RibbonColor color = RibbonColor::Red;
        /// A title too long for its ribbon still shrinks to fit.
        float fontSize = Theme::screenTitleSize;
    };

    Ribbon(Node& parent, const Props& props);

    Label& label;

protected:
    void OnStart() override { AnnounceThemed(); }
};

}  // namespace PL

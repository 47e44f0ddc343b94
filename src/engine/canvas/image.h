#pragma once

#include <optional>
#include <string>

#include "engine/canvas/widget.h"

namespace PL {

enum class ImageMaterial { Normal, Grey };

/// The edge that a partly filled image grows from.
enum class FillOrigin { Left, Right, Bottom, Top };

/// A picture that fills its rectangle, all but its slice borders stretched. Without a size it has the picture's own.
class Image : public Widget {
public:
    struct Props {
        std::string name;
        PictureRef image;
        Vec2 at{0};
        Vec2 size{0};
        Anchors anchor;
        Vec2 pivot{0.5f};
        Color color;
        bool preserveAspect = false;
    };

    Image(Node& parent, const Props& props);

    void SetImage(const PictureRef& picture) { image = Load(picture); }
    const Picture& ShownImage() const { return overrideImage ? overrideImage : image; }
    Vec2 Size() const override;

    Picture image;
    /// Stands in for `image` while it is not empty.
    Picture overrideImage;
    Color color;
    /// Fits the picture inside the rectangle in place of stretching it.
    bool preserveAspect;
    /// Units to a pixel of the slice borders. Borders that would not fit shrink, and keep their shape.
    float borderScale = 1;
    float fillAmount = 1;
    FillOrigin fillOrigin = FillOrigin::Left;
    ImageMaterial material = ImageMaterial::Normal;
    /// How far a band of light has swept across the picture, from 0 to 1.
    std::optional<float> shine;
    bool additive = false;

protected:
    void Draw(Painter& painter) override;
};

}  // namespace PL

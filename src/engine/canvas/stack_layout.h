#pragma once

#include <string>

#include "engine/canvas/widget.h"

namespace PL {

enum class StackAxis { Row, Column };

/// Lines its active children up from the left or from the top, and closes the gap of one that goes. A side without a
/// size follows the children. A child that stretches, such as a background, is left where it is.
class StackLayout : public Widget {
public:
    struct Props {
        std::string name;
        Vec2 at{0};
        Vec2 size{0};
        Anchors anchor;
        Vec2 pivot{0.5f};
        StackAxis axis = StackAxis::Row;
        float spacing = 24;
        Vec2 padding{0};
        /// Where the children gather when there is room to spare, in fractions from the bottom left.
        Vec2 align{0.5f};
    };

    StackLayout(Node& parent, const Props& props);

    Vec2 Size() const override;
    void Arrange() override;

    StackAxis axis;
    float spacing;
    Vec2 padding;
    Vec2 align;

protected:
    void OnStart() override { Arrange(); }
    void OnLateUpdate() override { Arrange(); }

private:
    void ForEachItem(const auto& visit);
    void Measure();

    Vec2 contentSize{0};
};

}  // namespace PL
